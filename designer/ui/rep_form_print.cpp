/*
 * Turns each shown element of the page into a print description and hands the whole page to
 * printReportPage. It also starts a load of the report's values after a yes/no question. Each
 * array is walked from index 1, so the templates at 0 never print. Starting a load sets
 * Rep_Load_State and enables the Zapyr_Per timer. Zapyr_Per_Timer clears that state, stops the
 * timer and reports that there was no answer.
 */
#include "designer/ui/rep_form.h"

// Printing the form and loading its values from the controller.

#include "designer/report_load.h"
#include "designer/report_print.h"
#include "model/designer_tables.h"
#include "model/trend_tables.h"
#include "platform/draw_surface.h"
#include "platform/reporter.h"
#include "platform/painter_target.h"
#include "platform/printer.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <deque>

namespace tolmar {

namespace {

PrintedLabel printedLabel(const QLabel& e)
{
    PrintedLabel p;
    p.left = e.x();
    p.top = e.y();
    p.font = paintFontOf(e.font());
    p.colour = bgrFromColour(e.palette().color(QPalette::WindowText));
    p.caption = e.text();
    // Line breaks become CR LF in the printed caption.
    p.caption.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return p;
}

PrintedTable printedTable(const Grid& g)
{
    PrintedTable t;
    t.font = paintFontOf(g.font());
    // Widths are taken for every column, including column 0.
    for (int c = 0; c < g.cols(); ++c)
        t.colWidths.push_back(g.colWidth(c));
    for (int r = 0; r < g.rows(); ++r) {
        auto& row = t.cells.emplace_back();
        for (int c = 0; c < g.cols(); ++c)
            row.push_back(g.text(r, c));
    }
    return t;
}

// Members 1.. of an array that the page shows, described for printing. A member left
// hidden (a picture whose file did not load) prints nothing.
template <class T, class Element, class Describe>
void describe(const ControlArray<T>& array, std::map<int, Element>& out, Describe describe)
{
    for (int i : array.indexes())
        if (i >= 1 && !array(i).isHidden())
            out.emplace(i, describe(array(i)));
}

} // namespace

void Rep_form::printPage(PrintTarget& target)
{
    ReportPageElements page;
    // A deque keeps each emplaced image at a fixed address, so the pointers stored in
    // page.pictures stay valid while more images are added, and until printReportPage returns.
    std::deque<QImage> images; // alive while printing
    describe(Rep_parametr, page.parameters, printedLabel);
    describe(Image_Rep, page.pictures, [&](const Image& e) {
        return PrintedPicture{e.x(), e.y(), &images.emplace_back(e.picture().toImage())};
    });
    describe(Label1, page.texts, printedLabel);
    describe(Line_1, page.lines, [](const QLabel& e) {
        return PrintedLine{e.x(), e.y(), e.width(), e.height(),
                           bgrFromColour(e.palette().color(QPalette::Window))};
    });
    if (!Grafik_Rep->isHidden())
        page.graph = PrintedPicture{Grafik_Rep->x(), Grafik_Rep->y(), &Grafik_Rep->image()};
    page.stamp = printedLabel(*Data_Time);
    describe(MSFlexGrid1, page.tables, printedTable);
    printReportPage(target, d_, page, reporter_);
}

void Rep_form::mnuPrint_REP_Click()
{
    Printer printer(windowTitle(), reporter_);
    printPage(printer);
}

void Rep_form::MnuRepLoadZ7_Click()
{
    QPointer<Rep_form> self(this);
    reporter_.askQuestion({QStringLiteral("Завантажити ЗВІТ з Z7?"), QuestionKind::YesNo, MsgIcon::Question, QString()},
                [self](Answer answer) {
                    if (!self)
                        return;
                    Rep_form& f = *self;
                    // Any answer other than Yes hides the progress bar and starts nothing.
                    if (answer != Answer::Yes) {
                        f.ProgressBar_REP_FORM->hide();
                        return;
                    }
                    const bool loadable = noteLoadableElements(f.d_);
                    // The progress bar is reset and shown only when Rep_Load_No_Tab is 0.
                    if (f.d_.Rep_Load_No_Tab == 0) {
                        f.ProgressBar_REP_FORM->setValue(0);
                        f.ProgressBar_REP_FORM->show();
                    }
                    // When nothing is loadable, a message is shown and the load state and timer
                    // are left alone.
                    if (!loadable) {
                        f.reporter_.showMessage(QStringLiteral("Не встановлені елементи!"), MsgIcon::Information);
                        return;
                    }
                    // The stamp takes the current time as the load starts.
                    f.trends_.Rep_Load_State = 1;
                    f.Data_Time->setText(f.links_.now().toString(QStringLiteral("dd.MM.yy hh:mm")));
                    f.Data_Time->adjustSize();
                    f.Zapyr_Per.setEnabled(true);
                });
}

void Rep_form::Zapyr_Per_Timer()
{
    trends_.Rep_Load_State = 0;
    Zapyr_Per.setEnabled(false);
    reporter_.showMessage(QStringLiteral("Z7 не відповідає!"), MsgIcon::Information);
}

} // namespace tolmar
