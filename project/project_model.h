#pragma once

namespace tolmar {

struct BlockModel;
struct Catalogue;
struct DesignerTables;
struct LinkSettings;
struct NetlistCompilerState;
struct NetlistItems;
struct ProjectTables;
struct RunState;
struct ScreenTables;
struct TrendTables;

// The shared tables that opening a project reads and writes. The application passes
// its own; tools and tests build theirs.
struct ProjectModel {
    BlockModel& blocks;
    Catalogue& catalogue;
    RunState& run;
    ProjectTables& project;
    NetlistItems& netlist;
    LinkSettings& link;       // Num_COM, Num_Net, TCP_Host, TCP_Port
    TrendTables& trends;      // GRAFIK_Online
    ScreenTables& screens;
    DesignerTables& designer;
    NetlistCompilerState& compiler; // kept between compilations
};

} // namespace tolmar
