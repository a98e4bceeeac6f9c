/*
 * Dialog for one report table slot. It sets the table's place, first row and column, row and
 * column counts, cell sizes and autoformat, and has a preview label for digit count, alignment and
 * font. showFor fills the boxes from the grid widget and the slot's tables. Ok parses all boxes
 * through readReportTableBoxes and takes a slot with takeReportTableSlot. It then stores the
 * fields, places and formats the grid and marks the slot used. Delete removes the grid and clears
 * the slot's flag and place. Ok and Delete hide the template grid MSFlexGrid1(0) before leaving,
 * and Cancel only leaves.
 */
#include "designer/ui/tablycia.h"

#include "designer/report_tables.h"
#include "designer/ui/rep_form.h"
#include "model/designer_tables.h"
#include "model/number_text.h"
#include "platform/choose_dialogs.h"
#include "platform/dialog_keys.h"
#include "platform/painter_target.h"
#include "platform/reporter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolmar {

namespace {

// Outer size 5895 x 4680 twips less the border and the caption.
constexpr int kWidth = 393 - 6;
constexpr int kHeight = 312 - 29;
// Vertical pitch between rows of the properties frame.
constexpr int kRow = 22;

QLineEdit* box(QWidget* parent, int x, int y)
{
    auto* e = new QLineEdit(QStringLiteral("1"), parent);
    // Each box is 50 x 20 and starts with the text 1.
    e->setGeometry(x, y, 50, 20);
    return e;
}

} // namespace

Tablycia::Tablycia(DesignerTables& designer, Rep_form& form, Reporter& reporter)
    : DesignerDialog(QString::fromLatin1(Name), QStringLiteral("Таблиця ЗВІТ"), form, {kWidth, kHeight}), d_(designer),
      reporter_(reporter)
{
    auto* frame = new QGroupBox(QStringLiteral("Властивості"), this);
    frame->setGeometry(6, 2, kWidth - 12, 244);

    // Each label is paired with the member the box is stored into. The array order is the
    // top-to-bottom order, from y = 20 in steps of kRow, so the ninth row sits at 20 + 8 * 22 =
    // 196.
    struct Row {
        const char* label;
        QLineEdit** edit;
    };
    const Row rows[] = {
        {"Номер элемента", &Num_Rep_Tab},
        {"Координата Х", &Coord_X_Rep_Tab},
        {"Координата Y", &Coord_Y_Rep_Tab},
        {"Початок рядків 1-32", &Start_Riad_Tab},
        {"Кількість рядків 1-32", &Num_Riad_Tab},
        {"Висота рядків ", &Rozmir_Y_Klit_Tab},
        {"Початок стовпчиків 1-16", &Start_Stovb_Tab},
        {"Кількість стовпчиків 1-16", &Num_Stovb_Tab},
        {"Ширина стовпчиків", &Rozmir_X_Klit_Tab},
    };
    int y = 20;
    for (const Row& r : rows) {
        QLabel* l = caption(frame, QString::fromUtf8(r.label), 8, y + 3);
        *r.edit = box(frame, 160, y);
        // Label6 is the caption of the column-width box, kept so Tab_Auto_Form_Click can disable
        // it together with the box.
        if (r.edit == &Rozmir_X_Klit_Tab)
            Label6 = l;
        y += kRow;
    }
    Num_Rep_Tab->setText(QStringLiteral("0"));
    // The number box cannot be edited, and slot() reads the element number back from it.
    Num_Rep_Tab->setEnabled(false);
    Num_Stovb_Tab->setMaxLength(3);
    Tab_Auto_Form = new QCheckBox(QStringLiteral("Автоформат"), frame);
    // After nine rows y is 20 + 9 * 22 = 218, so the checkbox sits at 220, just under the last
    // box.
    Tab_Auto_Form->move(8, y + 2);
    Tab_Auto_Form->adjustSize();

    caption(frame, QStringLiteral("Кількість знаків"), 228, 23);
    Parametr_Num_Znak = new QComboBox(frame);
    for (int n = 1; n <= 10; ++n)
        Parametr_Num_Znak->addItem(QString::number(n));
    Parametr_Num_Znak->setGeometry(228, 42, 60, 22);
    caption(frame, QStringLiteral("Вирівнювання"), 228, 73);
    Just = new QComboBox(frame);
    Just->addItems({QStringLiteral("Ліво"), QStringLiteral("Право"), QStringLiteral("Центр")});
    Just->setGeometry(228, 92, 80, 22);
    Font_Text = new QPushButton(QStringLiteral("Шрифт"), frame);
    Font_Text->setGeometry(228, 124, 80, 24);
    Par_Label = new QLabel(QStringLiteral("000"), frame);
    QFont preview(QStringLiteral("Arial Narrow"));
    preview.setPointSizeF(15.75);
    preview.setBold(true);
    Par_Label->setFont(preview);
    Par_Label->setGeometry(228, 158, 130, 34);

    Ok_Parametr = new QPushButton(QStringLiteral("Ok"), this);
    Ok_Parametr->setGeometry(12, 252, 110, 26);
    Delete_Parametr = new QPushButton(QStringLiteral("Видалити"), this);
    Delete_Parametr->setGeometry(138, 252, 110, 26);
    Cancel_Par = new QPushButton(QStringLiteral("Відміна"), this);
    Cancel_Par->setGeometry(264, 252, 110, 26);

    connect(Tab_Auto_Form, &QCheckBox::clicked, this, [this] { Tab_Auto_Form_Click(); });
    connect(Parametr_Num_Znak, &QComboBox::activated, this, [this](int) { Parametr_Num_Znak_Click(); });
    connect(Just, &QComboBox::activated, this, [this](int) { Just_Click(); });
    connect(Font_Text, &QPushButton::clicked, this, [this] { Font_Text_Click(); });
    connect(Ok_Parametr, &QPushButton::clicked, this, [this] { Ok_Parametr_Click(); });
    connect(Delete_Parametr, &QPushButton::clicked, this, [this] { Delete_Parametr_Click(); });
    connect(Cancel_Par, &QPushButton::clicked, this, [this] { Cancel_Par_Click(); });
    bindDialogKeys(*this, *Ok_Parametr, *Cancel_Par);
}

Tablycia::~Tablycia() = default;

void Tablycia::showFor(int i)
{
    Num_Rep_Tab->setText(QString::number(i));
    // Coordinates come only from an existing grid. Otherwise the boxes keep their previous text.
    if (form_ && form_->MSFlexGrid1.exists(i)) {
        const QWidget& grid = form_->MSFlexGrid1(i);
        Coord_X_Rep_Tab->setText(QString::number(grid.x()));
        Coord_Y_Rep_Tab->setText(QString::number(grid.y()));
    }
    // Slot values are loaded only for an index within 0..kTables.
    if (i >= 0 && i <= DesignerTables::kTables) {
        Num_Riad_Tab->setText(QString::number(d_.Rep_Tab_Rows(i)));
        Num_Stovb_Tab->setText(QString::number(d_.Rep_Tab_Cols(i)));
        Start_Riad_Tab->setText(QString::number(d_.Rep_Tab_First_Row(i)));
        Start_Stovb_Tab->setText(QString::number(d_.Rep_Tab_First_Col(i)));
        Rozmir_X_Klit_Tab->setText(QString::number(d_.Rep_Tab_Col_Width(i)));
        Rozmir_Y_Klit_Tab->setText(QString::number(d_.Rep_Tab_Row_Height(i)));
        Tab_Auto_Form->setChecked(d_.Rep_Tab_Auto(i) != 0);
    }
    // Called directly because setChecked does not emit clicked, and the width box has to match the
    // checkbox.
    Tab_Auto_Form_Click();
    open();
}

int Tablycia::slot() const
{
    // Returns -1 when the box does not hold a whole number in 0..kTables.
    return readTypedWhole(Num_Rep_Tab->text(), 0, DesignerTables::kTables).value_or(-1);
}

void Tablycia::Tab_Auto_Form_Click()
{
    const bool manual = !Tab_Auto_Form->isChecked();
    Rozmir_X_Klit_Tab->setEnabled(manual);
    Label6->setEnabled(manual);
}

void Tablycia::Parametr_Num_Znak_Click()
{
    // The preview shows as many eights as the chosen count: index 2 ("3") gives "888".
    Par_Label->setText(QString(Parametr_Num_Znak->currentIndex() + 1, QLatin1Char('8')));
}

void Tablycia::Just_Click()
{
    const int a = Just->currentIndex();
    // Index 0 is left, 1 right and 2 centre, always vertically centred.
    Par_Label->setAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

void Tablycia::Font_Text_Click()
{
    const QFont f = Par_Label->font();
    FontChoice start;
    start.font = paintFontOf(f);
    QPointer<Tablycia> self(this);
    // The answer comes back asynchronously, and a cancel or a closed dialog leaves the preview
    // font unchanged.
    reporter_.askFont(this, start, FontDialogKind::Font, [self](const FontAnswer& a) {
        if (!self || a.cancelled)
            return;
        QFont g(a.choice.font.name);
        // A size of 0 or less keeps the default point size of the new font.
        if (a.choice.font.size > 0)
            g.setPointSizeF(a.choice.font.size);
        g.setBold(a.choice.font.bold);
        g.setItalic(a.choice.font.italic);
        g.setUnderline(a.choice.font.underline);
        g.setStrikeOut(a.choice.font.strikeOut);
        self->Par_Label->setFont(g);
    });
}

void Tablycia::Ok_Parametr_Click()
{
    const std::optional<ReportTableFields> fields = readReportTableBoxes(
        {Coord_X_Rep_Tab->text(), Coord_Y_Rep_Tab->text(), Rozmir_X_Klit_Tab->text(), Rozmir_Y_Klit_Tab->text(),
         Num_Riad_Tab->text(), Num_Stovb_Tab->text(), Start_Riad_Tab->text(), Start_Stovb_Tab->text(),
         Tab_Auto_Form->isChecked()});
    if (!fields) {
        reporter_.showMessage(reportTableMessage(), MsgIcon::Critical);
        return;
    }
    // A result outside 1..kTables is reported as a full table list, and nothing is stored or
    // placed.
    const int k = takeReportTableSlot(d_, slot());
    if (k < 1 || k > DesignerTables::kTables) {
        reporter_.showMessage(reportTableFullMessage());
    } else if (form_) {
        storeReportTable(d_, k, *fields);
        form_->placeTable(k);
        form_->Format_TABLICA_REP(k);
        // The slot is marked used only after its grid has been placed and formatted.
        d_.Rep_Tab_Used(k) = 1;
    }
    if (form_)
        form_->MSFlexGrid1(0).hide();
    leave();
}

void Tablycia::Delete_Parametr_Click()
{
    const int n = slot();
    // A number that cannot be read gives -1, and then nothing is removed or cleared.
    if (n >= 0) {
        if (form_)
            form_->removeMember(ReportKind::Table, n);
        d_.Rep_Tab_Used(n) = 0;
        d_.Rep_Tab_X(n) = 0;
        d_.Rep_Tab_Y(n) = 0;
    }
    if (form_)
        form_->MSFlexGrid1(0).hide();
    leave();
}

void Tablycia::Cancel_Par_Click()
{
    leave();
}

} // namespace tolmar
