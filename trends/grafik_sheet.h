#pragma once
#include "link/controller_link.h"
#include "model/block_model.h"
#include "model/project_tables.h"
#include "model/run_state.h"
#include "model/trend_tables.h"
#include "platform/reporter.h"
#include "platform/timer.h"
#include "platform/window_registry.h"
#include "trends/trend_chart.h"
#include "trends/trend_download.h"
#include "trends/trend_navigation.h"

#include <QPointer>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace tolmar {

class DrawSurface;

// What the trend window works on and the windows it reaches, handed in by whoever builds it.
struct TrendWindowLinks {
    TrendTables& trends;
    BlockModel& blocks;
    const RunState& run;          // Project_Loaded
    ControllerLink& link;         // Num_COM; the channel of the page download
    const ProjectTables& project; // Screens_Max: how a downloaded page is encoded
    QWidget* mainWindow = nullptr; // enabled again when the trend window unloads
    // The report form's graph and its progress bar; asking for either loads the report
    // form, hidden, when it is not loaded.
    std::function<DrawSurface&()> reportGraph;
    std::function<QProgressBar&()> reportProgressBar;
    // Show the go-to dialog and the date search (loading them when needed).
    std::function<Form&(QWidget& opener)> showGo;
    std::function<Form&(QWidget& opener)> showFind;
};

// The trend window "Графік": the chart of one trend page on its client area, the archive,
// group and page buttons, the poll interval box, the monitor line and the progress bar.
class GRAFIK_sheet : public Form, private TrendChartWindow {
    Q_OBJECT

public:
    static constexpr const char* Name = "GRAFIK_sheet";
    GRAFIK_sheet(const TrendWindowLinks& links, Reporter& reporter);
    ~GRAFIK_sheet() override;

    // The trend page file: asks for a file ("file|*.grf") and shows the page it holds.
    void LOAD_Click();
    // Asks where to save the shown page, proposing a name from its title and time.
    void SAVE_Click();
    // Filled by the printout and the Excel export.
    void PRINT_ON();
    void EXCEL_Click();

    // The page request: packet 1 asked for, the progress timer on and the bar shown, and
    // the download of the page started afresh. The chart, and the page and group that
    // title, save, print, export and the arrows go by, stay those of the page on show
    // until the download brings the requested one.
    void requestPage(const TrendRequest& page);
    // The download after a date search: as the page request, but the page number comes
    // from the downloaded image.
    void downloadFoundPage();
    TrendDownload& download() { return *download_; }
    // Navigation; each ends with the page request.
    void Command_Tekus_Click();
    void Grafik_DEC_Click();
    void Grafik_INC_Click();
    void Image2_Click();
    void Image3_Click();
    // Opens the go-to dialog, or the date search, over this window (disabled meanwhile).
    void Grafik_GO_Click();
    void Image4_Click();
    void Check1_Click();
    // A project has just been opened: the page and group frames are enabled, unless a
    // download is running.
    void projectOpened();

    // The chart on this window (or on the report graph while that is the target).
    TrendChart& chart();
    DrawSurface& surface() const { return *surface_; }

    // Controls, named as designed.
    QLineEdit* Text1 = nullptr;       // poll interval of the download, ms
    QLabel* Label1 = nullptr;
    QCheckBox* Check1 = nullptr;      // "Монітор"
    QLineEdit* tekst = nullptr;       // monitor line
    QGroupBox* Frame1 = nullptr;      // "Сторінка"
    QGroupBox* Frame2 = nullptr;      // "Група"
    QGroupBox* Frame3 = nullptr;      // "Архів"
    QToolButton* PRINT_ON_Button = nullptr;
    QToolButton* EXCEL = nullptr;
    QToolButton* LOAD = nullptr;
    QToolButton* SAVE = nullptr;
    QToolButton* Image2 = nullptr;
    QToolButton* Image3 = nullptr;
    QToolButton* Grafik_DEC = nullptr;
    QToolButton* Grafik_INC = nullptr;
    QPushButton* Command_Tekus = nullptr;
    QToolButton* Grafik_GO = nullptr;
    QToolButton* Image4 = nullptr;
    QLabel* Skal_GRAF_label = nullptr;
    QProgressBar* ProgressBar_GRAFIK = nullptr; // packets, hidden until a request

    Timer Timer_PUSK_Timer_05{nullptr, 1000, true};
    Timer Timer_ProgressBar_GRAFIK{nullptr, 60, false};
    Timer Timer_Opros_GRAFIK{nullptr, 150, false};

    // One step of the page download.
    void Timer_Opros_GRAFIK_Timer();
    void Timer_ProgressBar_GRAFIK_Timer();
    void Timer_PUSK_Timer_05_Timer();

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void removeScaleBorder() override;
    void resizeForChart() override;
    void buildControls();
    void navigate(TrendStep step);
    void readPageFile(const QString& path);
    void writePageFile(const QString& path);
    void setFramesEnabled(bool on);
    void setClientSize(int outerWidth, int outerHeight);

    TrendWindowLinks links_;
    Reporter& reporter_;
    DrawSurface* surface_ = nullptr;
    std::unique_ptr<TrendChart> chart_;
    class ReportTarget;
    std::unique_ptr<ReportTarget> report_;
    class DownloadView;
    std::unique_ptr<DownloadView> downloadView_;
    std::unique_ptr<LinkTrendExchange> exchange_;
    std::unique_ptr<TrendDownload> download_;
};

} // namespace tolmar
