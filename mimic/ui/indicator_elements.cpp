/*
 * Turns the committed screen tables into widgets. sectionCommitted sends the screen-flags section
 * to pictureStep, which loads each used screen's picture and tab caption, and the first element
 * section to createElements, which walks every screen box and item slot. For each slot, the six
 * create functions check the slot's existence field, clone a hidden pattern into the box, and
 * place and colour it from the table. They then register it with elements_ and events_ under an
 * ElementKey. A Making value lives for one createElements call and holds a label-size cache,
 * lazily made copiers for the hosted controls, and flags that end in one unregistered-class
 * message.
 */
#include "mimic/ui/indicator_elements.h"

#include "mimic/ui/element_limits.h"
#include "mimic/ui/label_fit.h"
#include "mimic/ui/pattern_clone.h"

#include "controls/common/colour.h"
#include "controls/common/control_ids.h"
#include "model/run_state.h"
#include "model/screen_tables.h"
#include "platform/control_host/control_host.h"
#include "platform/draw_surface.h"
#include "platform/reporter.h"
#include "platform/picture_file.h"
#include "platform/tab_control.h"
#include "project/project_path.h"
#include "project/prt_screen_sections.h"

#include <QImage>

#include <optional>
#include <vector>

namespace tolmar {

namespace {

QColor colour(int32_t value, const QWidget& w)
{
    // The 32-bit table value is handed to controls::colourOf together with the widget's own
    // palette.
    return controls::colourOf(static_cast<uint32_t>(value), w.palette());
}

// The copier of a pattern for this opening, made when first asked for.
const ControlCopier* copierOf(ControlHost& host, std::optional<ControlCopier>& copier,
                              const ControlArray<QWidget>* patterns)
{
    // A missing array or a missing element 0 gives no copier, so the caller gets no control.
    if (!patterns || !patterns->exists(0))
        return nullptr;
    // The copier is built on the first request within one Making and reused for every later copy
    // of the same pattern.
    if (!copier)
        copier.emplace(host, &(*patterns)(0));
    return &*copier;
}

void setColours(QWidget& w, int32_t fore, int32_t back)
{
    QPalette pal = w.palette();
    pal.setColor(QPalette::WindowText, colour(fore, w));
    pal.setColor(QPalette::Window, colour(back, w));
    w.setPalette(pal);
    // Without auto-fill, the Window colour set above would not be painted behind the label.
    w.setAutoFillBackground(true);
}

// Border style of a label: 0 none, 1 single line (the reader lets no other value through).
void setLabelBorder(QLabel& l, int style)
{
    const int frame = style == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame;
    // The frame style is set only when it differs from the one the clone already has.
    if (l.frameStyle() != frame)
        l.setFrameStyle(frame);
    if (style == 1)
        l.setLineWidth(1);
}

// A font size from the file; 0 keeps the pattern's.
void setFontSize(QFont& f, int points)
{
    // Zero or a negative size leaves the pattern's size in place.
    if (points > 0)
        f.setPointSizeF(points);
}

// Element kinds whose control class is registered nowhere: one message per project opening,
// naming each class and how to register its library.
void reportUnregistered(Reporter& reporter, const std::vector<const controls::ClassDescription*>& classes)
{
    // When no class was flagged, no message is shown.
    if (classes.empty())
        return;
    QStringList lines;
    for (const controls::ClassDescription* c : classes)
        lines << QStringLiteral("Клас елементів «%1» %2 не зареєстровано, тому елементи %1 на екранах не показано.\n"
                                "Зареєструйте бібліотеку класу командою:\n    regctl <шлях>/lib%1.so")
                     .arg(QLatin1String(c->className), QLatin1String(c->classId));
    reporter.showMessage(lines.join(QStringLiteral("\n\n")), MsgIcon::Exclamation);
}

void setHosted(ControlHost& host, QWidget* w, quint32 dispatchId, const QVariant& value)
{
    // The reader has let through only values the controls take.
    (void)host.setProperty(w, dispatchId, value);
}

// A value label's placeholder text for its digits, the label sized to it.
void showPlaceholder(QLabel& label, const ScreenTables& t, int s, int j, LabelFit* fit)
{
    // When valueLabelPlaceholder gives no text for these digits, the label keeps its current text
    // but is still resized.
    if (const auto text = valueLabelPlaceholder(j, t.Parametr_Digits(s, j)))
        label.setText(*text);
    // With a LabelFit, the size may come from the cache; without one, the label is sized by
    // adjustSize.
    if (fit)
        fit->fit(label);
    else
        label.adjustSize();
}

// Puts a control into `box` where it is not there already, keeping its place.
void attach(QWidget* w, QWidget* box)
{
    // Null widgets, a null box, or a control already in this box are left alone.
    if (!w || !box || w->parentWidget() == box)
        return;
    // The geometry is read before reparenting and applied again, so the control keeps the same
    // coordinates inside the box.
    const QRect g = w->geometry();
    w->setParent(box);
    w->setGeometry(g);
}

} // namespace

// What the elements of one opening share while they are made; the patterns stay unchanged
// meanwhile.
struct IndicatorElements::Making {
    LabelFit fit;
    // Made at the first copy: most projects copy neither pattern.
    std::optional<ControlCopier> signalCopier;
    std::optional<ControlCopier> shapeCopier;
    // An element was skipped because its control class is registered nowhere.
    bool signalUnregistered = false;
    bool shapeUnregistered = false;
};

IndicatorElements::IndicatorElements(const ProjectModel& model, TabControl& tabs, ControlArray<DrawSurface>& screens,
                                     const IndicatorPatterns& patterns, ScreenElements& elements, ElementEvents& events,
                                     ControlHost& host, Reporter& reporter, OversizedElements& oversized)
    : model_(model), tabs_(tabs), screens_(screens), patterns_(patterns), elements_(elements), events_(events),
      host_(host), reporter_(reporter), oversized_(oversized)
{
}

void IndicatorElements::sectionCommitted(PrtSection section)
{
    // All other sections are ignored here.
    if (section == PrtSection::ScreenFlags)
        pictureStep();
    else if (section == PrtSection::ElementsI)
        createElements();
}

bool IndicatorElements::fits(ElementKind kind, int s, int j, int width, int height)
{
    // Screens are passed numbered from 1, so s = 0 is reported as screen 1.
    return oversized_.check(kind, s + 1, j, width, height);
}

DrawSurface* IndicatorElements::screenBox(int s) const
{
    // Gives null for a screen index that has no picture box.
    return screens_.exists(s) ? &screens_(s) : nullptr;
}

void IndicatorElements::pictureStep()
{
    const ScreenTables& t = model_.screens;
    const int n = model_.screens.Screens_Max;
    for (int i = 0; i < n; ++i) {
        DrawSurface* box = screenBox(i);
        // Each existing box loses its old picture first, even when its screen turns out to be
        // unused.
        if (box)
            box->setPicture(QImage());
        if (i < tabs_.tabs())
            tabs_.setTabCaption(i, defaultTabCaption(i));
        // Without both a box and a tab, the screen gets nothing beyond the resets above.
        if (!box || i >= tabs_.tabs())
            continue;
        if (t.Screen_Used(i) != 1)
            continue;
        const QString& name = t.Screen_Picture_Name(i);
        // An empty name hides the box but still selects its tab, keeping the default caption.
        if (name.isEmpty()) {
            box->hide();
            tabs_.setTab(i);
            tabs_.setTabCaption(i, defaultTabCaption(i));
            continue;
        }
        // What cannot be read as a picture (a missing file, WMF, EMF) leaves the screen
        // with its default caption and no picture; so does one too large to read.
        const PictureFile read = readPictureFile(projectPath(name), QSize(kScreenBoxWidth, kScreenBoxHeight));
        // The size is noted with the screen numbered from 1; the image is then expected to be
        // null, so the loop continues below.
        if (read.tooLarge)
            oversized_.notePicture(i + 1, name, read.size.width(), read.size.height());
        const QImage& picture = read.image;
        if (picture.isNull())
            continue;
        box->setPicture(picture);
        tabs_.setTab(i);
        // When the name yields no caption, the picture stays set but show is not called for the
        // box.
        const std::optional<QString> caption = captionFromPictureName(name);
        if (!caption)
            continue;
        tabs_.setTabCaption(i, *caption);
        box->show();
    }
    // After the loop, tab 0 is selected and Cur_Screen is reset to 0.
    tabs_.setTab(0);
    model_.run.Cur_Screen = 0;
}

void IndicatorElements::createElements()
{
    // The return value is not checked; missing hosted patterns show up later as failed copies.
    if (patterns_.ensureHostedPatterns)
        patterns_.ensureHostedPatterns();
    // A fresh Making per call means that caches and copiers never carry over between openings.
    Making making;
    const int n = model_.screens.Screens_Max;
    // The bound is inclusive, so screen N is visited too; it is skipped when it has no box.
    for (int s = 0; s <= n; ++s) {
        // Screen 16 of a 16-screen project has no picture box: its records stay in the
        // tables without controls.
        QWidget* box = screenBox(s);
        if (!box)
            continue;
        // Within each item slot, the order is value label, signal, text signal, level bar, go
        // label, shape.
        for (int j = 0; j < kItemsPerScreen; ++j) {
            createValueLabel(s, j, *box, making);
            createSignal(s, j, *box, making);
            createTextSignal(s, j, *box, making);
            createLevelBar(s, j, *box);
            createGoLabel(s, j, *box);
            createShape(s, j, *box, making);
        }
    }
    std::vector<const controls::ClassDescription*> unregistered;
    if (making.signalUnregistered)
        unregistered.push_back(&controls::kSignalClass);
    if (making.shapeUnregistered)
        unregistered.push_back(&controls::kContoraClass);
    reportUnregistered(reporter_, unregistered);
}

void IndicatorElements::createValueLabel(int s, int j, QWidget& box, Making& making)
{
    ScreenTables& t = model_.screens;
    // Only the exact value 1 creates a control; other values leave the record without one.
    if (t.Parametr_Exist(s, j) != 1)
        return;
    const ElementKey key{ElementKind::ValueLabel, s, j};
    auto label = clonePattern(patterns_.Parametr_Label, box, key);
    if (!label)
        return;
    QLabel* l = label.release();
    l->move(t.Parametr_X(s, j), t.Parametr_Y(s, j));
    setColours(*l, t.Parametr_ForeColor(s, j), t.Parametr_BackColor(s, j));
    setLabelBorder(*l, t.Parametr_Border(s, j));

    const int size = t.Parametr_FontSize(s, j);
    QFont f = l->font();
    setFontSize(f, size);
    // File size 14 forces non-bold. Then any resulting size of 18 becomes 14 bold. So file 18
    // gives 14 bold, file 14 gives 14 plain, and file 0 with an 18-point pattern gives 14 bold.
    if (size == 14)
        f.setBold(false);
    if (qFuzzyCompare(f.pointSizeF(), 18.0)) {
        f.setPointSizeF(14);
        f.setBold(true);
    }
    l->setFont(f);

    // Shown again on its own screen: the placeholder comes back.
    auto placeholder = [&t, s, j, label = QPointer<QLabel>(l)] {
        if (label)
            showPlaceholder(*label, t, s, j, nullptr);
    };
    showPlaceholder(*l, t, s, j, &making.fit);
    l->show();

    events_.watch(l, key);
    // The removal callback writes 0 into Parametr_Exist, so the record stays in the table but
    // counts as absent.
    elements_.add(key, {l}, [&t, s, j] { t.Parametr_Exist(s, j) = 0; }, placeholder);
}

void IndicatorElements::createSignal(int s, int j, QWidget& box, Making& making)
{
    ScreenTables& t = model_.screens;
    if (t.Signal_Exist(s, j) != 1)
        return;
    auto control = cloneHostedPattern(copierOf(host_, making.signalCopier, patterns_.Signal_Picture), box);
    if (!control) {
        // The unregistered flag is set only when the array exists but lacks element 0; a null
        // array pointer is not reported.
        making.signalUnregistered |= patterns_.Signal_Picture && !patterns_.Signal_Picture->exists(0);
        return;
    }
    QWidget* w = control.release();
    const int16_t width = t.Signal_W(s, j);
    const int16_t height = t.Signal_H(s, j);
    // The table's x, y, width and height go through signalBox, and width and height also choose
    // the symbol passed below.
    const Box b = signalBox(t.Signal_X(s, j), t.Signal_Y(s, j), width, height);
    moveControl(w, b.left, b.top, b.width, b.height);
    setHosted(host_, w, controls::kSignalType_Signal, QVariant::fromValue(quint8(signalSymbol(width, height))));
    setHosted(host_, w, controls::kSignalForeColor, QVariant::fromValue(qint32(t.Signal_Color_OFF(s, j))));
    setHosted(host_, w, controls::kSignalBorder_Style, QVariant::fromValue(quint8(t.Signal_Border(s, j))));
    w->show();

    const ElementKey key{ElementKind::Signal, s, j};
    // Hosted controls are watched through watchHosted rather than watch.
    events_.watchHosted(w, key);
    elements_.add(key, {w}, [&t, s, j] { t.Signal_Exist(s, j) = 0; });
}

void IndicatorElements::createTextSignal(int s, int j, QWidget& box, Making& making)
{
    ScreenTables& t = model_.screens;
    if (t.Text_Signal_Exist(s, j) != 1)
        return;
    const ElementKey key{ElementKind::TextSignal, s, j};
    auto label = clonePattern(patterns_.Text_Signal_Picture, box, key);
    if (!label)
        return;
    QLabel* l = label.release();
    l->move(t.Text_Signal_X(s, j), textSignalTop(t.Text_Signal_Y(s, j)));
    setColours(*l, t.Text_Signal_ForeColor(s, j), t.Text_Signal_BackColor(s, j));
    setLabelBorder(*l, t.Text_Signal_Border(s, j));
    QFont f = l->font();
    setFontSize(f, t.Text_Signal_FontSize(s, j));
    l->setFont(f);
    // The caption stays the pattern's until the refresh sets one.
    making.fit.fit(*l);
    l->show();

    events_.watch(l, key);
    elements_.add(key, {l}, [&t, s, j] { t.Text_Signal_Exist(s, j) = 0; });
}

void IndicatorElements::createLevelBar(int s, int j, QWidget& box)
{
    ScreenTables& t = model_.screens;
    // The size check runs on the raw table sizes before any cloning, so an oversized bar creates
    // nothing.
    if (t.Level_Exist(s, j) != 1 || !fits(ElementKind::LevelBar, s, j, t.Level_W(s, j), t.Level_H(s, j)))
        return;
    const ElementKey key{ElementKind::LevelBar, s, j};
    auto backCopy = clonePattern(patterns_.Level_Picture, box, key);
    auto frontCopy = clonePattern(patterns_.Level_Picture_1, box, key);
    // Both pictures are required; if either clone fails, the bar is not registered.
    if (!backCopy || !frontCopy)
        return;
    PictureBox* back = backCopy.release();
    PictureBox* front = frontCopy.release();
    const QRect g(t.Level_X(s, j), t.Level_Y(s, j), sizeOf(t.Level_W(s, j)), sizeOf(t.Level_H(s, j)));
    back->setGeometry(g);
    front->setGeometry(g);
    const int mode = t.Level_Mode(s, j);
    const int32_t a = t.Level_Color_A(s, j);
    const int32_t b = t.Level_Color_B(s, j);
    // Mode 0 or 1 puts colour A behind and B in front; mode 2 or 3 swaps them. Bit 0 turns the
    // border on, so mode 3 means swapped colours with a border.
    back->setBackColor(colour(mode < 2 ? a : b, *back));
    front->setBackColor(colour(mode < 2 ? b : a, *front));
    back->setBorderStyle(mode & 1);
    front->setBorderStyle(mode & 1);
    back->show();
    front->show();
    // The front picture must stay above the back one.
    front->raise();

    // Part 0 is the back picture and part 1 the front one.
    events_.watch(back, key, 0);
    events_.watch(front, key, 1);
    QPointer<QWidget> backPtr(back), frontPtr(front), boxPtr(&box);
    // Shown again on its own screen: both pictures back in the box, the front one in front.
    auto reattach = [backPtr, frontPtr, boxPtr] {
        attach(backPtr, boxPtr);
        attach(frontPtr, boxPtr);
        if (backPtr)
            backPtr->show();
        if (frontPtr) {
            frontPtr->show();
            frontPtr->raise();
        }
    };
    elements_.add(key, {back, front}, [&t, s, j] { t.Level_Exist(s, j) = 0; }, reattach);
}

void IndicatorElements::createGoLabel(int s, int j, QWidget& box)
{
    ScreenTables& t = model_.screens;
    // Any positive value creates the label, unlike the other kinds, and that value feeds
    // goLabelBox.
    if (t.Go_Exist(s, j) <= 0)
        return;
    const ElementKey key{ElementKind::GoLabel, s, j};
    auto label = clonePattern(patterns_.Go_Block_Label, box, key);
    if (!label)
        return;
    QLabel* l = label.release();
    const Box b = goLabelBox(t.Go_Exist(s, j), t.Go_X(s, j), t.Go_Y(s, j));
    // The height stays the pattern's.
    l->setGeometry(b.left, b.top, b.width, l->height());
    l->show();
    // The label is raised above the controls already in the box.
    l->raise();

    events_.watch(l, key);
    elements_.add(key, {l}, [&t, s, j] { t.Go_Exist(s, j) = 0; });
}

void IndicatorElements::createShape(int s, int j, QWidget& box, Making& making)
{
    ScreenTables& t = model_.screens;
    // The existence flag and size check come before copying, so no copier is made for skipped
    // shapes.
    if (t.Contora_Exist(s, j) != 1 || !fits(ElementKind::Shape, s, j, t.Contora_W(s, j), t.Contora_H(s, j)))
        return;
    auto control = cloneHostedPattern(copierOf(host_, making.shapeCopier, patterns_.Contora1), box);
    if (!control) {
        making.shapeUnregistered |= patterns_.Contora1 && !patterns_.Contora1->exists(0);
        return;
    }
    QWidget* w = control.release();
    moveControl(w, t.Contora_X(s, j), t.Contora_Y(s, j), sizeOf(t.Contora_W(s, j)), sizeOf(t.Contora_H(s, j)));
    setHosted(host_, w, controls::kContoraBorderColor, QVariant::fromValue(qint32(t.Contora_BorderColor(s, j))));
    setHosted(host_, w, controls::kContoraBorderWidth, QVariant::fromValue(qint16(t.Contora_BorderWidth(s, j))));
    setHosted(host_, w, controls::kContoraShape, QVariant::fromValue(qint16(t.Contora_Shape(s, j))));
    w->show();

    const ElementKey key{ElementKind::Shape, s, j};
    events_.watchHosted(w, key);
    elements_.add(key, {w}, [&t, s, j] { t.Contora_Exist(s, j) = 0; });
}

} // namespace tolmar
