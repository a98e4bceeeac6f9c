#pragma once

namespace tolmar {

// Builds the shared tables and the windows, shows the main window and runs until it is
// closed. Needs a QApplication. Returns the exit status.
int runProgram();

} // namespace tolmar
