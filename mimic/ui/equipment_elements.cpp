/*
 * Creates the mimic screens' widgets as each project section is committed. Mechanisms, text
 * labels, trend pictures, clocks, operator controls and menu buttons are copies of pattern
 * controls, placed in the screen boxes at the coordinates from ScreenTables. Each element made is
 * added to ScreenElements under its key, with a callback that sets its Exist flag to 0. Operator
 * controls and menu buttons are also watched through ElementEvents. An element with no box or no
 * pattern copy is skipped, as is a trend picture or control larger than the screen box, and
 * loading goes on.
 */
#include "mimic/ui/equipment_elements.h"

#include "mimic/ui/element_limits.h"
#include "mimic/ui/label_fit.h"
#include "mimic/ui/pattern_clone.h"

#include "controls/common/colour.h"
#include "model/screen_tables.h"
#include "platform/draw_surface.h"
#include "platform/image.h"
#include "mimic/ui/mimic_pictures.h"
#include "platform/tab_control.h"
#include "platform/timer.h"
#include "mimic/ui/vent_pictures.h"
#include "project/prt_screen_sections.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace tolmar {

namespace {

QColor colour(int32_t value, const QWidget& w)
{
    // The stored 32-bit colour value is resolved against the widget's palette.
    return controls::colourOf(static_cast<uint32_t>(value), w.palette());
}

// Negative sizes from a file count as 0.
QRect rect(int x, int y, int w, int h)
{
    return QRect(x, y, std::max(0, w), std::max(0, h));
}

} // namespace

EquipmentElements::EquipmentElements(ScreenTables& tables, ScreenElements& elements, ElementEvents& events,
                                     const EquipmentPatterns& controls, ControlArray<DrawSurface>& SCADA_Picture,
                                     TabControl& SCADA_SSTab, Timer& Timer_Vent, OversizedElements& oversized,
                                     QObject* parent)
    : QObject(parent), t_(tables), elements_(elements), events_(events), c_(controls), boxes_(SCADA_Picture),
      tab_(SCADA_SSTab), timerVent_(Timer_Vent), oversized_(oversized)
{
    // The warning line stays in front of the screens whenever they are brought forward.
    tab_.installEventFilter(this);
}

QWidget* EquipmentElements::box(int screen) const
{
    // A missing box gives null, and every creator then skips that screen's elements.
    return boxes_.exists(screen) ? &boxes_(screen) : nullptr;
}

int EquipmentElements::screens() const
{
    return t_.Screens_Max;
}

void EquipmentElements::sectionCommitted(PrtSection section, const ScreenExtras& extras)
{
    switch (section) {
    case PrtSection::Equipment:
        // placeOverlays reads the widgets createMechanisms has just added, so it must come after
        // it.
        createMechanisms(extras);
        timerVent_.setEnabled(true);
        placeOverlays();
        break;
    case PrtSection::TextLabels: createTextLabels(); break;
    case PrtSection::BackColours: applyBackColours(extras); break;
    case PrtSection::TrendPictures: createTrendPictures(); break;
    case PrtSection::Clocks: createClocks(); break;
    case PrtSection::OperatorControls: createOperatorControls(); break;
    case PrtSection::MenuButtons: createMenuButtons(); break;
    default: break;
    }
}

void EquipmentElements::createMechanisms(const ScreenExtras& extras)
{
    if (!extras.hasEquipment)
        return;
    const int n = screens();
    // Screens run 0..Screens_Max inclusive, items 0..32.
    for (int s = 0; s <= n; ++s) {
        for (int j = 0; j <= 32; ++j) {
            const int kind = t_.Vent_Kind(s, j);
            QWidget* parent = box(s);
            if (t_.Vent_Exist(s, j) == 1 && parent && isMechanismKind(kind)) {
                const ElementKey key{ElementKind::Mechanism, s, j};
                auto baseCopy = clonePattern(c_.Ventilator_Picture, *parent, key);
                // Motor kinds take the Motor pattern for the overlay; other kinds take Krylcatka.
                auto overlayCopy = clonePattern(mechanismKind(kind).motor ? c_.Motor : c_.Krylcatka, *parent, key);
                // No pattern to copy: the mechanism is left out, loading goes on.
                if (baseCopy && overlayCopy) {
                    // Both copies are released together only when both exist; if either is
                    // missing, neither is put on the screen.
                    Image* base = baseCopy.release();
                    Image* overlay = overlayCopy.release();
                    base->setGeometry(rect(t_.Vent_X(s, j), t_.Vent_Y(s, j), t_.Vent_W(s, j), t_.Vent_H(s, j)));
                    base->setPicture(PictureVent(kind));
                    base->show();
                    overlay->show();
                    // The overlay is raised above the base so the frames show over the mechanism's
                    // picture.
                    overlay->raise();
                    elements_.add(key, {base, overlay}, [this, s, j] { t_.Vent_Exist(s, j) = 0; });
                }
            }
            // Screen-wide settings ride on screen 0's item loop, so item 1 (tab captions) and item
            // 5 (warning line) run once per call, even when screen 0 has no box.
            if (s == 0)
                applyScreenSettings(j, extras);
        }
    }
}

void EquipmentElements::applyScreenSettings(int item, const ScreenExtras& extras)
{
    if (item == 1) {
        // Each tab is selected (its change handler runs), then captioned.
        for (int k = 0; k < 16 && k < tab_.tabs(); ++k) {
            // When the loop ends, the last tab it captioned stays selected.
            tab_.setTab(k);
            tab_.setTabCaption(k, extras.tabCaptions(k));
        }
    } else if (item == 5) {
        placeWarningLine();
    }
}

void EquipmentElements::placeWarningLine()
{
    QLineEdit* v = c_.Varning_Text;
    if (!v)
        return;
    // The warning line is placed at the stored warning position offset by (2, 82), its Text and
    // Base colours are set from the stored colours, and it is raised above the screens.
    v->move(t_.Varning_X + 2, t_.Varning_Y + 82);
    QPalette pal = v->palette();
    pal.setColor(QPalette::Text, colour(t_.Varning_ForeColor, *v));
    pal.setColor(QPalette::Base, colour(t_.Varning_BackColor, *v));
    v->setPalette(pal);
    v->raise();
}

void EquipmentElements::placeOverlays()
{
    for (int s = 0; s <= screens(); ++s) {
        for (int j = 0; j <= 32; ++j) {
            if (t_.Vent_Exist(s, j) != 1)
                continue;
            const ElementKey key{ElementKind::Mechanism, s, j};
            auto* base = qobject_cast<Image*>(elements_.control(key, 0));
            auto* overlay = qobject_cast<Image*>(elements_.control(key, 1));
            const int kind = t_.Vent_Kind(s, j);
            if (!base || !overlay || !isMechanismKind(kind))
                continue;
            const MechanismKind& k = mechanismKind(kind);
            QPoint offset = k.offset;
            // When the kind has a bare-impeller picture and j's bit is set in the screen's two
            // Vent_Mask words, the base shows the bare impeller. That picture comes from the
            // Krylcatka1 or Krylcatka0 pattern, or from a built picture when that pattern is
            // missing, and the overlay then sits at the mechanism's own position with no offset.
            if (k.bareImpeller >= 0 && ventMaskBit(t_.Vent_Mask(s, 0), t_.Vent_Mask(s, 1), j)) {
                const Image* bare = k.bareImpeller == 1 ? c_.Krylcatka1 : c_.Krylcatka0;
                base->setPicture(bare ? bare->picture() : bareImpellerPicture(k.bareImpeller == 1));
                offset = QPoint(0, 0);
            }
            // The overlay starts at the kind's firstFrame of its frames.
            overlay->setPicture(mechanismFrame(k.frames, k.firstFrame));
            overlay->move(t_.Vent_X(s, j) + offset.x(), t_.Vent_Y(s, j) + offset.y());
        }
    }
}

void EquipmentElements::createTextLabels()
{
    LabelFit fit;
    for (int s = 0; s <= screens(); ++s) {
        QWidget* parent = box(s);
        // Text labels use items 0..64, unlike the 0..32 of the other elements.
        for (int j = 0; j <= 64; ++j) {
            if (t_.Text_Label_Exist(s, j) != 1 || !parent)
                continue;
            const ElementKey key{ElementKind::TextLabel, s, j};
            auto copy = clonePattern(c_.Text_Label_Label, *parent, key);
            if (!copy)
                continue;
            QLabel* l = copy.release();
            l->move(t_.Text_Label_X(s, j), t_.Text_Label_Y(s, j));
            l->setText(t_.Text_Label_Caption(s, j));
            QFont f = l->font();
            const QString family = t_.Text_Label_FontName(s, j).trimmed();
            // An empty family name keeps the pattern's font family.
            if (!family.isEmpty())
                f.setFamily(family); // an unknown family falls back to a substitute
            f.setBold(t_.Text_Label_Bold(s, j) != 0);
            f.setItalic(t_.Text_Label_Italic(s, j) != 0);
            // A zero or negative font size keeps the pattern's size.
            if (t_.Text_Label_FontSize(s, j) > 0)
                f.setPointSizeF(t_.Text_Label_FontSize(s, j));
            l->setFont(f);
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, colour(t_.Text_Label_ForeColor(s, j), *l));
            l->setPalette(pal);
            // Fitting runs after the text and font are set, with one LabelFit shared by all labels
            // of this call.
            fit.fit(*l);
            l->show();
            elements_.add(key, {l}, [this, s, j] { t_.Text_Label_Exist(s, j) = 0; });
        }
    }
}

void EquipmentElements::applyBackColours(const ScreenExtras& extras)
{
    // Screens 0..Screens_Max - 1 each take the back colour stored for them.
    for (int s = 0; s < screens(); ++s) {
        auto* b = qobject_cast<DrawSurface*>(box(s));
        if (!b)
            continue;
        b->setBackColor(colour(extras.backColours(s), *b));
        b->show();
    }
}

void EquipmentElements::createTrendPictures()
{
    // Record r is screen r - 1's; record 0 belongs to no screen.
    for (int r = 1; r <= screens(); ++r) {
        QWidget* parent = box(r - 1);
        if (t_.Grafik_Image_Exist(r) != 1 || !parent)
            continue;
        // The size check uses r, counted from 1, as the tab number, with item 0.
        if (!oversized_.check(ElementKind::TrendPicture, r, 0, t_.Grafik_Image_W(r), t_.Grafik_Image_H(r)))
            continue;
        const ElementKey key{ElementKind::TrendPicture, r, 0};
        auto copy = clonePattern(c_.Grafik_Image, *parent, key);
        if (!copy)
            continue;
        Image* g = copy.release();
        g->setGeometry(rect(t_.Grafik_Image_X(r), t_.Grafik_Image_Y(r), t_.Grafik_Image_W(r), t_.Grafik_Image_H(r)));
        g->show();
        elements_.add(key, {g}, [this, r] { t_.Grafik_Image_Exist(r) = 0; });
    }
}

void EquipmentElements::createClocks()
{
    for (int r = 1; r <= screens(); ++r) {
        QWidget* parent = box(r - 1);
        if (t_.Clock_Exist(r) != 1 || !parent)
            continue;
        const ElementKey key{ElementKind::Clock, r, 0};
        auto timeCopy = clonePattern(c_.Real_Clock, *parent, key);
        auto dateCopy = clonePattern(c_.Real_Time, *parent, key);
        if (!timeCopy || !dateCopy)
            continue;
        QLabel* time = timeCopy.release();
        QLabel* date = dateCopy.release();
        time->move(t_.Clock_X(r), t_.Clock_Y(r));
        // The date label sits 22 pixels below the time label.
        date->move(t_.Clock_X(r), t_.Clock_Y(r) + 22);
        time->show();
        date->show();
        elements_.add(key, {time, date}, [this, r] { t_.Clock_Exist(r) = 0; });
    }
}

void EquipmentElements::createOperatorControls()
{
    for (int s = 0; s <= screens(); ++s) {
        QWidget* parent = box(s);
        for (int j = 0; j <= 32; ++j) {
            if (t_.Control_Exist(s, j) != 1 || !parent)
                continue;
            // Entry tabs count from 1, so screen s is noted as tab s + 1.
            if (!oversized_.check(ElementKind::OperatorControl, s + 1, j, t_.Control_W(s, j), t_.Control_H(s, j)))
                continue;
            const ElementKey key{ElementKind::OperatorControl, s, j};
            auto copy = clonePattern(c_.Control_Image, *parent, key);
            if (!copy)
                continue;
            Image* c = copy.release();
            const int x = t_.Control_X(s, j);
            const int y = t_.Control_Y(s, j);
            const int w = t_.Control_W(s, j);
            const int h = t_.Control_H(s, j);
            const int kind = t_.Control_Kind(s, j);
            c->setGeometry(rect(x, y, w, h));
            // Kinds 0, 14, 15 and 16 grow by 10 pixels on every side; for example, 100, 50, 40 x
            // 20 becomes 90, 40, 60 x 40. Kind 13 moves 10 pixels up and keeps its size.
            if (kind == 0 || kind == 14 || kind == 15 || kind == 16)
                c->setGeometry(rect(x - 10, y - 10, w + 20, h + 20)); // click area round the rectangle
            else if (kind == 13)
                c->setGeometry(rect(x, y - 10, w, h));
            // A kind without a picture is an invisible click area.
            const bool picture = c_.STOP_Image && c_.STOP_Image->exists(kind);
            // The picture is the STOP_Image array's element of that kind.
            c->setPicture(picture ? (*c_.STOP_Image)(kind).picture() : QPixmap());
            c->show();
            c->raise();
            events_.watch(c, key);
            elements_.add(key, {c}, [this, s, j] { t_.Control_Exist(s, j) = 0; });
        }
    }
}

void EquipmentElements::createMenuButtons()
{
    for (int s = 0; s <= screens(); ++s) {
        QWidget* parent = box(s);
        for (int j = 0; j <= 8; ++j) {
            if (t_.Menu_Exist(s, j) != 1 || !parent)
                continue;
            const ElementKey key{ElementKind::MenuButton, s, j};
            auto pictureCopy = clonePattern(c_.Menu_Image, *parent, key);
            auto textCopy = clonePattern(c_.Menu_Text, *parent, key);
            if (!pictureCopy || !textCopy)
                continue;
            Image* picture = pictureCopy.release();
            QLineEdit* text = textCopy.release();
            // The menu picture sits 7 pixels left of and 13 pixels above the text. The picture
            // reports part 0 and the text part 1.
            picture->move(t_.Menu_X(s, j) - 7, t_.Menu_Y(s, j) - 13);
            text->move(t_.Menu_X(s, j), t_.Menu_Y(s, j));
            text->setText(t_.Menu_Caption(s, j));
            picture->show();
            text->show();
            text->raise();
            events_.watch(picture, key, 0);
            events_.watch(text, key, 1);
            elements_.add(key, {picture, text}, [this, s, j] { t_.Menu_Exist(s, j) = 0; });
        }
    }
}

bool EquipmentElements::eventFilter(QObject* watched, QEvent* event)
{
    // Every z-order change of the tab control raises the warning line again; the event itself
    // passes on.
    if (watched == &tab_ && event->type() == QEvent::ZOrderChange && c_.Varning_Text)
        c_.Varning_Text->raise();
    return false;
}

} // namespace tolmar
