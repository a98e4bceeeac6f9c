/*
 * Dialog for the report graph, with two coordinate boxes, a group list and a page list. showFor
 * fills them from the graph widget and the designer tables. Ok checks that both coordinates fit in
 * 16 bits, then writes the place, group and page and moves the widget. Delete unplaces and hides
 * the graph. Every button ends with leave().
 */
#include "designer/ui/rep_grafik.h"

#include "designer/ui/rep_form.h"
#include "model/designer_tables.h"
#include "model/number_text.h"
#include "platform/dialog_keys.h"
#include "platform/draw_surface.h"
#include "platform/reporter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>

namespace tolmar {

namespace {

// Outer size 5475 x 2475 twips less the border and the caption.
constexpr int kWidth = 365 - 6;
constexpr int kHeight = 165 - 29;

} // namespace

Rep_Grafik::Rep_Grafik(DesignerTables& designer, Rep_form& form, Reporter& reporter)
    : DesignerDialog(QString::fromLatin1(Name), QStringLiteral("Звіт графік"), form, {kWidth, kHeight}), d_(designer),
      reporter_(reporter)
{
    caption(this, QStringLiteral("Координата Х"), 12, 18);
    // Both coordinate boxes start at 1 until showFor fills them from the graph.
    Coord_X_Grafik_Text = new QLineEdit(QStringLiteral("1"), this);
    Coord_X_Grafik_Text->setGeometry(104, 14, 64, 22);
    caption(this, QStringLiteral("Координата Y"), 12, 50);
    Coord_Y_Grafik_Text = new QLineEdit(QStringLiteral("1"), this);
    Coord_Y_Grafik_Text->setGeometry(104, 46, 64, 22);

    caption(this, QStringLiteral("Група графіків"), 184, 18);
    Grafik_Grup = new QComboBox(this);
    // The list index is the group number, shown one higher: index 0 shows "1".
    for (int g = 1; g <= 8; ++g)
        Grafik_Grup->addItem(QString::number(g));
    Grafik_Grup->setGeometry(286, 14, 62, 22);
    caption(this, QStringLiteral("Сторінка"), 184, 50);
    Grafik_Sheet_rep = new QComboBox(this);
    Grafik_Sheet_rep->addItem(QStringLiteral("Поточна"));
    for (int p = 1; p <= 99; ++p)
        Grafik_Sheet_rep->addItem(QString::number(p));
    // Starts on index 1, but showFor sets the index from Rep_Graf_Page before the dialog opens.
    Grafik_Sheet_rep->setCurrentIndex(1);
    Grafik_Sheet_rep->setGeometry(266, 46, 82, 22);

    Ok_Grafik = new QPushButton(QStringLiteral("Ok"), this);
    Ok_Grafik->setGeometry(12, 96, 100, 26);
    Delete_Grafik = new QPushButton(QStringLiteral("Видалити"), this);
    Delete_Grafik->setGeometry(130, 96, 100, 26);
    Cancel_Grafik = new QPushButton(QStringLiteral("Відміна"), this);
    Cancel_Grafik->setGeometry(248, 96, 100, 26);

    // activated fires only on a user choice and not on setCurrentIndex, so showFor calls
    // Grafik_Grup_Click itself.
    connect(Grafik_Grup, &QComboBox::activated, this, [this](int) { Grafik_Grup_Click(); });
    connect(Ok_Grafik, &QPushButton::clicked, this, [this] { Ok_Grafik_Click(); });
    connect(Delete_Grafik, &QPushButton::clicked, this, [this] { Delete_Grafik_Click(); });
    connect(Cancel_Grafik, &QPushButton::clicked, this, [this] { Cancel_Grafik_Click(); });
    bindDialogKeys(*this, *Ok_Grafik, *Cancel_Grafik);
}

Rep_Grafik::~Rep_Grafik() = default;

void Rep_Grafik::showFor()
{
    // With no form or no graph widget, the coordinate boxes keep their previous text.
    const QWidget* graph = form_ ? form_->Grafik_Rep : nullptr;
    if (graph) {
        Coord_X_Grafik_Text->setText(QString::number(graph->x()));
        Coord_Y_Grafik_Text->setText(QString::number(graph->y()));
    }
    // A group or page outside the lists shows the first entry.
    const int group = d_.Rep_Graf_Group;
    Grafik_Grup->setCurrentIndex(group >= 0 && group < Grafik_Grup->count() ? group : 0);
    // The clamped index is written back to the tables, so a stored group of 12 becomes 0.
    Grafik_Grup_Click();
    const int page = d_.Rep_Graf_Page;
    Grafik_Sheet_rep->setCurrentIndex(page >= 0 && page < Grafik_Sheet_rep->count() ? page : 0);
    open();
}

void Rep_Grafik::Grafik_Grup_Click()
{
    // The list index is stored as the group, so choosing "3" stores 2.
    d_.Rep_Graf_Group = static_cast<int16_t>(std::abs(Grafik_Grup->currentIndex()));
}

void Rep_Grafik::Ok_Grafik_Click()
{
    // readTypedWhole gives an empty result outside -32768..32767, so "40000" is refused.
    const auto x = readTypedWhole(Coord_X_Grafik_Text->text(), -32768, 32767);
    const auto y = readTypedWhole(Coord_Y_Grafik_Text->text(), -32768, 32767);
    if (!x || !y) {
        reporter_.showMessage(QStringLiteral("Число поза межами!"), MsgIcon::Exclamation);
        return;
    }
    // Nothing is written or moved unless both coordinates parsed.
    d_.Rep_Graf_Placed = 1;
    d_.Rep_Graf_X = static_cast<int16_t>(*x);
    d_.Rep_Graf_Y = static_cast<int16_t>(*y);
    if (form_)
        form_->Grafik_Rep->move(*x, *y);
    d_.Rep_Graf_Group = static_cast<int16_t>(std::abs(Grafik_Grup->currentIndex()));
    // Index 0, the first page entry, is stored as 0.
    d_.Rep_Graf_Page = static_cast<int16_t>(std::abs(Grafik_Sheet_rep->currentIndex()));
    leave();
}

void Rep_Grafik::Delete_Grafik_Click()
{
    d_.Rep_Graf_Placed = 0;
    // The coordinates are zeroed with the flag, so a save keeps no place for an unplaced graph.
    d_.Rep_Graf_X = 0;
    d_.Rep_Graf_Y = 0;
    if (form_)
        form_->Grafik_Rep->hide();
    leave();
}

void Rep_Grafik::Cancel_Grafik_Click()
{
    leave();
}

} // namespace tolmar
