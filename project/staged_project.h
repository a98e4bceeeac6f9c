#pragma once
#include "project/netlist_reader.h"
#include "model/screen_tables.h"
#include "project/prt_blocks.h"
#include "project/prt_format.h"
#include "project/prt_screen_records.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tolmar {

// Header lines 2 to 7 of a project file, as read (project_load.cpp walks them in file order).
struct PrtHeader {
    QString Project_Name;
    int16_t Num_COM = 0;
    QString TCP_Host;
    int32_t TCP_Port = 0;
    int16_t Num_Net = 0;
    QString schemaLine;     // line 7, e.g. "\scheme.net"
};

// A project file and its netlist read through, before anything is replaced.
struct StagedProject {
    QString fileName;
    FormatState format;     // line 1 applied to the class entries in force
    PrtHeader header;
    QString Name_Schema;    // current folder + line 7
    ScreenTables screens;   // sections 2, 3 and 5 to 12 as read, rows 0..N
    ScreenExtras screenExtras;  // what of them lands in no table
    std::array<int16_t, 4> grid{}; // section 4: Setka_Step(0), Setka_Step(1), Setka_Step2, unused
    BlockSection blocks;
    NetlistCollection netlist;
};

} // namespace tolmar
