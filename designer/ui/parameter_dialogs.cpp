/*
 * Two designer dialogs built on DesignerDialog: Rep_Par edits one parameter element and
 * Coord_Setka sets the grid step. Rep_Par's showFor fills the boxes from DesignerTables row i and
 * opens the dialog. A change of the block number or of the output/set-point box rebuilds the
 * source list from the block model, the catalogue and the tables. Ok sends the typed fields to
 * checkParameterEntry, writes the checked values into a claimed slot and partly into row 0, and
 * gives the placed label the preview's look. Coord_Setka writes one checked step into
 * Setka_Step(0).
 */
#include "designer/ui/parameter_dialogs.h"

#include "designer/element_drag.h"
#include "designer/element_rules.h"
#include "designer/parameter_rules.h"
#include "designer/ui/rep_form.h"
#include "model/designer_tables.h"
#include "model/number_text.h"
#include "platform/choose_dialogs.h"
#include "platform/dialog_keys.h"
#include "platform/reporter.h"
#include "platform/named_child.h"
#include "platform/painter_target.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tolmar {

namespace {

// Outer sizes less the fixed border and the caption.
constexpr int kParWidth = 5940 / 15 - 6;
// With kParWidth above, the parameter dialog is 390 x 233 inside: 5940 x 3930 twips are 396 x 262
// pixels.
constexpr int kParHeight = 3930 / 15 - 29;
// The grid dialog's 201 x 84 outer pixels leave 195 x 55 inside; widthForCaption may widen it.
constexpr int kGridWidth = 201 - 6;
constexpr int kGridHeight = 84 - 29;
const QString kGridCaption = QStringLiteral("Координатна сітка");

// A dialog's inner width with room for its whole caption: window managers draw captions
// in the desktop's bold sans-serif font of 9 points or more, beside an icon and up to
// three buttons.
int widthForCaption(const QString& caption, int designed)
{
    QFont f(QStringLiteral("Sans"));
    f.setBold(true);
    f.setPointSizeF(std::max(9.0, QApplication::font().pointSizeF()));
    // 110 pixels are reserved for the icon and the buttons. Example: a caption measuring 150
    // pixels asks for 260, which is more than the designed 195, so 260 is used.
    constexpr int kTitleBarExtras = 110;
    return std::max(designed, QFontMetrics(f).horizontalAdvance(caption) + kTitleBarExtras);
}

Qt::Alignment alignmentOf(int position)
{
    // The cases follow the order of the Just list: 0 is left, 1 is right and 2 is centre. Any
    // other value, -1 included, aligns left.
    switch (position) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

const QString kOutputCaption = QStringLiteral("Номер виходу");
const QString kSetPointCaption = QStringLiteral("Номер задавача");

} // namespace

// Parameter.

Rep_Par::Rep_Par(DesignerTables& designer, Rep_form& form, const BlockModel& blocks, const CatalogueTables& catalogue,
                 Reporter& reporter)
    : DesignerDialog(QString::fromLatin1(Name), QStringLiteral("Параметр"), form, {kParWidth, kParHeight}),
      d_(designer), reporter_(reporter), blocks_(blocks), catalogue_(catalogue)
{
    auto* properties = new QGroupBox(QStringLiteral("Властивості"), this);
    properties->setGeometry(4, 2, 238, kParHeight - 6);
    caption(properties, QStringLiteral("Номер параметра"), 8, 23);
    Num_Par_Text = namedBox(properties, "Num_Par_Text", QStringLiteral("0"), QRect(130, 20, 50, 21));
    Num_Par_Text->setEnabled(false);
    caption(properties, QStringLiteral("Координата Х"), 8, 49);
    Coord_X_Parametr_Text = namedBox(properties, "Coord_X_Parametr_Text", QStringLiteral("1"), QRect(130, 46, 50, 21));
    // X is limited to three characters; Y has no such limit.
    Coord_X_Parametr_Text->setMaxLength(3);
    caption(properties, QStringLiteral("Координата Y"), 8, 75);
    Coord_Y_Parametr_Text = namedBox(properties, "Coord_Y_Parametr_Text", QStringLiteral("1"), QRect(130, 72, 50, 21));
    caption(properties, QStringLiteral("Кількість знаків"), 8, 101);
    // The digit counts run from 1 to 10, so list index i stands for i + 1 digits.
    QStringList counts;
    for (int n = 1; n <= 10; ++n)
        counts << QString::number(n);
    Parametr_Num_Znak = namedList(properties, "Parametr_Num_Znak", counts, QRect(130, 98, 60, 22));
    caption(properties, QStringLiteral("Вирівнювання"), 8, 127);
    Just = namedList(properties, "Just", {QStringLiteral("Ліво"), QStringLiteral("Право"), QStringLiteral("Центр")},
                QRect(130, 124, 90, 22));
    Font_Text = namedButton(properties, "Font_Text", QStringLiteral("Шрифт"), QRect(8, 154, 80, 25));
    Par_Label = new QLabel(QStringLiteral("000"), properties);
    Par_Label->setObjectName(QStringLiteral("Par_Label"));
    QFont preview(QStringLiteral("Arial Narrow"));
    preview.setPointSizeF(15.75);
    preview.setBold(true);
    Par_Label->setFont(preview);
    Par_Label->move(100, 152);
    Par_Label->adjustSize();
    // The preview starts black, and Ok stores whatever foreground colour it has.
    setPreviewFore(0x000000);
    Out_Zad = new QCheckBox(QStringLiteral("Вихід/Задатчик"), properties);
    Out_Zad->setObjectName(QStringLiteral("Out_Zad"));
    Out_Zad->move(8, 196);
    Out_Zad->adjustSize();

    auto* scheme = new QGroupBox(QStringLiteral("Схема"), this);
    scheme->setGeometry(248, 2, kParWidth - 252, 120);
    Label8 = caption(scheme, QStringLiteral("Номер блоку 1-99"), 8, 20);
    Label8->setObjectName(QStringLiteral("Label8"));
    Num_Block_Par_Text = namedBox(scheme, "Num_Block_Par_Text", QStringLiteral("0"), QRect(8, 38, 50, 21));
    // At most two characters, matching the 1-99 range in the caption.
    Num_Block_Par_Text->setMaxLength(2);
    {
        QPalette pal = Num_Block_Par_Text->palette();
        pal.setColor(QPalette::Base, Qt::white);
        Num_Block_Par_Text->setPalette(pal);
    }
    // The label is created with the set-point caption and then switched to the output caption, to
    // match Out_Zad, which starts unchecked.
    Label9 = caption(scheme, kSetPointCaption, 8, 66);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setText(kOutputCaption);
    Num_OUT_Par = namedList(scheme, "Num_OUT_Par",
                       {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                       QRect(8, 86, scheme->width() - 16, 22));
    Num_OUT_Par->setCurrentIndex(2);

    const int x = 256;
    // The buttons fill the column from x 256 to 8 pixels short of the edge: 390 - 256 - 8 = 126
    // wide.
    const int w = kParWidth - x - 8;
    Ok_Parametr = namedButton(this, "Ok_Parametr", QStringLiteral("Ok"), QRect(x, 134, w, 27));
    Delete_Parametr = namedButton(this, "Delete_Parametr", QStringLiteral("Видалити"), QRect(x, 168, w, 27));
    Cancel_Par = namedButton(this, "Cancel_Par", QStringLiteral("Відміна"), QRect(x, 202, w, 27));

    // These are connected only after the starting texts are set, so building the dialog does not
    // rebuild the list. textChanged also fires on setText, so showFor's block number does rebuild
    // it.
    connect(Num_Block_Par_Text, &QLineEdit::textChanged, this, [this] { Num_Block_Par_Text_Change(); });
    connect(Out_Zad, &QCheckBox::clicked, this, [this] { Out_Zad_Click(); });
    // activated fires only on a user's choice, so showFor calls these handlers itself after
    // setCurrentIndex.
    connect(Parametr_Num_Znak, &QComboBox::activated, this, [this](int) { Parametr_Num_Znak_Click(); });
    connect(Just, &QComboBox::activated, this, [this](int) { Just_Click(); });
    connect(Font_Text, &QPushButton::clicked, this, [this] { Font_Text_Click(); });
    connect(Ok_Parametr, &QPushButton::clicked, this, [this] { Ok_Parametr_Click(); });
    connect(Delete_Parametr, &QPushButton::clicked, this, [this] { Delete_Parametr_Click(); });
    connect(Cancel_Par, &QPushButton::clicked, this, [this] { Cancel_Par_Click(); });
    bindDialogKeys(*this, *Ok_Parametr, *Cancel_Par);
}

Rep_Par::~Rep_Par() = default;

std::uint32_t Rep_Par::previewFore() const
{
    // Returns, as &HBBGGRR, the preview's active text colour that setPreviewFore set.
    return bgrFromColour(Par_Label->palette().color(QPalette::Active, QPalette::WindowText));
}

void Rep_Par::setPreviewFore(std::uint32_t bgr)
{
    QPalette pal = Par_Label->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, colourFromBgr(bgr));
    Par_Label->setPalette(pal);
}

int Rep_Par::number(const QLineEdit& b) const
{
    // Passes -1 and kParameters as the bounds; anything readTypedWhole does not accept gives -1.
    return readTypedWhole(b.text(), -1, DesignerTables::kParameters).value_or(-1);
}

void Rep_Par::showFor(int i)
{
    // The number is set even when element i does not exist, and Ok then claims a slot with it.
    Num_Par_Text->setText(QString::number(i));
    if (form_ && form_->Rep_parametr.exists(i)) {
        const QWidget& e = form_->Rep_parametr(i);
        Coord_X_Parametr_Text->setText(QString::number(e.x()));
        Coord_Y_Parametr_Text->setText(QString::number(e.y()));
    }
    // Table fields are read only for i within 0..kParameters.
    if (i >= 0 && i <= DesignerTables::kParameters) {
        // A stored digit index past the ten-item list is ignored, and the previous choice stays.
        if (d_.Rep_Parametr_Digits(i) < Parametr_Num_Znak->count()) {
            Parametr_Num_Znak->setCurrentIndex(d_.Rep_Parametr_Digits(i));
            // setCurrentIndex does not emit activated, so the handler is called here to update the
            // placeholder.
            Parametr_Num_Znak_Click();
        }
        QFont f = Par_Label->font();
        if (!d_.Rep_Parametr_FontName(i).isEmpty())
            f.setFamily(d_.Rep_Parametr_FontName(i));
        if (d_.Rep_Parametr_FontSize(i) > 0)
            f.setPointSize(d_.Rep_Parametr_FontSize(i));
        setPreviewFore(static_cast<std::uint32_t>(d_.Rep_Parametr_ForeColor(i)));
        // Only the low 24 bits, the &HBBGGRR colour, are kept.
        previewBack_ = static_cast<std::uint32_t>(d_.Rep_Parametr_BackColor(i)) & 0xFFFFFFu;
        // This setText fires textChanged, which rebuilds the source list before the out position
        // is chosen below.
        Num_Block_Par_Text->setText(QString::number(d_.Rep_Parametr_Block(i)));
        f.setBold(d_.Rep_Parametr_Bold(i) != 0);
        f.setItalic(d_.Rep_Parametr_Italic(i) != 0);
        Par_Label->setFont(f);
        Par_Label->adjustSize();
        if (d_.Rep_Parametr_Alignment(i) < Just->count()) {
            Just->setCurrentIndex(d_.Rep_Parametr_Alignment(i));
            Just_Click();
        }
        const int out = d_.Rep_Parametr_Out(i);
        // Out holds the kind in bit 7 and the position in the low 7 bits, so 130 means a set point
        // at position 2.
        const bool setPoint = out >= 128;
        // setChecked does not emit clicked, so Out_Zad_Click is called here, which rebuilds the
        // list for the new kind.
        if (Out_Zad->isChecked() != setPoint) {
            Out_Zad->setChecked(setPoint);
            Out_Zad_Click();
        }
        // The caption is set here as well because Out_Zad_Click runs only when the state changed.
        Label9->setText(setPoint ? kSetPointCaption : kOutputCaption);
        // A position the list no longer reaches selects nothing: Ok then asks for one.
        const int position = out & 127;
        Num_OUT_Par->setCurrentIndex(position < Num_OUT_Par->count() ? position : -1);
    }
    // The dialog opens only after it is filled, which also disables the designer.
    open();
}

void Rep_Par::rebuildList()
{
    Num_OUT_Par->clear();
    Num_OUT_Par->addItems(
        parameterSourceItems(Num_Block_Par_Text->text(), Out_Zad->isChecked(), blocks_, catalogue_, d_));
    // The selection returns to the first item after every rebuild, so showFor sets the stored
    // position only after its rebuilds are done.
    Num_OUT_Par->setCurrentIndex(0);
}

void Rep_Par::Num_Block_Par_Text_Change()
{
    rebuildList();
}

void Rep_Par::Out_Zad_Click()
{
    Label9->setText(Out_Zad->isChecked() ? kSetPointCaption : kOutputCaption);
    rebuildList();
}

void Rep_Par::Parametr_Num_Znak_Click()
{
    // currentIndex + 1 is the digit count the placeholder shows.
    Par_Label->setText(parameterPlaceholder(Parametr_Num_Znak->currentIndex() + 1));
    Par_Label->adjustSize();
}

void Rep_Par::Just_Click()
{
    // An empty selection counts as left, and the value kept here is the one Ok stores.
    previewAlignment_ = std::max(0, Just->currentIndex());
    Par_Label->setAlignment(alignmentOf(previewAlignment_));
}

void Rep_Par::Font_Text_Click()
{
    const QFont& f = Par_Label->font();
    FontChoice start;
    start.font = paintFontOf(f);
    start.colour = previewFore();
    QPointer<Rep_Par> self(this);
    // Confirmed or cancelled, the preview takes what the dialog holds, on white.
    reporter_.askFont(this, start, FontDialogKind::FontAndColour, [self](const FontAnswer& a) {
        if (!self)
            return;
        QFont font = self->Par_Label->font();
        takeFontChoice(font, a.choice.font);
        self->Par_Label->setFont(font);
        self->Par_Label->adjustSize();
        self->setPreviewFore(a.choice.colour);
        // After any font choice the stored background goes back to white.
        self->previewBack_ = 0xFFFFFF;
    });
}

void Rep_Par::Ok_Parametr_Click()
{
    ParameterEntry entry;
    entry.x = Coord_X_Parametr_Text->text();
    entry.y = Coord_Y_Parametr_Text->text();
    entry.block = Num_Block_Par_Text->text();
    entry.position = Num_OUT_Par->currentIndex();
    entry.setPoint = Out_Zad->isChecked();
    // With no selection, -1 becomes 0, which means one digit.
    const int digits = std::max(0, Parametr_Num_Znak->currentIndex());
    // The size the preview takes once it shows the element's placeholder.
    Par_Label->setText(parameterPlaceholder(digits + 1));
    Par_Label->adjustSize();
    entry.preview = Par_Label->size();
    entry.fontPoints = Par_Label->font().pointSizeF();
    // Fields come back only when all the input is acceptable; otherwise the refusal shows and the
    // dialog stays open.
    const ParameterCheck check = checkParameterEntry(entry);
    if (!check.fields) {
        reporter_.showMessage(check.refusal);
        return;
    }
    if (!form_) {
        leave();
        return;
    }
    const ParameterFields& f = *check.fields;
    // A result below 1 means no free slot: the message shows and the dialog still closes.
    const int k = claimSlot(d_, ReportKind::Parameter, number(*Num_Par_Text));
    if (k < 1) {
        reporter_.showMessage(fullSlotsMessage(ReportKind::Parameter));
    } else {
        const QFont& font = Par_Label->font();
        d_.Rep_Parametr_X(k) = f.x;
        d_.Rep_Parametr_Y(k) = f.y;
        d_.Rep_Parametr_Digits(k) = static_cast<uint8_t>(digits);
        d_.Rep_Parametr_BorderStyle(k) = 0;
        d_.Rep_Parametr_FontSize(k) = f.fontSize;
        d_.Rep_Parametr_FontName(k) = font.family();
        d_.Rep_Parametr_Bold(k) = font.bold() ? 1 : 0;
        d_.Rep_Parametr_Italic(k) = font.italic() ? 1 : 0;
        d_.Rep_Parametr_ForeColor(k) = static_cast<int32_t>(previewFore());
        d_.Rep_Parametr_BackColor(k) = static_cast<int32_t>(previewBack_);
        d_.Rep_Parametr_Block(k) = f.block;
        d_.Rep_Parametr_Out(k) = f.out;
        d_.Rep_Parametr_Alignment(k) = static_cast<uint8_t>(previewAlignment_);

        // Row 0 gets the same place, digit count, size and colours as row k. Font name, style,
        // block, out and alignment are written only to row k.
        d_.Rep_Parametr_X(0) = f.x;
        d_.Rep_Parametr_Y(0) = f.y;
        d_.Rep_Parametr_Digits(0) = static_cast<uint8_t>(digits);
        d_.Rep_Parametr_BorderStyle(0) = 0;
        d_.Rep_Parametr_FontSize(0) = f.fontSize;
        d_.Rep_Parametr_ForeColor(0) = static_cast<int32_t>(previewFore());
        d_.Rep_Parametr_BackColor(0) = static_cast<int32_t>(previewBack_);

        d_.Rep_Parametr_Used(k) = 1;
        d_.Rep_Parametr_Width(k) = f.width;
        d_.Rep_Parametr_Height(k) = f.height;
        // The placed label takes the preview's font and placeholder text and the checked geometry,
        // and it is raised above the other elements.
        QLabel& e = form_->placeParameter(k);
        e.setFont(font);
        e.setFrameStyle(QFrame::NoFrame);
        e.setText(Par_Label->text());
        e.setGeometry(f.x, f.y, f.width, f.height);
        e.raise();
        form_->Rep_parametr(0).setText(QStringLiteral("0"));
    }
    // The template is hidden whether or not a slot was claimed.
    form_->Rep_parametr(0).hide();
    leave();
}

void Rep_Par::Delete_Parametr_Click()
{
    // The same steps as the element dialogs' delete: remove member n, hide the template, clear
    // slot n even when the form is gone, then leave.
    const int n = number(*Num_Par_Text);
    if (form_) {
        form_->removeMember(ReportKind::Parameter, n);
        form_->Rep_parametr(0).hide();
    }
    clearSlot(d_, ReportKind::Parameter, n);
    leave();
}

void Rep_Par::Cancel_Par_Click()
{
    leave();
}

// Grid step.

Coord_Setka::Coord_Setka(DesignerTables& designer, Rep_form& form, Reporter& reporter)
    : DesignerDialog(QString::fromLatin1(Name), kGridCaption, form,
                     {widthForCaption(kGridCaption, kGridWidth), kGridHeight}),
      d_(designer), reporter_(reporter)
{
    // The caption, the box and the two buttons fit the 55-pixel-high inner area.
    caption(this, QStringLiteral("Розмір"), 8, 7);
    Razmer_Coord_NET = namedBox(this, "Razmer_Coord_NET", QStringLiteral("1"), QRect(64, 4, 60, 21));
    Ok_Coord_Net = namedButton(this, "Ok_Coord_Net", QStringLiteral("Ok"), QRect(8, 29, 86, 23));
    Cancel_Coord_Net = namedButton(this, "Cancel_Coord_Net", QStringLiteral("Отмена"), QRect(101, 29, 86, 23));
    connect(Ok_Coord_Net, &QPushButton::clicked, this, [this] { Ok_Coord_Net_Click(); });
    connect(Cancel_Coord_Net, &QPushButton::clicked, this, [this] { Cancel_Coord_Net_Click(); });
    bindDialogKeys(*this, *Ok_Coord_Net, *Cancel_Coord_Net);
}

Coord_Setka::~Coord_Setka() = default;

void Coord_Setka::showFor()
{
    // Every opening starts from step 1, whatever step is stored.
    Razmer_Coord_NET->setText(QStringLiteral("1"));
    open();
    // Focus and selection are set after open, so typing replaces the 1.
    Razmer_Coord_NET->setFocus();
    Razmer_Coord_NET->selectAll();
}

void Coord_Setka::Ok_Coord_Net_Click()
{
    const std::optional<int16_t> step = gridStepFromText(Razmer_Coord_NET->text());
    // An invalid text keeps the dialog open with the refusal; only a valid step reaches
    // Setka_Step(0).
    if (!step) {
        reporter_.showMessage(gridStepRefusal());
        return;
    }
    d_.Setka_Step(0) = *step;
    leave();
}

void Coord_Setka::Cancel_Coord_Net_Click()
{
    leave();
}

} // namespace tolmar
