#pragma once
#include "project/netlist_reader.h"
#include "project/prt_blocks.h"
#include "project/prt_equipment_records.h"
#include "project/prt_format.h"
#include "project/prt_indicator_records.h"

#include <QString>

#include <cstdint>

namespace tolmar {

// Header lines 2 to 7 of a project file.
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
    StagedScreens screens;  // pictures, flags, grid, first element section
    EquipmentRecords equipment; // sections 6 to 12
    BlockSection blocks;
    NetlistCollection netlist;
};

} // namespace tolmar
