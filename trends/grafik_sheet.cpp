/*
 * Shows trend pages in a report window: builds its controls on a white drawing surface, hands page
 * drawing to a TrendChart, and hands page fetching to a TrendDownload that talks through a
 * LinkTrendExchange. Each page and group button turns a TrendStep into a TrendRequest and passes
 * it to requestPage, which starts the progress timer and asks the download for that page. The
 * download drives the window back through DownloadView, which enables frames, sets the busy
 * pointer, shows progress, runs the poll timer and starts the one-shot timer. Three timers feed
 * the download's tick and settle and mirror the packet count on two progress bars. Load and save
 * use asynchronous reporter dialogs whose callbacks are guarded by QPointer.
 */
#include "trends/grafik_sheet.h"

#include "platform/draw_surface.h"
#include "platform/file_dialog.h"
#include "platform/frame_parts.h"
#include "platform/pictures.h"
#include "platform/reporter.h"
#include "platform/window_frame.h"
#include "trends/trend_export.h"
#include "trends/trend_navigation.h"
#include "trends/trend_page.h"
#include "trends/trend_print_job.h"
#include "trends/trend_record.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace tolmar {

namespace {

// Outer sizes in pixels: as designed, and once the chart is drawn.
constexpr QSize kDesignSize(964, 579);
// resizeForChart switches the window to this outer size; the constructor uses kDesignSize.
constexpr QSize kChartSize(810, 600);
// A fixed single border and the caption take this much of the outer size.
constexpr int kBorderWidth = 6;
// Worked example: kDesignSize 964×579 gives a client area of 958×550 once setClientSize subtracts
// these.
constexpr int kCaptionHeight = 29;

// kBarEnd is the window's own bar maximum. When that bar reaches kPacketsDone,
// Timer_ProgressBar_GRAFIK_Timer resets both bars and stops itself.
constexpr int kBarEnd = 34;
constexpr int kPacketsDone = 33;

// Shared by LOAD_Click and SAVE_Click, so both dialogs offer only .grf files.
const QString kFilter = QStringLiteral("file|*.grf");

QFont designFont(const QString& family, qreal points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Clamps to the bar's own range, so it works for either bar. With range 0..34, a packet of 40
// shows 34 and −1 shows 0.
void showPacket(QProgressBar& bar, int packet)
{
    bar.setValue(qBound(bar.minimum(), packet, bar.maximum()));
}

// The Y scale's click area: transparent, so the scale drawn beneath shows through.
class ScaleLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Stays empty until buildControls sets it; until then presses do nothing.
    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // Only the left button counts; other buttons and presses before clicked is set are
        // ignored.
        if (e->button() == Qt::LeftButton && clicked)
            clicked();
    }
};

} // namespace

// The report form's graph as a paint target; the form is loaded at the first use.
class GRAFIK_sheet::ReportTarget : public PaintTarget {
public:
    // The function is stored rather than its result, so the report form's graph is looked up again
    // on every call.
    explicit ReportTarget(std::function<DrawSurface&()> graph) : graph_(std::move(graph)) {}

    void setFont(const PaintFont& f) override { t().setFont(f); }
    PaintFont font() const override { return t().font(); }
    void setTextColour(std::uint32_t bgr) override { t().setTextColour(bgr); }
    std::uint32_t textColour() const override { return t().textColour(); }
    void setLineWidth(int w) override { t().setLineWidth(w); }
    int lineWidth() const override { return t().lineWidth(); }
    void setLineStyle(LineStyle s) override { t().setLineStyle(s); }
    LineStyle lineStyle() const override { return t().lineStyle(); }
    void text(int x, int y, const QString& s) override { t().text(x, y, s); }
    void line(int x1, int y1, int x2, int y2, std::uint32_t bgr) override { t().line(x1, y1, x2, y2, bgr); }
    void box(int x1, int y1, int x2, int y2, std::uint32_t bgr, bool filled) override
    {
        t().box(x1, y1, x2, y2, bgr, filled);
    }
    void clear() override { t().clear(); }
    int textWidth(const QString& s) const override { return t().textWidth(s); }
    int textHeight(const QString& s) const override { return t().textHeight(s); }
    void picture(int x, int y, const QImage& image) override { t().picture(x, y, image); }

private:
    // Every forwarding method goes through here, so each paint call resolves graph_ anew.
    PaintTarget& t() const { return graph_().paintTarget(); }
    std::function<DrawSurface&()> graph_;
};

// What the page download does to this window.
class GRAFIK_sheet::DownloadView : public TrendDownloadWindow {
public:
    explicit DownloadView(GRAFIK_sheet& w) : w_(w) {}

    void enableFrames(bool on) override
    {
        // Covers all three frames, Frame3 (archive) included. setFramesEnabled only touches Frame1
        // and Frame2.
        for (QGroupBox* f : {w_.Frame1, w_.Frame2, w_.Frame3})
            f->setEnabled(on);
    }
    // The window's own pointer: the hourglass while a download runs, the default after.
    void setBusy(bool on) override { w_.surface_->setCursor(on ? Qt::WaitCursor : Qt::ArrowCursor); }
    void showProgress(int value) override
    {
        w_.ProgressBar_GRAFIK->setVisible(true);
        showPacket(*w_.ProgressBar_GRAFIK, value);
    }
    // With hideReportBar the report form's bar disappears. Otherwise that bar is reset to 0 and
    // keeps its visibility; the window's own bar is hidden either way.
    void endProgress(bool hideReportBar) override
    {
        w_.ProgressBar_GRAFIK->hide();
        QProgressBar& formBar = w_.links_.reportProgressBar();
        if (hideReportBar)
            formBar.hide();
        else
            showPacket(formBar, 0);
    }
    void setPollTimer(bool on) override { w_.Timer_Opros_GRAFIK.setEnabled(on); }
    void setPollInterval(int ms) override { w_.Timer_Opros_GRAFIK.setInterval(ms); }
    void startOneShot() override { w_.Timer_PUSK_Timer_05.setEnabled(true); }
    QString pollText() const override { return w_.Text1->text(); }
    void setPollText(const QString& text) override { w_.Text1->setText(text); }
    void setMonitorText(const QString& text) override { w_.tekst->setText(text); }
    void clearSurface() override { w_.surface_->cls(); }
    PaintTarget& labelSurface() override
    {
        // Labels go to the surface that trendChartSurface picks from the trend tables, either this
        // window's surface or the report form's graph.
        return trendChartSurface(w_.links_.trends, w_.surface_->paintTarget(), *w_.report_);
    }
    // Pens are drawn by the shared chart, on the same target it was built with.
    void drawPens() override { w_.chart().DRAW_GRAFIK_1_4(); }

private:
    GRAFIK_sheet& w_;
};

// report_ is created in the initializer list because chart_ is later given *report_.
GRAFIK_sheet::GRAFIK_sheet(const TrendWindowLinks& links, Reporter& reporter)
    : Form(Name, QStringLiteral("Графік")), links_(links), reporter_(reporter),
      report_(std::make_unique<ReportTarget>(links.reportGraph))
{
    setFont(designFont(QStringLiteral("Arial"), 9.75));
    setTitleAndCloseFrame(*this);
    surface_ = new DrawSurface(this);
    surface_->setBackColor(Qt::white);
    // The window starts with the wait cursor. LOAD_Click's callback and
    // DownloadView::setBusy(false) set the arrow back.
    surface_->setCursor(Qt::WaitCursor);
    // Gives a client area of 958×550 and sizes the surface to match.
    setClientSize(kDesignSize.width(), kDesignSize.height());
    buildControls();
    // Order matters: chart_ needs surface_ and report_, and download_ needs exchange_ and
    // downloadView_. All of them must exist before any handler can fire.
    chart_ = std::make_unique<TrendChart>(links_.trends, links_.blocks, surface_->paintTarget(), *report_,
                                          static_cast<TrendChartWindow*>(this));
    downloadView_ = std::make_unique<DownloadView>(*this);
    exchange_ = std::make_unique<LinkTrendExchange>(links_.link);
    download_ = std::make_unique<TrendDownload>(links_.trends, *exchange_, *downloadView_, links_.project.Screens_Max,
                                                reporter_);

    // The handlers below capture this, so each timer calls back into this window.
    for (Timer* t : {&Timer_PUSK_Timer_05, &Timer_ProgressBar_GRAFIK, &Timer_Opros_GRAFIK})
        t->setParent(this);
    Timer_PUSK_Timer_05.setHandler([this] { Timer_PUSK_Timer_05_Timer(); });
    Timer_ProgressBar_GRAFIK.setHandler([this] { Timer_ProgressBar_GRAFIK_Timer(); });
    Timer_Opros_GRAFIK.setHandler([this] { Timer_Opros_GRAFIK_Timer(); });
}

GRAFIK_sheet::~GRAFIK_sheet() = default;

void GRAFIK_sheet::buildControls()
{
    QWidget* s = surface_;
    // Default poll text is 200; formLoad replaces it with 100 unless Num_COM is 9.
    Text1 = new QLineEdit(QStringLiteral("200"), s);
    Text1->setGeometry(682, 516, 43, 24);
    Label1 = new QLabel(QStringLiteral("Час опитування (100-500)"), s);
    Label1->setGeometry(506, 518, 172, 19); // wider to the left, clear of the bar, for the whole caption
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Check1 = new QCheckBox(QStringLiteral("Монітор"), s);
    Check1->setGeometry(72, 544, 82, 16);
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    tekst = new QLineEdit(QStringLiteral("Text1"), s);
    tekst->setGeometry(156, 542, 571, 21);
    tekst->setFont(designFont(QStringLiteral("Arial"), 8.25));
    // Hidden until Check1 is ticked; Check1_Click keeps its visibility in step with the box.
    tekst->hide();

    Frame3 = whiteFrame(s, QStringLiteral("Архів"), {538, 450, 219, 65});
    PRINT_ON_Button = pictureButton(Frame3, TrendPicture::Print, QStringLiteral("Друк"), {4, 14, 44, 42}, Qt::CrossCursor);
    EXCEL = pictureButton(Frame3, TrendPicture::Excel, QStringLiteral("Excel"), {52, 12, 52, 48}, Qt::CrossCursor);
    LOAD = pictureButton(Frame3, TrendPicture::Load, QStringLiteral("Завантажити"), {106, 18, 43, 35}, Qt::CrossCursor);
    SAVE = pictureButton(Frame3, TrendPicture::Save, QStringLiteral("Зберегти"), {156, 18, 43, 35}, Qt::CrossCursor);
    connect(PRINT_ON_Button, &QToolButton::clicked, this, [this] { PRINT_ON(); });
    connect(EXCEL, &QToolButton::clicked, this, [this] { EXCEL_Click(); });
    connect(LOAD, &QToolButton::clicked, this, [this] { LOAD_Click(); });
    connect(SAVE, &QToolButton::clicked, this, [this] { SAVE_Click(); });

    Frame2 = whiteFrame(s, QStringLiteral("Група"), {42, 450, 155, 65});
    Image2 = pictureButton(Frame2, TrendPicture::Back, QStringLiteral("Група -1"), {12, 18, 32, 32});
    auto* image1 = new QLabel(Frame2);
    image1->setGeometry(56, 16, 40, 40);
    image1->setPixmap(trendPicture(TrendPicture::Group).scaled(40, 40));
    Image3 = pictureButton(Frame2, TrendPicture::On, QStringLiteral("Група +1"), {110, 18, 32, 32});
    connect(Image2, &QToolButton::clicked, this, [this] { Image2_Click(); });
    connect(Image3, &QToolButton::clicked, this, [this] { Image3_Click(); });

    Frame1 = whiteFrame(s, QStringLiteral("Сторінка"), {204, 450, 331, 65});
    Grafik_DEC = pictureButton(Frame1, TrendPicture::Back, QStringLiteral("Сторінка -1"), {12, 18, 32, 32});
    Grafik_INC = pictureButton(Frame1, TrendPicture::On, QStringLiteral("Сторінка +1"), {76, 18, 32, 32});
    Command_Tekus = new QPushButton(QStringLiteral("Поточна"), Frame1);
    Command_Tekus->setGeometry(126, 18, 83, 33);
    Command_Tekus->setFont(designFont(QStringLiteral("Arial"), 9.75, true));
    Command_Tekus->setToolTip(QStringLiteral("Поточна"));
    Command_Tekus->setStyleSheet(QStringLiteral("QPushButton { background-color: #9EBDDE; }"));
    Grafik_GO = pictureButton(Frame1, TrendPicture::Go, QStringLiteral("Перейти"), {228, 18, 32, 32});
    Image4 = pictureButton(Frame1, TrendPicture::Find, QStringLiteral("Знайти"), {286, 18, 34, 31});
    connect(Grafik_DEC, &QToolButton::clicked, this, [this] { Grafik_DEC_Click(); });
    connect(Grafik_INC, &QToolButton::clicked, this, [this] { Grafik_INC_Click(); });
    connect(Command_Tekus, &QPushButton::clicked, this, [this] { Command_Tekus_Click(); });
    connect(Grafik_GO, &QToolButton::clicked, this, [this] { Grafik_GO_Click(); });
    connect(Image4, &QToolButton::clicked, this, [this] { Image4_Click(); });

    ProgressBar_GRAFIK = new QProgressBar(s);
    ProgressBar_GRAFIK->setGeometry(226, 518, 277, 17);
    ProgressBar_GRAFIK->setRange(0, kBarEnd);
    ProgressBar_GRAFIK->setValue(0);
    ProgressBar_GRAFIK->setTextVisible(false);
    ProgressBar_GRAFIK->hide();

    // Sits over the chart's Y scale area at 80,14; the translucent background lets the drawn scale
    // show, and removeScaleBorder later drops the box outline.
    auto* scale = new ScaleLabel(s);
    scale->setGeometry(80, 14, 93, 409);
    scale->setFrameShape(QFrame::Box);
    scale->setAttribute(Qt::WA_TranslucentBackground);
    scale->clicked = [this] { chart().Skal_GRAF_label_Click(); };
    Skal_GRAF_label = scale;
}

void GRAFIK_sheet::setClientSize(int outerWidth, int outerHeight)
{
    // Worked example: an outer size of 810×600 gives a fixed 804×571 client area, and the surface
    // fills it from 0,0.
    const QSize client(outerWidth - kBorderWidth, outerHeight - kCaptionHeight);
    setFixedSize(client);
    surface_->setGeometry(QRect(QPoint(0, 0), client));
}

TrendChart& GRAFIK_sheet::chart()
{
    return *chart_;
}

void GRAFIK_sheet::removeScaleBorder()
{
    Skal_GRAF_label->setFrameShape(QFrame::NoFrame);
}

void GRAFIK_sheet::resizeForChart()
{
    setClientSize(kChartSize.width(), kChartSize.height());
}

void GRAFIK_sheet::formLoad()
{
    // With Num_COM 9 only the progress interval changes, to 250 ms, and the poll interval and text
    // keep their values. Any other port gets 170 ms progress, 100 ms polling and text "100".
    if (links_.link.settings.Num_COM == 9) {
        Timer_ProgressBar_GRAFIK.setInterval(250);
    } else {
        Timer_ProgressBar_GRAFIK.setInterval(170);
        Timer_Opros_GRAFIK.setInterval(100);
        Text1->setText(QStringLiteral("100"));
    }
    fillTrendPalette(links_.trends);
    // Frames are enabled before GRAFIK_NEW builds the chart, then disabled again if Project_Loaded
    // is 0. Frame3 is never touched here.
    setFramesEnabled(true);
    chart().GRAFIK_NEW();
    if (links_.run.Project_Loaded == 0)
        setFramesEnabled(false);
    placeOnScreen();
}

void GRAFIK_sheet::formUnload()
{
    // The download is left before the main window is re-enabled. mainWindow may be null, in which
    // case only the download is left.
    download_->leave();
    if (links_.mainWindow)
        links_.mainWindow->setEnabled(true);
}

void GRAFIK_sheet::setFramesEnabled(bool on)
{
    Frame1->setEnabled(on);
    Frame2->setEnabled(on);
}

void GRAFIK_sheet::projectOpened()
{
    // While the poll timer runs the frames stay as the download set them; they are enabled only
    // when no polling is active.
    if (!Timer_Opros_GRAFIK.enabled())
        setFramesEnabled(true);
}

void GRAFIK_sheet::Check1_Click()
{
    tekst->setVisible(Check1->isChecked());
}

void GRAFIK_sheet::Timer_ProgressBar_GRAFIK_Timer()
{
    QProgressBar& formBar = links_.reportProgressBar();
    // Both bars get the same packet value from GRAFIK_Packet(0), each clamped to its own range.
    const int packet = links_.trends.GRAFIK_Packet(0);
    showPacket(*ProgressBar_GRAFIK, packet);
    showPacket(formBar, packet);
    // Tests the clamped value of the window's bar. With range 0..34, a packet of 33 or more resets
    // both bars to 0 and stops this timer.
    if (ProgressBar_GRAFIK->value() >= kPacketsDone) {
        showPacket(*ProgressBar_GRAFIK, 0);
        showPacket(formBar, 0);
        Timer_ProgressBar_GRAFIK.setEnabled(false);
    }
}

void GRAFIK_sheet::Timer_PUSK_Timer_05_Timer()
{
    // One-shot: the timer disables itself before settle, so settle runs once per startOneShot.
    Timer_PUSK_Timer_05.setEnabled(false);
    download_->settle();
}

void GRAFIK_sheet::Timer_Opros_GRAFIK_Timer()
{
    download_->tick();
}

void GRAFIK_sheet::requestPage(const TrendRequest& page)
{
    // The progress timer starts before the request, so the bars follow packets from the first
    // tick.
    Timer_ProgressBar_GRAFIK.setEnabled(true);
    download_->request(page);
}

void GRAFIK_sheet::downloadFoundPage()
{
    Timer_ProgressBar_GRAFIK.setEnabled(true);
    download_->start();
}

void GRAFIK_sheet::navigate(TrendStep step)
{
    requestPage(stepTrendPage(links_.trends, step));
}

void GRAFIK_sheet::Command_Tekus_Click()
{
    navigate(TrendStep::Current);
}

void GRAFIK_sheet::Grafik_DEC_Click()
{
    navigate(TrendStep::PageBack);
}

void GRAFIK_sheet::Grafik_INC_Click()
{
    navigate(TrendStep::PageOn);
}

void GRAFIK_sheet::Image2_Click()
{
    navigate(TrendStep::GroupBack);
}

void GRAFIK_sheet::Image3_Click()
{
    navigate(TrendStep::GroupOn);
}

void GRAFIK_sheet::Grafik_GO_Click()
{
    // Any search in progress is dropped before the Go dialog opens; the Find dialog (Image4_Click)
    // keeps it.
    download_->dropSearch();
    openDialogOf(*this, links_.showGo, reporter_);
}

void GRAFIK_sheet::Image4_Click()
{
    openDialogOf(*this, links_.showFind, reporter_);
}

void GRAFIK_sheet::PRINT_ON()
{
    printTrendPageOnPrinter(chart(), links_.trends, links_.blocks, windowTitle(), reporter_);
}

void GRAFIK_sheet::EXCEL_Click()
{
    exportTrendPage(links_.trends, links_.blocks, reporter_);
}

void GRAFIK_sheet::LOAD_Click()
{
    // The dialog answers asynchronously, and the window may be destroyed by then; the callback
    // checks self first.
    QPointer<GRAFIK_sheet> self(this);
    reporter_.askOpenFile(this, {kFilter, CancelMode::EmptyName, {}}, [self](const OpenFileResult& r) {
        if (!self)
            return;
        // A cancelled dialog gives an empty name (CancelMode::EmptyName), which skips reading.
        // Frames are still re-enabled when a project is loaded, and the cursor is reset either
        // way.
        if (!r.fileName.isEmpty())
            self->readPageFile(r.fileName);
        if (self->links_.run.Project_Loaded == 1)
            self->setFramesEnabled(true);
        self->surface_->setCursor(Qt::ArrowCursor);
    });
}

void GRAFIK_sheet::readPageFile(const QString& path)
{
    // On failure the outcome is reported and the chart and surface are left as they were.
    const FileOutcome r = loadTrendRecord(path, links_.trends, links_.blocks);
    if (!r.ok) {
        reportFileOutcome(reporter_, r);
        return;
    }
    // GRAFIK_Online is set to 0 before the redraw. The surface is cleared, the chart rebuilt and
    // the pens drawn, then the time labels go on top.
    links_.trends.GRAFIK_Online = 0;
    surface_->cls();
    chart().GRAFIK_NEW();
    chart().DRAW_GRAFIK_1_4();
    drawTrendTimeLabels(surface_->paintTarget(), links_.trends.GRAFIK_Time_Str);
}

void GRAFIK_sheet::SAVE_Click()
{
    // Proposes a name built from the trend title and the page's time string.
    const QString name = proposedTrendFileName(trendTitle(links_.blocks), links_.trends.GRAFIK_Time_Str);
    QPointer<GRAFIK_sheet> self(this);
    reporter_.askSaveFile(this, {kFilter, CancelMode::EmptyName, {}}, name, [self](const OpenFileResult& r) {
        if (self && !r.fileName.isEmpty())
            self->writePageFile(r.fileName);
    });
}

void GRAFIK_sheet::writePageFile(const QString& path)
{
    const FileOutcome r = saveTrendRecord(path, links_.trends, links_.blocks);
    if (!r.ok) {
        reportFileOutcome(reporter_, r);
        return;
    }
    // The folder is entered only after a successful save; a failed save is reported and nothing
    // else changes.
    enterFolderOf(path);
}

} // namespace tolmar
