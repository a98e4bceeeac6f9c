#pragma once
#include "platform/control_host/control_host.h"

#include <QStringList>

#include <memory>

namespace tolmar {

struct AppState;
class Config_SCADA;
class MainCommands;
class MimicElements;
class MimicRefresh;
class MimicScreens;
class OpenProject;
class OperatorKeys;
class Reporter;
class WindowRegistry;
struct WindowCatalogue;

// The program's parts as the assembler builds them. The window owns every part; the
// pointers stay valid for as long as it lives.
struct Program {
    std::unique_ptr<ControlHost> controls; // makes the screens' display controls; outlives the window
    std::unique_ptr<Config_SCADA> window;
    WindowCatalogue* windows = nullptr; // every secondary window, by its opener
    MimicElements* elements = nullptr;   // the screens' elements and their mouse events
    OpenProject* openProject = nullptr;  // "&Відкрити проект"
    MimicScreens* screens = nullptr;     // tab change, show command, element clicks, dialogs
    MimicRefresh* refresh = nullptr;     // SCADA_WIEW, mechanism animation, clock
    OperatorKeys* keys = nullptr;        // the screens' operator controls
    MainCommands* commands = nullptr;    // menus, toolbar, block map, the tick, the exit
};

// The program as it starts, not yet shown: the main window over `state`, every window of
// the catalogue registered in `windows` and each part handed the parts it works with.
// `reporter` shows what the windows tell and ask, and outlives the program; the screens'
// display controls are made by the program's own host, which reads `besideFolders` after
// the per-user registry folder (by default no folders beside the program).
Program assembleProgram(AppState& state, WindowRegistry& windows, Reporter& reporter,
                        const QStringList& besideFolders = {});

// The display-control registry folders built or installed beside the program in
// `programFolder`, for when neither $TOLMAR_CONTROLS nor the per-user folder has a class.
QStringList besideRegistryFolders(const QString& programFolder);

// Builds the shared tables and the windows, shows the main window and runs until it is
// closed. Needs a QApplication. Returns the exit status.
int runProgram();

} // namespace tolmar
