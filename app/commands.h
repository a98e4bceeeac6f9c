#pragma once
#include "emulator/scan_context.h"

#include <QObject>

#include <functional>

namespace tolmar {

class Config_SCADA;
class Reporter;
struct WindowCatalogue;

// What the main window's commands run of the parts made before them.
struct CommandParts {
    std::function<void()> mnuLoad;       // "&Відкрити проект", toolbar button 1
    std::function<void()> showScreens;   // "&SCADA", toolbar button 4, block-map icon 1
    std::function<void()> SCADA_WIEW;    // the refresh of the shown mimic screen, the tick's last step
};

// The commands of the main window's menus, toolbar and block map, its exit's unloads, and
// the simulation tick on MICRO_START. Connects itself to the window's controls when made;
// a command's fault ends the command with a message, never the program.
class MainCommands : public QObject {
    Q_OBJECT

public:
    MainCommands(Config_SCADA& window, const WindowCatalogue& windows, CommandParts parts, Reporter& reporter);

    // Toolbar button n (positions 2, 5, 10 and any other do nothing).
    void Toolbar1_ButtonClick(int button);
    // Click on icon `index` of the block map.
    void Block_IMAGE_Click(int index);
    // A right-button press on block-map icon index: imports a flowchart into an ALG block.
    void Block_IMAGE_RightPress(int index);

    // What the scan works on. After each present block the scan reports to the block
    // inspector while that window is loaded.
    ScanContext& scanContext() { return scan_; }

private:
    void mnuLoad_Click();
    void mnuGRAFIK_Click();
    void mnuJurnalOpen_Click();
    void mnuNastrojki_Click();
    void mnuSCHEMA_Click();
    void mnuSCADA_Click();
    void mnu_SIMULIATOR_Click();
    void mnuDebug_Click();
    void mnuStep_ALGORITM_Click();
    void mnuOsc_Click();
    void mnuReportList_Click();
    void mnuReportEXCEL_Click();
    void mnuJurnal_Click();
    // Toolbar button 6: asks the trend window for the controller's current page of group 1.
    void requestCurrentTrendPage();
    // START and STOP: only the tick timer and buttons 11 and 12 change.
    void startSimulation();
    void stopSimulation();

    // The simulation tick: scan, plant step, SCADA_WIEW. A stop (the step program's error
    // stop or a fault) switches the simulation off, then shows its message.
    void MICRO_START_Timer();

    // Runs a command; a fault it raises ends the command with a message.
    template <class F>
    void run(F&& command);

    Config_SCADA& w_;
    const WindowCatalogue& windows_;
    const CommandParts parts_;
    Reporter& reporter_;
    ScanContext scan_;
    bool tickRunning_ = false;
};

} // namespace tolmar
