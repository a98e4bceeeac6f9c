#pragma once
#include "app/mimic_controls.h"
#include "emulator/scan_context.h"
#include "platform/control_array.h"
#include "platform/draw_surface.h"
#include "platform/image.h"
#include "platform/menu_items.h"
#include "platform/picture_list.h"
#include "platform/reporter.h"
#include "platform/tab_control.h"
#include "platform/timer.h"
#include "platform/toolbar.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

#include <functional>
#include <memory>

namespace tolmar {

struct AppState;
struct WindowCatalogue;

// The main window: the program's first window and its last. Its client area below the
// menu bar is a persistent drawing surface whose top-left corner is the origin of every
// position that code sets on it.
class Config_SCADA : public QMainWindow {
    Q_OBJECT

public:
    // Client area of an 810 x 614 window (12150 x 9210 twips) below its caption and menu bar.
    static constexpr int ClientWidth = 804;
    static constexpr int ClientHeight = 566;

    // `windows` opens the secondary windows; it may be filled after this constructor, and
    // outlives the window. `reporter` shows what the windows tell and ask.
    Config_SCADA(AppState& state, const WindowCatalogue& windows, Reporter& reporter);
    ~Config_SCADA() override;

    AppState& state() const { return state_; }
    const WindowCatalogue& windows() const { return windows_; }
    Reporter& reporter() const { return reporter_; }
    DrawSurface& surface() const { return *surface_; }
    MenuItems& menus() { return *menus_; }

    // Controls of the window, named as designed.
    ToolBar* Toolbar1 = nullptr;
    PictureList ImageList;           // toolbar pictures 1..9
    PictureList Block_ImageList;     // picture n = icon of type code n
    Image* Logo = nullptr;
    ControlArray<Image> Block_IMAGE{QStringLiteral("Block_IMAGE")};
    TabControl* SCADA_SSTab = nullptr;
    ControlArray<DrawSurface> SCADA_Picture{QStringLiteral("SCADA_Picture")};
    QLineEdit* Varning_Text = nullptr;
    ControlArray<QLineEdit> Menu_Text{QStringLiteral("Menu_Text")};
    ControlArray<QLabel> Go_Block_Label{QStringLiteral("Go_Block_Label")};
    ControlArray<Image> STOP_Image{QStringLiteral("STOP_Image")};
    Image* Tumbler_OFF = nullptr;
    Image* POWER_ON = nullptr;
    Image* KLUVIK_ON = nullptr;
    Image* Key_Green_ON = nullptr;
    Image* Key_Red_ON = nullptr;
    MimicControls mimic; // the mimic screens' element arrays, their patterns and frames

    Timer MICRO_START{nullptr, 100, false};
    Timer OSC_f1_1{nullptr, 10, false};
    Timer Timer_Vent{nullptr, 40, false};
    Timer Timer1{nullptr, 250, true};
    Timer Timer_Key_Pause{nullptr, 500, false};
    Timer Timer2{nullptr, 50, true};

    // Filled by the assembler:
    // the show routine of the mimic screens ("&SCADA", toolbar button 4, block-map icon 1);
    std::function<void()> showScreens;
    // the refresh of the shown mimic screen, the tick's last step.
    std::function<void()> SCADA_WIEW;
    // What the scan works on; its inspector hook is set by the block inspector.
    ScanContext& scanContext() { return scan_; }

    // Toolbar button n; button 1 triggers the menu item mnuLoad, whose command the
    // open-project layer connects.
    void Toolbar1_ButtonClick(int button);
    void mnuNastrojki_Click();

    // Click on icon `index` of the block map.
    void Block_IMAGE_Click(int index);
    // A right-button press on block-map icon index: imports a flowchart into an ALG block.
    void Block_IMAGE_RightPress(int index);
    // Draws the block map of the compiled scheme.
    void Draw_SCHEMA();

signals:
    // The exit has run: every other window is unloaded and the program may end.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Commands of the menu items and toolbar buttons.
    void mnuGRAFIK_Click();
    void mnuJurnalOpen_Click();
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

    void buildControls();
    void buildMenus();
    void buildToolbar();
    void connectCommands();
    void Form_Load();
    void Form_Unload();

    AppState& state_;
    const WindowCatalogue& windows_;
    Reporter& reporter_;
    DrawSurface* surface_ = nullptr;
    std::unique_ptr<MenuItems> menus_;
    ScanContext scan_;
    bool tickRunning_ = false;
};

} // namespace tolmar
