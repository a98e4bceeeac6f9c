// Commands of the main window's menus, toolbar and block map, and the simulation tick.
#include "emulator/ui/alg_windows.h"
#include "emulator/ui/input_output_block.h"
#include "platform/file_dialog.h"
#include "project/alg/alg_import.h"
#include "app/config_scada.h"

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
#include <QProgressBar>

namespace tolmar {

namespace {

// Runs a command; a fault it raises ends the command with a message, never the program.
template <class F>
void runCommand(Reporter& reporter, F&& command)
{
    try {
        command();
    } catch (const Fault& f) {
        reporter.showMessage(QString::fromUtf8(f.what()), MsgIcon::Critical);
    }
}

QString refreshFaultMessage()
{
    return QStringLiteral("СТОП програми!!!. Помилка оновлення екрана");
}

} // namespace

void Config_SCADA::connectCommands()
{
    struct Item {
        const char* name;
        void (Config_SCADA::*command)();
    };
    static constexpr Item items[] = {
        {"mnuGRAFIK", &Config_SCADA::mnuGRAFIK_Click},
        {"mnuJurnalOpen", &Config_SCADA::mnuJurnalOpen_Click},
        {"mnuNastrojki", &Config_SCADA::mnuNastrojki_Click},
        {"mnuSCHEMA", &Config_SCADA::mnuSCHEMA_Click},
        {"mnuSCADA", &Config_SCADA::mnuSCADA_Click},
        {"mnu_SIMULIATOR", &Config_SCADA::mnu_SIMULIATOR_Click},
        {"mnuDebug", &Config_SCADA::mnuDebug_Click},
        {"mnuStep_ALGORITM", &Config_SCADA::mnuStep_ALGORITM_Click},
        {"mnuOsc", &Config_SCADA::mnuOsc_Click},
        {"mnuReportList", &Config_SCADA::mnuReportList_Click},
        {"mnuReportEXCEL", &Config_SCADA::mnuReportEXCEL_Click},
        {"mnuJurnal", &Config_SCADA::mnuJurnal_Click},
    };
    for (const Item& item : items) {
        const auto command = item.command;
        connect(&menus_->item(QString::fromLatin1(item.name)), &QAction::triggered, this,
                [this, command] { runCommand(reporter_, [&] { (this->*command)(); }); });
    }
    Toolbar1->setClickHandler([this](int button) { runCommand(reporter_, [&] { Toolbar1_ButtonClick(button); }); });
    connect(&Block_IMAGE, &ControlArrayBase::clicked, this,
            [this](int index) { runCommand(reporter_, [&] { Block_IMAGE_Click(index); }); });
    connect(&Block_IMAGE, &ControlArrayBase::mouseDown, this,
            [this](int index, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
                if (button == Qt::RightButton)
                    runCommand(reporter_, [&] { Block_IMAGE_RightPress(index); });
            });
    MICRO_START.setHandler([this] { MICRO_START_Timer(); });
}

void Config_SCADA::Toolbar1_ButtonClick(int button)
{
    switch (button) {
    case 1: menus_->item(QStringLiteral("mnuLoad")).trigger(); break;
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

void Config_SCADA::mnuGRAFIK_Click()
{
    // Shown first, so that the file dialog opens over the window rather than behind it.
    windows_.trend.show().LOAD_Click();
    setEnabled(false);
}

void Config_SCADA::mnuJurnalOpen_Click()
{
    // Shown first, so that the file dialog opens over the window rather than behind it.
    windows_.journal.show().LOAD_Click();
    setEnabled(false);
}

void Config_SCADA::mnuNastrojki_Click()
{
    // The dialog fills itself from the shared tables when it loads.
    windows_.configProject.showModal(*this);
}

void Config_SCADA::mnuSCHEMA_Click()
{
    SCADA_SSTab->setVisible(false);
    Draw_SCHEMA();
}

void Config_SCADA::mnuSCADA_Click()
{
    if (showScreens)
        showScreens();
}

void Config_SCADA::mnu_SIMULIATOR_Click()
{
    windows_.simulator.show();
}

void Config_SCADA::mnuDebug_Click()
{
    windows_.algDebug.show();
}

void Config_SCADA::mnuStep_ALGORITM_Click()
{
    windows_.algTrace.show();
}

void Config_SCADA::mnuOsc_Click()
{
    windows_.oscilloscope.show();
}

void Config_SCADA::mnuReportList_Click()
{
    windows_.reportForm.showModal(*this);
}

void Config_SCADA::mnuReportEXCEL_Click()
{
    windows_.report.showModal(*this);
}

void Config_SCADA::mnuJurnal_Click()
{
    windows_.journal.showModal(*this);
    JournalTables& j = state_.journal;
    j.JURNAL_Page = kCurrentPage;
    j.JURNAL_Find = 0;
    j.JURNAL_Request = 1;
}

void Config_SCADA::requestCurrentTrendPage()
{
    windows_.trend.get().requestPage({kCurrentPage, 0});
    windows_.trend.show();
}

void Config_SCADA::startSimulation()
{
    MICRO_START.setEnabled(true);
    Toolbar1->setButtonVisible(11, false);
    Toolbar1->setButtonVisible(12, true);
}

void Config_SCADA::stopSimulation()
{
    MICRO_START.setEnabled(false);
    Toolbar1->setButtonVisible(12, false);
    Toolbar1->setButtonVisible(11, true);
}

void Config_SCADA::MICRO_START_Timer()
{
    // A tick never overlaps another one, runs only while the timer is on, and waits
    // while a project is being opened.
    if (tickRunning_ || !MICRO_START.enabled() || state_.run.Loading_Project)
        return;
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(tickRunning_);

    StopResult result;
    try {
        result = simulationTick(scan_, state_.plant, [this] {
            if (SCADA_WIEW)
                SCADA_WIEW();
        });
        refreshAlgTraceWindow(windows_.algTrace.find());
    } catch (const Fault&) {
        result = StopResult::onFault(refreshFaultMessage());
    }
    if (result.stopped) {
        // Off first, so that no tick starts while the message is on the screen.
        stopSimulation();
        if (!result.message.isEmpty())
            reporter_.showMessage(result.message);
    }
}

void Config_SCADA::Block_IMAGE_Click(int index)
{
    RunState& run = state_.run;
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
        const int type = state_.blocks.Block_Type(block);
        run.IO_Block_Type = static_cast<int16_t>(type);
        run.IO_Block_Num = static_cast<uint8_t>(block);
        if (type == TOU)
            return;
        if (windows_.inspector.get().blockImageClick(index) == IconAction::ShowBlock)
            windows_.inspector.show();
    }
}

void Config_SCADA::Block_IMAGE_RightPress(int index)
{
    const int target = algImportTarget(state_.run, state_.blocks, index, true);
    if (target == 0)
        return;
    QPointer<Config_SCADA> self(this);
    askOpenFile(this, {algFlowchartFilter(), CancelMode::EmptyName, {}}, [self, target](const OpenFileResult& r) {
        if (!self)
            return;
        AppState& st = self->state_;
        if (!st.algSteps)
            st.algSteps = std::make_unique<AlgSteps>();
        ProjectTables& project = st.project;
        AlgImportModel m{st.blocks, st.catalogue, st.run, *st.algSteps, self->reporter_, [&project](int lines) {
                             for (int k = 0; k < lines && k <= 9184; ++k)
                                 project.ALG_PRT_Text(k, 0) = QStringLiteral("0");
                         }};
        runCommand(self->reporter_, [&] { importAlgFlowchart(m, target, r.fileName); });
    });
}

} // namespace tolmar
