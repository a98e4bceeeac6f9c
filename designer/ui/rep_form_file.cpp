/*
 * Saves the designer tables, the stamp caption and the trend settings to a .ref file, and rebuilds
 * the whole page from such a file. Both menu handlers ask for a file name asynchronously. Each
 * callback is guarded by a QPointer, so an answer that arrives after the form is gone does
 * nothing. readForm passes the loaded ReportForm to applyForm. applyForm removes every placed
 * element, swaps in the staged tables and places each used slot again, then redraws the graph and
 * refills the tables. A successful save or load locks the form against dragging.
 */
#include "designer/ui/rep_form.h"

// Saving and opening the report form file.

#include "designer/report_form_file.h"
#include "model/designer_tables.h"
#include "model/project_tables.h"
#include "model/trend_tables.h"
#include "platform/draw_surface.h"
#include "platform/file_dialog.h"
#include "platform/picture_file.h"
#include "platform/reporter.h"
#include "trends/trend_chart.h"

#include <QLabel>
#include <QPixmap>

namespace tolmar {

namespace {

const QString kFormFilter = QStringLiteral("Form report file|*.ref");

} // namespace

void Rep_form::nmu_save_rep_Click()
{
    QPointer<Rep_form> self(this);
    reporter_.askSaveFile(this, {kFormFilter, CancelMode::EmptyName, {}}, links_.project.Project_Name,
                          [self](const OpenFileResult& r) {
                              // An empty file name writes nothing.
                              if (self && !r.fileName.isEmpty())
                                  self->writeForm(r.fileName);
                          });
}

void Rep_form::writeForm(const QString& path)
{
    // When the save fails, the outcome is reported and neither the folder nor the lock changes.
    const FileOutcome r = saveReportForm(path, d_, Data_Time->text(), trends_, links_.blocks);
    if (!r.ok) {
        reportFileOutcome(reporter_, r);
        return;
    }
    enterFolderOf(path);
    setLocked(true);
}

void Rep_form::mnu_open_Click()
{
    QPointer<Rep_form> self(this);
    // A cancel changes nothing; an empty name only puts the lock on.
    reporter_.askOpenFile(this, {kFormFilter, CancelMode::Failure, {}}, [self](const OpenFileResult& r) {
        if (!self || r.failed)
            return;
        if (r.fileName.isEmpty())
            self->setLocked(true);
        else
            self->readForm(r.fileName);
    });
}

void Rep_form::readForm(const QString& path)
{
    // An empty r.form means the load failed: the outcome is reported and the current page is left
    // untouched.
    const ReportFormRead r = loadReportForm(path, d_, links_.blocks);
    if (!r.form) {
        reportFileOutcome(reporter_, r);
        return;
    }
    applyForm(*r.form);
}

void Rep_form::applyForm(const ReportForm& form)
{
    const DesignerTables& staged = form.tables;

    // The page as it was goes.
    for (ReportKind kind : {ReportKind::Parameter, ReportKind::Text, ReportKind::Line, ReportKind::Picture,
                             ReportKind::Table})
        for (int i = 0; i <= lastSlot(kind); ++i)
            if (usedFlag(d_, kind, i) == 1)
                removeMember(kind, i);
    // The graph widget is only hidden, not removed, so showGraphFrame can show it again.
    if (d_.Rep_Graf_Placed == 1)
        Grafik_Rep->hide();
    // The stamp is unplaced here, and the staged tables decide further down whether it comes back.
    d_.Rep_Time_Placed = 0;
    Data_Time->hide();

    // Every slot; the table values follow with the tables, below.
    const auto values = d_.Tab_Data;
    d_ = staged;
    d_.Tab_Data = values;
    // Each loop runs from 0 up to and including the kind's count, so slot 0 is placed too if it is
    // marked used.
    for (int i = 0; i <= DesignerTables::kParameters; ++i)
        if (d_.Rep_Parametr_Used(i) == 1)
            placeParameter(i);
    for (int i = 0; i <= DesignerTables::kTexts; ++i)
        if (d_.Rep_Text_Used(i) == 1)
            placeText(i);
    for (int i = 0; i <= DesignerTables::kLines; ++i)
        if (d_.Rep_Line_Used(i) == 1)
            placeLine(i);

    if (d_.Rep_Graf_Placed == 1) {
        showGraphFrame();
        Grafik_Rep->move(d_.Rep_Graf_X, d_.Rep_Graf_Y);
    }
    // storeTrendRecord runs before redrawGraph, so the redraw uses the loaded trend settings.
    trends_.GRAFIK_Online = 0;
    storeTrendRecord(form.trend, trends_, links_.blocks);
    redrawGraph();

    for (int i = 0; i <= DesignerTables::kPictures; ++i) {
        if (d_.Rep_Image_Used(i) != 1)
            continue;
        const QString path = reportPicturePath(d_.Rep_Image_Name(i));
        // No more of a picture is kept than the page shows; one too large to read is one
        // that cannot be loaded.
        const QImage picture = path.isEmpty() ? QImage() : readPictureFile(path, PAGE->size()).image;
        // A null image, whether from an empty path or a failed read, takes the else branch.
        if (!picture.isNull()) {
            placePicture(i).setPicture(QPixmap::fromImage(picture));
        } else {
            // Created (on the page, as a copy of the template), hidden and unmoved; the
            // slot stays in use.
            if (!Image_Rep.exists(i))
                Image_Rep.create(i);
            Image_Rep(i).hide();
        }
    }

    // The caption is set even when the stamp stays hidden, so a later save writes the loaded text,
    // because writeForm reads it from Data_Time.
    Data_Time->setText(form.stampCaption);
    Data_Time->adjustSize();
    if (d_.Rep_Time_Placed == 1) {
        Data_Time->move(d_.Rep_Time_X, d_.Rep_Time_Y);
        Data_Time->show();
    }

    for (int i = 0; i <= DesignerTables::kTables; ++i)
        if (d_.Rep_Tab_Used(i) == 1) {
            placeTable(i);
            Format_TABLICA_REP(i);
        }
    // The staged table values go in only after every grid has been placed and formatted, and
    // Fill_TABLICA_REP then writes them into the grids.
    d_.Tab_Data = staged.Tab_Data;
    Fill_TABLICA_REP();
    // Loading locks the page, just as a successful save does.
    setLocked(true);
}

void Rep_form::redrawGraph()
{
    // The graph surface is cleared first, and the time labels are drawn whether or not a chart is
    // linked.
    Grafik_Rep->cls();
    if (links_.trendChart) {
        struct ToReport {
            TrendTables& t;
            // GRAFIK_To_Rep is 1 only while the two chart calls run. The destructor resets it to 0
            // even if one of those calls throws.
            explicit ToReport(TrendTables& trends) : t(trends) { t.GRAFIK_To_Rep = 1; }
            ~ToReport() { t.GRAFIK_To_Rep = 0; }
        } target(trends_);
        TrendChart& chart = links_.trendChart();
        chart.GRAFIK_NEW();
        chart.DRAW_GRAFIK_1_4();
    }
    drawTrendTimeLabels(Grafik_Rep->paintTarget(), trends_.GRAFIK_Time_Str);
    Grafik_Rep->setCursor(Qt::ArrowCursor);
}

} // namespace tolmar
