/*
 * Builds and drives the alarm journal window: a four-column grid of records above two frames of
 * page and archive buttons. formLoad fills the grid headings, creates the arrow-key latch and
 * starts Timer1, whose ticks pass the arrows to journalArrowTick, which calls back into
 * Jurnal_Up_Down or the page handlers. Each page request changes JournalTables through the request
 * functions and then shows a busy pointer that Timer2 removes three seconds later. JURNAL_SCREEN
 * redraws every row from the decoded page and stores the highlighted row in JURNAL_Base(1).
 * Loading, saving, printing and exporting all work on the same JournalTables.
 */
#include "journal/jurnal_sheet.h"

#include "journal/journal_dialogs.h"
#include "journal/journal_export.h"
#include "journal/journal_file.h"
#include "journal/journal_print.h"
#include "journal/journal_select.h"
#include "platform/busy_pointer.h"
#include "platform/file_dialog.h"
#include "platform/grid.h"
#include "platform/key_latch.h"
#include "platform/reporter.h"
#include "platform/frame_parts.h"
#include "platform/pictures.h"
#include "platform/printer.h"
#include "platform/window_frame.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tolmar {

namespace {

// A description|pattern filter shared by the open and save dialogs, so both offer only .jur files.
const QString kFilter = QStringLiteral("file|*.jur");

// Inner size: 10125 twips wide less the border, and tall enough for the page and archive
// frames below the grid.
constexpr QSize kClientSize(669, 614);

// How long the busy pointer stays after a page request: Timer2 fires after this interval and
// removes the pointer.
constexpr int kRequestPointerMs = 3000;

// Grid colours: date and time in kBlue for valid records and kGrey otherwise, alarm text in kRed,
// and the selected row's stamp cells on kLightRed instead of kWhite.
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kLightRed = 0xC0C0FF;

// The date and time columns, which carry the selection tint; column 0 holds the record number and
// kAlarmCol the alarm text.
constexpr int kStampCols[] = {1, 2};
constexpr int kAlarmCol = 3;

} // namespace

// Both timers start disabled. formLoad enables Timer1 only after the key latch exists, and only
// requestSteps enables Timer2.
JURNAL_sheet::JURNAL_sheet(JournalTables& journal, const BlockModel& blocks, const Catalogue& catalogue,
                           QWidget* mainWindow, Reporter& reporter, JournalDialogs dialogs)
    : Form(Name, QStringLiteral("Журнал")), Timer1(this, kJournalKeyInterval, false),
      Timer2(this, kRequestPointerMs, false), journal_(journal), blocks_(blocks), catalogue_(catalogue),
      main_(mainWindow), dialogs_(std::move(dialogs)), reporter_(reporter)
{
    setTitleAndCloseFrame(*this);
    setFixedSize(kClientSize);
    buildControls();
    Timer1.setHandler([this] { Timer1_Timer(); });
    Timer2.setHandler([this] { Timer2_Timer(); });
}

JURNAL_sheet::~JURNAL_sheet() = default;

void JURNAL_sheet::buildControls()
{
    MSFlexGrid1 = new Grid(this);
    MSFlexGrid1->setGeometry(20, 4, 635, 537);
    MSFlexGrid1->setFocusPolicy(Qt::NoFocus);
    // Only the button and the row reach the handler, so a press anywhere on a row counts the same
    // whatever the column or modifier keys.
    connect(MSFlexGrid1, &Grid::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, int row, int) { MSFlexGrid1_MouseDown(button, row); });

    QGroupBox* page = whiteFrame(this, QStringLiteral("Сторінка"), {56, 544, 331, 65});
    Jurnal_DEC = pictureButton(page, TrendPicture::Back, QStringLiteral("Сторінка -1"), {12, 18, 32, 32});
    Num_STR_Jurnal = new QLabel(page);
    Num_STR_Jurnal->setGeometry(47, 26, 27, 19);
    Num_STR_Jurnal->setFrameShape(QFrame::Box);
    Num_STR_Jurnal->setAlignment(Qt::AlignCenter);
    Jurnal_INC = pictureButton(page, TrendPicture::On, QStringLiteral("Сторінка +1"), {76, 18, 32, 32});
    Command_Tekus = new QPushButton(QStringLiteral("Поточна"), page);
    Command_Tekus->setGeometry(126, 18, 83, 33);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    Command_Tekus->setFont(bold);
    Command_Tekus->setToolTip(QStringLiteral("Поточна"));
    Command_Tekus->setStyleSheet(QStringLiteral("QPushButton { background-color: #9EBDDE; }"));
    Command_Tekus->setFocusPolicy(Qt::NoFocus);
    Jurnal_GO = pictureButton(page, TrendPicture::Go, QStringLiteral("Перейти"), {226, 18, 32, 32});
    Image4 = pictureButton(page, TrendPicture::Find, QStringLiteral("Знайти"), {286, 18, 34, 31});
    connect(Jurnal_DEC, &QToolButton::clicked, this, [this] { Jurnal_DEC_Click(); });
    connect(Jurnal_INC, &QToolButton::clicked, this, [this] { Jurnal_INC_Click(); });
    connect(Command_Tekus, &QPushButton::clicked, this, [this] { Command_Tekus_Click(); });
    connect(Jurnal_GO, &QToolButton::clicked, this, [this] { Jurnal_GO_Click(); });
    connect(Image4, &QToolButton::clicked, this, [this] { Image4_Click(); });

    QGroupBox* archive = whiteFrame(this, QStringLiteral("Архів"), {390, 544, 219, 65});
    // The archive buttons show a cross cursor, while the page buttons keep the default one.
    PRINT_ON = pictureButton(archive, TrendPicture::Print, QStringLiteral("Друкувати"), {2, 16, 44, 42}, Qt::CrossCursor);
    EXCEL = pictureButton(archive, TrendPicture::Excel, QStringLiteral("Excel"), {54, 12, 52, 48}, Qt::CrossCursor);
    LOAD = pictureButton(archive, TrendPicture::Load, QStringLiteral("Відкрити"), {104, 18, 43, 35}, Qt::CrossCursor);
    SAVE = pictureButton(archive, TrendPicture::Save, QStringLiteral("Зберегти"), {156, 18, 43, 35}, Qt::CrossCursor);
    // Arrow keys belong to the grid's selection, never to a focused button.
    for (QToolButton* b : {Jurnal_DEC, Jurnal_INC, Jurnal_GO, Image4, PRINT_ON, EXCEL, LOAD, SAVE})
        b->setFocusPolicy(Qt::NoFocus);
    connect(PRINT_ON, &QToolButton::clicked, this, [this] { PRINT_ON_Click(); });
    connect(EXCEL, &QToolButton::clicked, this, [this] { EXCEL_Click(); });
    connect(LOAD, &QToolButton::clicked, this, [this] { LOAD_Click(); });
    connect(SAVE, &QToolButton::clicked, this, [this] { SAVE_Click(); });
}

void JURNAL_sheet::formLoad()
{
    Grid& g = *MSFlexGrid1;
    // One fixed header row plus kJournalRecords record rows; row r shows the number r until
    // JURNAL_SCREEN writes the decoded numbers.
    g.setRows(kJournalRecords + 1);
    g.setCols(4);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const int widths[] = {700, 1300, 1300, 6070};
    const char* headings[] = {"№ події", "Дата", "Час", "Аварійне повідомлення"};
    for (int c = 0; c < 4; ++c) {
        g.setColWidth(c, widths[c]);
        g.setText(0, c, QString::fromUtf8(headings[c]));
        g.setColAlignment(c, Qt::AlignCenter);
    }
    for (int r = 1; r <= kJournalRecords; ++r)
        g.setText(r, 0, QString::number(r));
    // The page label shows 1 until a page is decoded.
    Num_STR_Jurnal->setText(QStringLiteral("1"));

    // Timer1 starts only after the latch is made. Timer1_Timer also copes with a missing latch by
    // reading every arrow as released.
    keys_ = std::make_unique<KeyLatch>(std::initializer_list<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right});
    Timer1.setEnabled(true);
    placeOnScreen();
}

void JURNAL_sheet::formUnload()
{
    // Both timers are stopped before the latch is dropped, so no later tick reads it.
    // JURNAL_Request 0 ends any page request still pending.
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    keys_.reset();
    journal_.JURNAL_Request = 0;
    // main_ is a QPointer, so a main window that has already been deleted is skipped, not
    // dereferenced.
    if (main_)
        main_->setEnabled(true);
}

void JURNAL_sheet::LOAD_Click()
{
    QPointer<JURNAL_sheet> self(this);
    // The dialog answers through a callback, so the callback holds a QPointer and does nothing
    // once the window is gone. An empty file name also does nothing.
    reporter_.askOpenFile(this, {kFilter, CancelMode::Failure, {}}, [self](const OpenFileResult& r) {
        if (self && !r.fileName.isEmpty())
            self->readPageFile(r.fileName);
    });
}

void JURNAL_sheet::SAVE_Click()
{
    QPointer<JURNAL_sheet> self(this);
    // As in LOAD_Click: the callback is guarded by the QPointer, and an empty name writes nothing.
    reporter_.askSaveFile(this, {kFilter, CancelMode::Failure, {}}, QStringLiteral("Журнал подій "),
                          [self](const OpenFileResult& r) {
                              if (self && !r.fileName.isEmpty())
                                  self->writePageFile(r.fileName);
                          });
}

// Redraws the whole page in order: each row's number, date and time, with the stamp colour set by
// validity and the background reset to white; then every alarm cell bold red; then the alarm list;
// and last the tint on the highlighted row. The tint must come after the white reset, or the reset
// would clear it.
void JURNAL_sheet::JURNAL_SCREEN()
{
    shown_ = decodeJournalPage(journal_, blocks_);
    Grid& g = *MSFlexGrid1;
    Num_STR_Jurnal->setText(shown_.label);
    for (int k = 0; k < kJournalRecords; ++k) {
        const JournalView::Row& row = shown_.rows[static_cast<std::size_t>(k)];
        const int r = k + 1;
        g.setText(r, 0, QString::number(row.number));
        for (int c : kStampCols) {
            g.setBold(r, c, true);
            g.setForeColour(r, c, row.valid ? kBlue : kGrey);
            g.setBackColour(r, c, kWhite);
        }
        g.setText(r, 1, row.date);
        g.setText(r, 2, row.time);
    }
    for (int r = 1; r <= kJournalRecords; ++r) {
        g.setBold(r, kAlarmCol, true);
        g.setForeColour(r, kAlarmCol, kRed);
    }
    listAlarms(shown_.alarms);
    for (int c : kStampCols)
        g.setBackColour(shown_.highlight, c, kLightRed);
    // The highlighted row goes into JURNAL_Base(1), the same slot selectJournalRow sets to
    // Sel_Row, so the table matches the tint just drawn.
    journal_.JURNAL_Base(1) = static_cast<int16_t>(shown_.highlight);
}

void JURNAL_sheet::Jurnal_Up_Down()
{
    // The old row loses its tint before the new row gets it. When untint and tint are the same
    // row, the tint survives because it is applied second.
    const JournalSelection s = selectJournalRow(journal_, blocks_);
    for (int c : kStampCols)
        MSFlexGrid1->setBackColour(s.untint, c, kWhite);
    for (int c : kStampCols)
        MSFlexGrid1->setBackColour(s.tint, c, kLightRed);
    listAlarms(s.alarms);
}

void JURNAL_sheet::listAlarms(const QStringList& alarms)
{
    // Example: with 2 alarms, rows 1 and 2 get alarms[0] and alarms[1] and every later row is
    // blanked. Alarms beyond kJournalRecords are not shown.
    for (int r = 1; r <= kJournalRecords; ++r)
        MSFlexGrid1->setText(r, kAlarmCol, r <= alarms.size() ? alarms[r - 1] : QString());
}

void JURNAL_sheet::MSFlexGrid1_MouseDown(Qt::MouseButton button, int row)
{
    // journalPress updates the selection state and reports whether anything changed; the grid is
    // redrawn only when it did.
    if (journalPress(journal_, button == Qt::LeftButton, row))
        Jurnal_Up_Down();
}

void JURNAL_sheet::Timer1_Timer()
{
    // The arrows default to false, so without a latch the tick still runs with no key down.
    JournalArrows arrows;
    if (keys_) {
        arrows.up = keys_->query(Qt::Key_Up);
        arrows.down = keys_->query(Qt::Key_Down);
        arrows.left = keys_->query(Qt::Key_Left);
        arrows.right = keys_->query(Qt::Key_Right);
    }
    // The hooks are given in JournalTickHooks order: Sel_Row moved, previous page, next page. The
    // returned interval is applied only when it differs from the current one.
    const int interval = journalArrowTick(journal_, Timer1.interval(), arrows,
                                          {[this] { Jurnal_Up_Down(); }, [this] { Jurnal_DEC_Click(); },
                                           [this] { Jurnal_INC_Click(); }});
    if (interval != Timer1.interval())
        Timer1.setInterval(interval);
}

void JURNAL_sheet::Command_Tekus_Click()
{
    // Each page button first updates JournalTables (page, Sel_Row, JURNAL_Find, JURNAL_Request)
    // and then raises the busy pointer.
    requestCurrentJournalPage(journal_);
    requestSteps();
}

void JURNAL_sheet::Jurnal_DEC_Click()
{
    // Also the previous-page hook that Timer1_Timer passes to journalArrowTick.
    requestPreviousJournalPage(journal_);
    requestSteps();
}

void JURNAL_sheet::Jurnal_INC_Click()
{
    // Also the next-page hook that Timer1_Timer passes to journalArrowTick.
    requestNextJournalPage(journal_);
    requestSteps();
}

void JURNAL_sheet::Jurnal_GO_Click()
{
    openDialogOf(*this, dialogs_.showGo, reporter_);
}

void JURNAL_sheet::Image4_Click()
{
    openDialogOf(*this, dialogs_.showFind, reporter_);
}

void JURNAL_sheet::PRINT_ON_Click()
{
    // The printer is a local object, so it lasts only until printJournalPage returns.
    Printer printer(windowTitle(), reporter_);
    printJournalPage(printer, journal_, blocks_);
}

void JURNAL_sheet::EXCEL_Click()
{
    exportJournalPage(journal_, blocks_, reporter_);
}

void JURNAL_sheet::requestSteps()
{
    // Each request re-enables Timer2, but pointers are made only when none is up, so repeated
    // requests never stack pointers. The grid gets its own pointer, separate from the window's.
    Timer2.setEnabled(true);
    if (!busy_) {
        gridBusy_ = std::make_unique<BusyPointer>(MSFlexGrid1);
        busy_ = std::make_unique<BusyPointer>(this);
    }
}

void JURNAL_sheet::Timer2_Timer()
{
    // The timer disables itself first, so it fires only once, and then both pointers are released.
    Timer2.setEnabled(false);
    busy_.reset();
    gridBusy_.reset();
}

void JURNAL_sheet::readPageFile(const QString& path)
{
    const FileOutcome r = loadJournalFile(path, journal_, catalogue_);
    // A failed load is reported and leaves the grid as it was; only a good load redraws the page.
    if (!r.ok) {
        reportFileOutcome(reporter_, r);
        return;
    }
    JURNAL_SCREEN();
}

void JURNAL_sheet::writePageFile(const QString& path)
{
    const FileOutcome r = saveJournalFile(path, journal_, catalogue_);
    // Only a good save goes on to enterFolderOf; a failure is reported and stops there.
    if (!r.ok) {
        reportFileOutcome(reporter_, r);
        return;
    }
    enterFolderOf(path);
}

} // namespace tolmar
