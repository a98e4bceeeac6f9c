#pragma once
#include <memory>
#include "model/block_model.h"
#include "model/catalogue.h"
#include "link/controller_link.h"
#include "model/designer_tables.h"
#include "model/io_graf.h"
#include "model/journal_tables.h"
#include "model/mimic_state.h"
#include "model/netlist_items.h"
#include "model/plant_tables.h"
#include "model/project_tables.h"
#include "model/run_state.h"
#include "model/scan_state.h"
#include "model/screen_tables.h"
#include "model/trend_tables.h"
#include "project/netlist_compiler.h"
#include "model/alg_state.h"
#include "model/alg_steps.h"
#include "model/click_state.h"

namespace tolmar {

// Every shared table of the program, one instance each. Large: allocate it on the heap
// (main owns one and passes it by reference; tests build their own).
struct AppState {
    // Provided, so that `make_unique<AppState>()` does not zero all of it before the
    // members' own initialisers run (every member has one).
    AppState() {}
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    BlockModel blocks;
    Catalogue catalogue;
    RunState run;
    ScanState scan;
    ScreenTables screens;
    MimicState mimicState; // pending clicks, banner state, animation counters
    ProjectTables project;
    TrendTables trends;
    IoGrafTables ioGraf;          // the I/O oscilloscope's channels
    JournalTables journal;
    DesignerTables designer;
    PlantTables plant;
    NetlistItems netlist;
    NetlistCompilerState compiler;
    ControllerLink link; // Num_COM, Num_Net and the serial and TCP stand-ins
    AlgState alg;                 // shared by every ALG block's step program
    AlgBreakpoint algBreakpoint;  // the debugger's "ПАУЗА" box and step number
    std::unique_ptr<AlgSteps> algSteps; // the flowchart import's step records, made by the first import
    ClickState clicks;            // what the last mimic element click left for its dialog
};

// The run-time defaults that the main window's load handler sets in the shared tables.
void setRunTimeDefaults(AppState& state);

} // namespace tolmar
