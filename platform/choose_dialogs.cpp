#include "platform/choose_dialogs.h"

#include "platform/painter_target.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tolmar {

namespace {

ChooseScript* script = nullptr;

constexpr double MinFontSize = 1;
constexpr double MaxFontSize = 1638;
constexpr double DefaultFontSize = 8.25;

FontChoice clamped(FontChoice c)
{
    c.colour &= 0xFFFFFFu;
    if (!std::isfinite(c.font.size) || c.font.size <= 0)
        c.font.size = DefaultFontSize;
    c.font.size = std::clamp(c.font.size, MinFontSize, MaxFontSize);
    return c;
}

// The family's style that is bold and italic as asked; the shortest name among those, so
// "Bold" before "Condensed Bold". Without a style name the dialog would show the first
// style of the list, whatever it is.
QString styleFor(const QString& family, bool bold, bool italic)
{
    QString best;
    for (const QString& style : QFontDatabase::styles(family)) {
        const bool styleBold = QFontDatabase::weight(family, style) >= QFont::DemiBold;
        if (QFontDatabase::italic(family, style) == italic && styleBold == bold
            && (best.isEmpty() || style.size() < best.size()))
            best = style;
    }
    return best;
}

// The font as the dialog can show it: a family that is not installed under its name (a
// Windows name such as "Arial Narrow") becomes the family that really draws it.
QFont qtFontOf(const PaintFont& f)
{
    QFont q;
    if (!f.name.isEmpty())
        q.setFamily(f.name);
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikeOut);
    const QString shown = QFontInfo(q).family();
    if (!shown.isEmpty())
        q.setFamily(shown);
    const QString style = styleFor(shown, f.bold, f.italic);
    if (!style.isEmpty())
        q.setStyleName(style);
    return q;
}

// The dialog's answer: what the user left as the dialog showed it stays as it was asked
// for, so a font shown under another family's name, or at a size the lists round, comes
// back unchanged when only the colour was chosen.
PaintFont chosenFont(const QFont& chosen, const QFont& shown, const PaintFont& start)
{
    PaintFont f = paintFontOf(chosen);
    if (chosen.family() == shown.family())
        f.name = start.name;
    if (chosen.pointSizeF() == shown.pointSizeF())
        f.size = start.size;
    if (chosen.bold() == shown.bold())
        f.bold = start.bold;
    if (chosen.italic() == shown.italic())
        f.italic = start.italic;
    return f;
}


struct NamedColour {
    const char* name;
    std::uint32_t bgr;
};

// The colours a font's colour list offers.
constexpr NamedColour fontColours[] = {
    {"Чорний", 0x000000},      {"Бордовий", 0x000080},    {"Зелений", 0x008000},    {"Оливковий", 0x008080},
    {"Темно-синій", 0x800000}, {"Фіолетовий", 0x800080},  {"Бірюзовий", 0x808000},  {"Сірий", 0x808080},
    {"Сріблястий", 0xC0C0C0},  {"Червоний", 0x0000FF},    {"Салатовий", 0x00FF00},  {"Жовтий", 0x00FFFF},
    {"Синій", 0xFF0000},       {"Пурпуровий", 0xFF00FF},  {"Блакитний", 0xFFFF00},  {"Білий", 0xFFFFFF},
};

void addColour(QComboBox& box, const QString& name, std::uint32_t bgr)
{
    QPixmap swatch(16, 12);
    swatch.fill(colourFromBgr(bgr));
    box.addItem(QIcon(swatch), name, QVariant::fromValue(bgr));
}

// Enter and Escape inside the embedded font dialog answer the whole dialog; left to
// the embedded one, Enter would do nothing and Escape would hide the font lists.
class DialogKeys : public QObject {
public:
    explicit DialogKeys(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            dialog_->accept();
        else if (key == Qt::Key_Escape)
            dialog_->reject();
        else
            return false;
        return true;
    }

private:
    QDialog* dialog_;
};

// The font dialog with a colour list under it.
QDialog* fontAndColourDialog(QWidget* parent, const FontChoice& start, std::function<void(const FontAnswer&)> done)
{
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Шрифт"));
    auto* layout = new QVBoxLayout(dialog);
    auto* fonts = new QFontDialog(qtFontOf(start.font), dialog);
    const QFont shown = fonts->currentFont();
    fonts->setWindowFlags(Qt::Widget);
    fonts->setSizeGripEnabled(false);
    fonts->installEventFilter(new DialogKeys(dialog));
    // Enter in its lists answers the embedded dialog itself: pass that on.
    QObject::connect(fonts, &QDialog::accepted, dialog, &QDialog::accept);
    QObject::connect(fonts, &QDialog::rejected, dialog, &QDialog::reject);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    layout->addWidget(fonts);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Колір:"), dialog);
    auto* colours = new QComboBox(dialog);
    colours->setObjectName(QStringLiteral("fontColour"));
    label->setBuddy(colours);
    int current = -1;
    for (const NamedColour& c : fontColours) {
        if (c.bgr == start.colour)
            current = colours->count();
        addColour(*colours, QString::fromUtf8(c.name), c.bgr);
    }
    if (current < 0) {
        current = colours->count();
        addColour(*colours, QStringLiteral("Інший"), start.colour);
    }
    colours->setCurrentIndex(current);
    colours->installEventFilter(new DialogKeys(dialog));
    row->addWidget(label);
    row->addWidget(colours, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(dialog, &QDialog::finished, dialog, [fonts, colours, shown, start, done](int result) {
        FontAnswer a{result != QDialog::Accepted, start};
        if (!a.cancelled) {
            a.choice.font = chosenFont(fonts->currentFont(), shown, start.font);
            a.choice.colour = colours->currentData().value<std::uint32_t>();
        }
        if (done)
            done(FontAnswer{a.cancelled, clamped(a.choice)});
    });
    return dialog;
}

} // namespace

PaintFont paintFontOf(const QFont& q)
{
    PaintFont f;
    f.name = q.family();
    f.size = q.pointSizeF() > 0 ? q.pointSizeF() : DefaultFontSize;
    f.bold = q.bold();
    f.italic = q.italic();
    f.underline = q.underline();
    f.strikeOut = q.strikeOut();
    return f;
}

void takeFontChoice(QFont& font, const PaintFont& chosen)
{
    font.setFamily(chosen.name);
    if (chosen.size > 0)
        font.setPointSizeF(chosen.size);
    font.setBold(chosen.bold);
    font.setItalic(chosen.italic);
}

void askColour(QWidget* parent, std::uint32_t initial, std::function<void(const ColourAnswer&)> done)
{
    initial &= 0xFFFFFFu;
    if (script) {
        script->colourRequests.push_back(initial);
        ColourAnswer a{true, initial};
        if (!script->colours.empty()) {
            if (script->colours.front())
                a = ColourAnswer{false, *script->colours.front() & 0xFFFFFFu};
            script->colours.pop_front();
        }
        if (done)
            done(a);
        return;
    }
    auto* dialog = new QColorDialog(colourFromBgr(initial), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, initial, done](int result) {
        const ColourAnswer a = result == QDialog::Accepted ? ColourAnswer{false, bgrFromColour(dialog->selectedColor())}
                                                           : ColourAnswer{true, initial};
        if (done)
            done(a);
    });
    dialog->open();
}

void askFont(QWidget* parent, const FontChoice& initial, FontDialogKind kind,
             std::function<void(const FontAnswer&)> done)
{
    const FontChoice start = clamped(initial);
    if (script) {
        script->fontRequests.push_back(start);
        script->fontKinds.push_back(kind);
        FontAnswer a{true, start};
        if (!script->fonts.empty()) {
            if (script->fonts.front())
                a = FontAnswer{false, clamped(*script->fonts.front())};
            script->fonts.pop_front();
        }
        if (done)
            done(a);
        return;
    }
    QDialog* dialog = nullptr;
    if (kind == FontDialogKind::FontAndColour) {
        dialog = fontAndColourDialog(parent, start, done);
    } else {
        auto* fonts = new QFontDialog(qtFontOf(start.font), parent);
        fonts->setOption(QFontDialog::DontUseNativeDialog);
        const QFont shown = fonts->currentFont();
        QObject::connect(fonts, &QDialog::finished, fonts, [fonts, shown, start, done](int result) {
            FontAnswer a{result != QDialog::Accepted, start};
            if (!a.cancelled)
                a.choice.font = chosenFont(fonts->selectedFont(), shown, start.font);
            if (done)
                done(FontAnswer{a.cancelled, clamped(a.choice)});
        });
        dialog = fonts;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
}

ChooseScript::ChooseScript() : previous_(script)
{
    script = this;
}

ChooseScript::~ChooseScript()
{
    script = previous_;
}

} // namespace tolmar
