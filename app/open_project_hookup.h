#pragma once

namespace tolmar {

class Config_SCADA;
class OpenProject;
struct AppState;
struct ProjectModel;

// The tables of the application state that opening a project works on.
ProjectModel projectModel(AppState& state);

// Gives the main window its open-project command: "&Відкрити проект" (and so toolbar
// button 1), the show routine of "&SCADA" and the tab-change handler of the mimic screens
// (Cur_Screen := the tab shown).
OpenProject& installOpenProject(Config_SCADA& window);

// The window's open-project command, or null before it is installed.
OpenProject* openProjectOf(Config_SCADA& window);

} // namespace tolmar
