#pragma once
#include <functional>

namespace tolmar {

class Config_SCADA;

// Builds the shared tables and the windows, lets `install` add the windows and commands of
// the layers above this one, shows the main window and runs until it is closed. Needs a
// QApplication. Returns the exit status.
int runProgram(const std::function<void(Config_SCADA&)>& install = {});

} // namespace tolmar
