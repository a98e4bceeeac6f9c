/*
 * Shows, edits and removes the report graph frame, the table grids and the date/time stamp.
 * Placing an element writes its flag and coordinates into the designer tables, so a save keeps
 * them. A double click opens a freshly made dialog for the element. Format_TABLICA_REP sizes one
 * grid from its slot's layout. Fill_TABLICA_REP then writes every cell the tables hold, and stops
 * at the first cell that does not fit its grid, reporting it and clearing REPORT_Request.
 */
#include "designer/report_graph.h"
#include "designer/report_tables.h"
#include "designer/ui/rep_form.h"
#include "designer/ui/rep_grafik.h"
#include "designer/ui/tablycia.h"
#include "model/numeric.h"
#include "model/project_tables.h"
#include "platform/draw_surface.h"
#include "platform/reporter.h"

#include <QLabel>

// The graph frame, the report tables and the date/time stamp.

namespace tolmar {

namespace {

// A dialog of the designer, made afresh for every opening and unloaded with it.
template <class D>
D* designerDialog(const WindowOpener<D>& opener)
{
    // Returns null when no dialog of the kind is wired, and the callers then open nothing.
    return opener ? &opener.fresh() : nullptr;
}

void showTableMessage(Reporter& reporter)
{
    reporter.showMessage(reportTableMessage(), MsgIcon::Critical);
}

} // namespace

void Rep_form::showGraphFrame()
{
    Grafik_Rep->cls();
    Grafik_Rep->move(10, belowVisibleTop());
    Grafik_Rep->show();
    drawReportGraphFrame(Grafik_Rep->paintTarget(), trends_, links_.blocks);
    // The graph is marked placed here, but its x and y are written by the caller, by a drag or by
    // the dialog.
    d_.Rep_Graf_Placed = 1;
    setLocked(false);
}

void Rep_form::mnu_Grafik_Click()
{
    showGraphFrame();
    // Saved without a drag, the graph comes back where it shows now.
    d_.Rep_Graf_X = static_cast<int16_t>(Grafik_Rep->x());
    d_.Rep_Graf_Y = static_cast<int16_t>(Grafik_Rep->y());
}

void Rep_form::Grafik_Rep_DblClick()
{
    // The graph is marked placed before the dialog opens, so the flag is set even when no dialog
    // is wired.
    d_.Rep_Graf_Placed = 1;
    if (auto* dialog = designerDialog(links_.dialogs.repGrafik))
        dialog->showFor();
}

void Rep_form::mnu_Tablycia_Click()
{
    // At the top of the page itself, not of its visible part.
    showTemplate(MSFlexGrid1(0), 10);
}

void Rep_form::MSFlexGrid1_DblClick(int index)
{
    if (auto* dialog = designerDialog(links_.dialogs.tablycia))
        dialog->showFor(index);
}

void Rep_form::Format_TABLICA_REP(int n)
{
    const ReportTableLayout layout = reportTableLayout(d_, links_.project, n);
    // A bad size or a missing grid is reported, and the grid is left unchanged.
    if (!layout.sizeOk || !MSFlexGrid1.exists(n)) {
        showTableMessage(reporter_);
        return;
    }
    Grid& g = MSFlexGrid1(n);
    g.setRows(layout.rows);
    g.setCols(layout.cols);
    // Columns from 1 onward get a width of 10 before the format string is applied, while column 0
    // keeps its own width.
    for (int c = 1; c < layout.cols; ++c)
        g.setColWidth(c, 10);
    // Without a format string, the grid keeps its new row count, column count and narrow widths,
    // and is not resized.
    if (!layout.format) {
        showTableMessage(reporter_);
        return;
    }
    g.setFormatString(*layout.format);
    if (layout.fixedWidths)
        for (int c = 1; c < layout.cols; ++c)
            g.setColWidth(c, layout.colWidth);
    // Every data row takes the height of the header row 0.
    const int height = g.rowHeight(0);
    for (int r = 1; r < g.rows(); ++r)
        g.setRowHeight(r, height);
    // The width is the total width divided by 15, rounded half to even, plus a 5 px margin, and
    // the height is worked out the same way. For example, a total width of 3000 gives 5 + 200 =
    // 205.
    g.resize(5 + static_cast<int>(roundHalfEven(g.totalWidth() / 15.0)),
             5 + static_cast<int>(roundHalfEven(g.totalHeight() / 15.0)));
}

void Rep_form::Fill_TABLICA_REP()
{
    const ReportTableFill fill = reportTableFill(d_);
    bool failed = fill.failed;
    for (const ReportTableCell& c : fill.cells) {
        // A grid smaller than its slot says stops the fill like a bad record.
        if (!MSFlexGrid1.exists(c.table) || c.row >= MSFlexGrid1(c.table).rows() ||
            c.col >= MSFlexGrid1(c.table).cols()) {
            failed = true;
            break;
        }
        Grid& g = MSFlexGrid1(c.table);
        // Column 0 keeps the grid's own alignment. All other cells are left-aligned and vertically
        // centred.
        if (c.col > 0)
            g.setAlignment(c.row, c.col, Qt::AlignLeft | Qt::AlignVCenter);
        g.setText(c.row, c.col, c.text);
    }
    // This branch is also taken when reportTableFill itself failed, even if no cell was written.
    if (failed) {
        showTableMessage(reporter_);
        links_.project.REPORT_Request = 0;
    }
}

void Rep_form::mnuTime_Click()
{
    const int x = 40;
    const int y = belowVisibleTop();
    Data_Time->move(x, y);
    // The caption shows the current time. A load from file replaces it with the saved caption.
    Data_Time->setText(links_.now().toString(QStringLiteral("dd.MM.yy hh:mm")));
    Data_Time->adjustSize();
    Data_Time->show();
    // The flag and position are recorded so that a save brings the stamp back at this place.
    d_.Rep_Time_Placed = 1;
    d_.Rep_Time_X = x;
    d_.Rep_Time_Y = y;
    setLocked(false);
}

void Rep_form::Data_Time_DblClick()
{
    QPointer<Rep_form> self(this);
    // Only a Yes answer unplaces and hides the stamp. Any other answer, or a form that is already
    // gone, changes nothing.
    reporter_.askQuestion({QStringLiteral("Видалити Дата/Час?"), QuestionKind::YesNo, MsgIcon::Question, QString()},
                [self](Answer a) {
                    if (!self || a != Answer::Yes)
                        return;
                    self->d_.Rep_Time_Placed = 0;
                    self->Data_Time->hide();
                });
}

} // namespace tolmar
