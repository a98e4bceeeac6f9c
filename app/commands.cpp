/*
 * Connects the main window's menu items, toolbar, block-map icons and simulation timer to command
 * handlers. Each handler runs through a wrapper that turns a thrown Fault into a critical message.
 * Most commands show a window from the window catalogue or call a part supplied at construction.
 * The tick handler drives the scan, the plant step and the screen refresh, and switches the
 * simulation off when they report a stop. The scan context is built once here and reused by every
 * tick. A right-press on a block icon can import a flowchart after an asynchronous file dialog.
 */
#include "app/commands.h"

#include "app/config_scada.h"
#include "emulator/ui/alg_windows.h"
#include "emulator/ui/input_output_block.h"
#include "platform/file_dialog.h"
#include "project/alg/alg_import.h"

#include "app/app_state.h"
#include "app/windows.h"
#include "designer/ui/rep_form.h"
#include "emulator/tick.h"
#include "emulator/ui/algoritm_step.h"
#include "emulator/ui/debug_alg.h"
#include "emulator/ui/simuliator.h"
#include "journal/jurnal_sheet.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"
#include "project/ui/config_project_window.h"
#include "report/report_window.h"
#include "trends/grafik_new_z7_io.h"
#include "trends/grafik_sheet.h"

#include <QAction>
#include <QPointer>
#include <QScopedValueRollback>

namespace tolmar {

namespace {

QString refreshFaultMessage()
{
    return QStringLiteral("СТОП програми!!!. Помилка оновлення екрана");
}

} // namespace

template <class F>
void MainCommands::run(F&& command)
{
    // Only Fault is caught; any other exception leaves the command and propagates to the caller.
    try {
        command();
    } catch (const Fault& f) {
        reporter_.showMessage(QString::fromUtf8(f.what()), MsgIcon::Critical);
    }
}

MainCommands::MainCommands(Config_SCADA& window, const WindowCatalogue& windows, CommandParts parts,
                           Reporter& reporter)
    : QObject(&window), w_(window), windows_(windows), parts_(std::move(parts)), reporter_(reporter),
      scan_{window.state().blocks, window.state().catalogue, window.state().run, window.state().scan}
{
    AppState& st = window.state();
    // Pointers into the shared state, so the scan sees the debugger's breakpoint and the ALG state
    // as other windows change them.
    scan_.alg = &st.alg;
    scan_.algBreakpoint = &st.algBreakpoint;

    struct Item {
        QAction* MainMenu::*item;
        void (MainCommands::*command)();
    };
    // Each row pairs a pointer to a MainMenu action member with a pointer to its handler. Adding a
    // menu command is one row here.
    static constexpr Item items[] = {
        {&MainMenu::mnuLoad, &MainCommands::mnuLoad_Click},
        {&MainMenu::mnuGRAFIK, &MainCommands::mnuGRAFIK_Click},
        {&MainMenu::mnuJurnalOpen, &MainCommands::mnuJurnalOpen_Click},
        {&MainMenu::mnuNastrojki, &MainCommands::mnuNastrojki_Click},
        {&MainMenu::mnuSCHEMA, &MainCommands::mnuSCHEMA_Click},
        {&MainMenu::mnuSCADA, &MainCommands::mnuSCADA_Click},
        {&MainMenu::mnu_SIMULIATOR, &MainCommands::mnu_SIMULIATOR_Click},
        {&MainMenu::mnuDebug, &MainCommands::mnuDebug_Click},
        {&MainMenu::mnuStep_ALGORITM, &MainCommands::mnuStep_ALGORITM_Click},
        {&MainMenu::mnuOsc, &MainCommands::mnuOsc_Click},
        {&MainMenu::mnuReportList, &MainCommands::mnuReportList_Click},
        {&MainMenu::mnuReportEXCEL, &MainCommands::mnuReportEXCEL_Click},
        {&MainMenu::mnuJurnal, &MainCommands::mnuJurnal_Click},
    };
    const MainMenu& menu = window.mainMenu();
    for (const Item& item : items) {
        const auto command = item.command;
        // The handler pointer is copied into the slot. The inner lambda captures by reference only
        // for the synchronous call inside run.
        connect(menu.*item.item, &QAction::triggered, this, [this, command] { run([&] { (this->*command)(); }); });
    }
    window.Toolbar1->setClickHandler([this](int button) { run([&] { Toolbar1_ButtonClick(button); }); });
    connect(&window.Block_IMAGE, &ControlArrayBase::clicked, this,
            [this](int index) { run([&] { Block_IMAGE_Click(index); }); });
    // Only right-button presses start a flowchart import; left clicks arrive through the clicked
    // signal.
    connect(&window.Block_IMAGE, &ControlArrayBase::mouseDown, this,
            [this](int index, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
                if (button == Qt::RightButton)
                    run([&] { Block_IMAGE_RightPress(index); });
            });
    // Not wrapped in run: the tick catches Fault itself so it can switch the simulation off.
    window.MICRO_START.setHandler([this] { MICRO_START_Timer(); });
    // The exit unloads the other windows, in its order.
    connect(&window, &Config_SCADA::unloading, this, [this] { windows_.unloadAtExit(); });
}

void MainCommands::Toolbar1_ButtonClick(int button)
{
    // Positions count separators too: 1 Open, 3 Schema, 4 SCADA, 6 Grafik, 7 Jurnal, 8 Raport, 9
    // Rep_FORM, 11 START, 12 STOP. This matches the order in which buildToolbar adds them.
    switch (button) {
    case 1: mnuLoad_Click(); break;
    case 3: mnuSCHEMA_Click(); break;
    case 4: mnuSCADA_Click(); break;
    case 6: requestCurrentTrendPage(); break;
    case 7: mnuJurnal_Click(); break;
    case 8: mnuReportEXCEL_Click(); break;
    case 9: mnuReportList_Click(); break;
    case 11: startSimulation(); break;
    case 12: stopSimulation(); break;
    default: break;
    }
}

void MainCommands::mnuLoad_Click()
{
    // An empty part makes the command do nothing.
    if (parts_.mnuLoad)
        parts_.mnuLoad();
}

void MainCommands::mnuGRAFIK_Click()
{
    // Shown first, so that the file dialog opens over the window rather than behind it.
    windows_.trend.show().LOAD_Click();
    // The main window stays disabled after this; it is enabled again by the opened window when
    // that window unloads.
    w_.setEnabled(false);
}

void MainCommands::mnuJurnalOpen_Click()
{
    // Shown first, so that the file dialog opens over the window rather than behind it.
    windows_.journal.show().LOAD_Click();
    w_.setEnabled(false);
}

void MainCommands::mnuNastrojki_Click()
{
    // The dialog fills itself from the shared tables when it loads.
    windows_.configProject.showModal(w_);
}

void MainCommands::mnuSCHEMA_Click()
{
    w_.SCADA_SSTab->setVisible(false);
    w_.Draw_SCHEMA();
}

void MainCommands::mnuSCADA_Click()
{
    if (parts_.showScreens)
        parts_.showScreens();
}

void MainCommands::mnu_SIMULIATOR_Click()
{
    windows_.simulator.show();
}

void MainCommands::mnuDebug_Click()
{
    windows_.algDebug.show();
}

void MainCommands::mnuStep_ALGORITM_Click()
{
    windows_.algTrace.show();
}

void MainCommands::mnuOsc_Click()
{
    windows_.oscilloscope.show();
}

void MainCommands::mnuReportList_Click()
{
    windows_.reportForm.showModal(w_);
}

void MainCommands::mnuReportEXCEL_Click()
{
    windows_.report.showModal(w_);
}

void MainCommands::mnuJurnal_Click()
{
    windows_.journal.showModal(w_);
    JournalTables& j = w_.state().journal;
    // Sets the current page with no search and raises the request flag. These fields are written
    // after showModal has been called.
    j.JURNAL_Page = kCurrentPage;
    j.JURNAL_Find = 0;
    j.JURNAL_Request = 1;
}

void MainCommands::requestCurrentTrendPage()
{
    // The page request is placed before show, so the window already holds it when shown.
    windows_.trend.get().requestPage({kCurrentPage, 0});
    windows_.trend.show();
}

void MainCommands::startSimulation()
{
    // The timer's enabled state is what lets ticks run. Swapping buttons 11 and 12 keeps just one
    // of START and STOP visible.
    w_.MICRO_START.setEnabled(true);
    w_.Toolbar1->setButtonVisible(11, false);
    w_.Toolbar1->setButtonVisible(12, true);
}

void MainCommands::stopSimulation()
{
    w_.MICRO_START.setEnabled(false);
    w_.Toolbar1->setButtonVisible(12, false);
    w_.Toolbar1->setButtonVisible(11, true);
}

void MainCommands::MICRO_START_Timer()
{
    // A tick never overlaps another one, runs only while the timer is on, and waits
    // while a project is being opened.
    AppState& st = w_.state();
    if (tickRunning_ || !w_.MICRO_START.enabled() || st.run.Loading_Project)
        return;
    // tickRunning_ goes back to false on every exit from this function, including an escaping
    // exception.
    const QScopedValueRollback<bool> running(tickRunning_, true);

    // The block inspector is looked up once a tick; the scan reports each block to it.
    if (Input_Output_Block* inspector = windows_.inspector.find())
        scan_.inspectorHook = [inspector](uint8_t n) { inspector->Input_Output_BLOCK_ind(n); };
    else
        scan_.inspectorHook = nullptr;
    StopResult result;
    try {
        // SCADA_WIEW is passed as the tick's last step; an empty part is skipped.
        result = simulationTick(scan_, st.plant, [this] {
            if (parts_.SCADA_WIEW)
                parts_.SCADA_WIEW();
        });
        // The algorithm trace window is refreshed only when the tick itself raised no Fault.
        refreshAlgTraceWindow(windows_.algTrace.find());
    } catch (const Fault&) {
        // A Fault from the scan, plant step, screen refresh or trace update becomes a stop
        // carrying the screen-refresh message.
        result = StopResult::onFault(refreshFaultMessage());
    }
    if (result.stopped) {
        // Off first, so that no tick starts while the message is on the screen.
        stopSimulation();
        // An empty message stops the simulation without a dialog.
        if (!result.message.isEmpty())
            reporter_.showMessage(result.message);
    }
}

void MainCommands::Block_IMAGE_Click(int index)
{
    AppState& st = w_.state();
    RunState& run = st.run;
    // Icons 1..3 are the fixed SCA, GRA and JUR icons. Icons 9..8+MAX_BLOCK are blocks
    // 1..MAX_BLOCK; for example, icon 9 is block 1, matching Draw_SCHEMA's p + 8. Icons 0 and 4..8
    // do nothing.
    if (index == 1) {
        mnuSCADA_Click();
    } else if (index == 2) {
        run.IO_Block_Num = BLOCK_GRA;
        requestCurrentTrendPage();
    } else if (index == 3) {
        run.IO_Block_Num = BLOCK_JUR;
        mnuJurnal_Click();
    } else if (index >= 9 && index <= 8 + MAX_BLOCK) {
        const int block = index - 8;
        const int type = st.blocks.Block_Type(block);
        // The block number and type are recorded even for TOU, which then opens no window.
        run.IO_Block_Type = static_cast<int16_t>(type);
        run.IO_Block_Num = static_cast<uint8_t>(block);
        if (type == TOU)
            return;
        // The inspector decides from the icon whether it should be shown.
        if (windows_.inspector.get().blockImageClick(index) == IconAction::ShowBlock)
            windows_.inspector.show();
    }
}

void MainCommands::Block_IMAGE_RightPress(int index)
{
    AppState& state = w_.state();
    const int target = algImportTarget(state.run, state.blocks, index, true);
    // Returns at once when algImportTarget gives 0; no file dialog opens.
    if (target == 0)
        return;
    // The dialog answers later. The guarded pointer makes the callback do nothing if this object
    // has been destroyed by then.
    QPointer<MainCommands> self(this);
    reporter_.askOpenFile(&w_, {algFlowchartFilter(), CancelMode::EmptyName, {}}, [self, target](const OpenFileResult& r) {
        if (!self)
            return;
        AppState& st = self->w_.state();
        // The step records are made on the first import and reused by later ones.
        if (!st.algSteps)
            st.algSteps = std::make_unique<AlgSteps>();
        ProjectTables& project = st.project;
        // The callback resets column 0 of the first `lines` protocol rows to "0", never past row
        // 9184. For example, lines = 10 resets rows 0..9.
        AlgImportModel m{st.blocks, st.catalogue, st.run, *st.algSteps, self->reporter_, [&project](int lines) {
                             for (int k = 0; k < lines && k <= 9184; ++k)
                                 project.ALG_PRT_Text(k, 0) = QStringLiteral("0");
                         }};
        // A Fault from the import ends with a message instead of escaping from the dialog's
        // callback.
        self->run([&] { importAlgFlowchart(m, target, r.fileName); });
    });
}

} // namespace tolmar
