#pragma once
#include <QStringList>

#include <memory>

namespace tolmar {

struct AppState;
class Config_SCADA;
class WindowRegistry;

// The main window over `state`, with every window registered in `windows` and the mimic
// screens' handlers installed: the program as it starts, not yet shown.
std::unique_ptr<Config_SCADA> assembleProgram(AppState& state, WindowRegistry& windows);

// The display-control registry folders built or installed beside the program in
// `programFolder`, for when neither $TOLMAR_CONTROLS nor the per-user folder has a class.
QStringList besideRegistryFolders(const QString& programFolder);

// Builds the shared tables and the windows, shows the main window and runs until it is
// closed. Needs a QApplication. Returns the exit status.
int runProgram();

} // namespace tolmar
