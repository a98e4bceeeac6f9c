#pragma once

namespace tolmar {

struct BlockModel;
struct Catalogue;
struct ClickState;
struct PlantTables;
struct ProjectTables;
struct RunState;
struct ScreenTables;

// The shared tables that element clicks and the dialogs they open work on.
struct ClickModel {
    BlockModel& blocks;
    const Catalogue& catalogue;
    RunState& run;
    ScreenTables& screens;
    const ProjectTables& project; // Screens_Max of the open project
    PlantTables& plant;
    ClickState& clicks;
};

} // namespace tolmar
