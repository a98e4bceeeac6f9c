#pragma once
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/checked_array.h"
#include "model/netlist_items.h"
#include "model/project_tables.h"
#include "platform/reporter.h"

#include <QString>
#include <cstdint>

namespace tolmar {

// One entry of the component table.
struct NetlistComponent {
    QString reference;  // by component counter: characters 12..14 of "(compInst"
    QString mnemonic;   // by component counter: characters 16..18 of "(originalName"
    QString symbolName; // by block number: the quoted name of "(originalName"
};

// What the compiler keeps between its passes and between compilations.
struct NetlistCompilerState {
    Array1<NetlistComponent, 1, 100> Netlist_Comp{"Netlist_Comp"};
    // Item number of each block's first attribute item; 0 = the block has none.
    Array1<int16_t, 1, 100> Attr_Start{"Attr_Start"};

    // Attribute step: value column (kept between blocks and compilations) and the
    // positions of the next numeric and text attribute of the block being compiled.
    int16_t Attr_Col = 0;
    int16_t Attr_Pos = 0;
    int16_t Attr_Text_Pos = 0;
};

// One run of NETLIST_COMPILE: the tables it works on and its running totals.
struct NetlistCompilation {
    BlockModel& model;
    Catalogue& catalogue; // the attribute step writes the PAN, OSC and UNI rows of Type_Attr_Cell
    NetlistItems& items;
    NetlistCompilerState& state;
    ProjectTables& project; // PRT_Class, ALG_Lines and the ALG lines in; ALG_Text_Start, REPORT_Names out
    int count;            // items 1..count are examined
    Reporter& reporter;   // the compiler's messages

    int cellTotal = 0;       // cells laid out so far
    int textTotal = 0;       // text entries laid out so far
    int Prog_Text_Count = 0; // second text count, advanced by the attribute step

    // Item i (1-based); "" outside the table.
    QString item(long long i) const { return items.item(i); }
    // Item i for writing; Fault(Index) outside the table.
    QString& itemRef(long long i) { return items.Netlist_Item(i - 1); }
};

// The attribute step of present block b, run inside the layout loop right after the
// block's Block_Base and Block_Text_Base are set. A Fault thrown here ends the
// compilation through the error exit.
using AttributeStep = void (*)(NetlistCompilation& cx, int b);
// The block's attribute items into its cells and texts, its variant code, the ALG
// block's parameters and program copy, the report names (netlist_attributes.cpp).
void compileBlockAttributes(NetlistCompilation& cx, int b);

// How a compilation ended: Failed when the error exit ran.
enum class CompileOutcome { Compiled, Failed };

// Compiles Netlist_Item(0..count - 1) (count = stored items + 1) into the block
// model: component table, block types, layout with the attribute step of every
// present block, inversion masks and links. Reports through `reporter`: the block
// number messages of the fixed blocks, or the error exit's message after any fault
// (everything written until then stays). The items are rearranged in place.
CompileOutcome NETLIST_COMPILE(int count, BlockModel& model, Catalogue& catalogue, NetlistItems& items,
                     NetlistCompilerState& state, ProjectTables& project, Reporter& reporter,
                     AttributeStep attributeStep = compileBlockAttributes);

} // namespace tolmar
