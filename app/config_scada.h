#pragma once
#include "app/mimic_controls.h"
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

#include <memory>

namespace tolmar {

struct AppState;
class ControlHost;
struct ProjectMenuItems;

// The main window's menu items that other parts connect to or show, as the menus are built.
// mnuVid and mnuReport are the entries of those menus in the menu bar; mnu12 and mnu13 are
// separators.
struct MainMenu {
    QAction* mnuLoad = nullptr;
    QAction* mnuGRAFIK = nullptr;
    QAction* mnu12 = nullptr;
    QAction* mnuJurnalOpen = nullptr;
    QAction* mnu13 = nullptr;
    QAction* mnuNastrojki = nullptr;
    QAction* mnuVid = nullptr;
    QAction* mnuSCHEMA = nullptr;
    QAction* mnuSCADA = nullptr;
    QAction* mnu_SIMULIATOR = nullptr;
    QAction* mnuDebug = nullptr;
    QAction* mnuStep_ALGORITM = nullptr;
    QAction* mnuOsc = nullptr;
    QAction* mnuReport = nullptr;
    QAction* mnuReportList = nullptr;
    QAction* mnuReportEXCEL = nullptr;
    QAction* mnuJurnal = nullptr;
    QAction* mnuHelp5 = nullptr;
};

// The main window: the program's first window and its last. Its client area below the
// menu bar is a persistent drawing surface whose top-left corner is the origin of every
// position that code sets on it. Its commands are the MainCommands' (app/commands.h).
class Config_SCADA : public QMainWindow {
    Q_OBJECT

public:
    // Client area of an 810 x 614 window (12150 x 9210 twips) below its caption and menu bar.
    static constexpr int ClientWidth = 804;
    static constexpr int ClientHeight = 566;

    // `reporter` shows what the window tells and asks; the screens' display controls are
    // made through `controls`, which outlives the window.
    Config_SCADA(AppState& state, Reporter& reporter, ControlHost& controls);
    ~Config_SCADA() override;

    AppState& state() const { return state_; }
    Reporter& reporter() const { return reporter_; }
    ControlHost& controls() const { return controls_; }
    DrawSurface& surface() const { return *surface_; }
    MenuItems& menus() { return *menus_; }
    const MainMenu& mainMenu() const { return mainMenu_; }
    // The menu items that opening a project works on.
    ProjectMenuItems projectMenuItems() const;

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

    // Draws the block map of the compiled scheme.
    void Draw_SCHEMA();

signals:
    // The exit runs: the timers are off, and the other windows go now, in the exit's order.
    void unloading();
    // The exit has run: every other window is unloaded and the program may end.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void buildToolbar();
    void Form_Load();
    void Form_Unload();

    AppState& state_;
    Reporter& reporter_;
    ControlHost& controls_;
    DrawSurface* surface_ = nullptr;
    std::unique_ptr<MenuItems> menus_;
    MainMenu mainMenu_;
};

} // namespace tolmar
