/*
 * Keeps a copy of each table a ProjectModel reaches, made once by the constructor, so later runs
 * can be checked against it and rolled back. The same* helpers decide what counts as a change:
 * each compares only the fields it lists, plainly with == or through same() for indexed tables.
 * firstDifference walks the tables in a fixed order and names the first that differs. restore goes
 * through the same tables and copies back only those its helper calls unequal. A snapshot must
 * exist before either is called, which the constructor guarantees by taking the model it copies.
 */
#pragma once
// A kept copy of every table that opening a project can change (the ProjectModel's), to
// compare the live tables with and to put back those that differ.
#include "link/link_settings.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"
#include "model/netlist_items.h"
#include "model/project_tables.h"
#include "model/run_state.h"
#include "model/screen_tables.h"
#include "model/trend_tables.h"
#include "project/netlist_compiler.h"
#include "project/project_model.h"
#include "tests/fuzz/table_compare.h"

namespace tolmar::fuzz {

// Only these seven RunState fields are compared; a change to any other RunState field is neither
// reported by firstDifference nor undone by restore.
inline bool sameRun(const RunState& a, const RunState& b)
{
    return a.Project_Loaded == b.Project_Loaded && a.SYS_Start == b.SYS_Start && a.Cur_Screen == b.Cur_Screen &&
           a.Name_Schema == b.Name_Schema && a.IO_Block_Num == b.IO_Block_Num && a.IO_Block_Type == b.IO_Block_Type &&
           a.Loading_Project == b.Loading_Project;
}

// Scalars are compared with ==, and the indexed tables (parameters, texts, step layout, report
// names) element by element through same().
inline bool sameProject(const ProjectTables& a, const ProjectTables& b)
{
    return a.Project_Name == b.Project_Name && a.PRT_Class == b.PRT_Class && a.Screens_Max == b.Screens_Max &&
           a.ALG_Lines == b.ALG_Lines && a.PRT_Extra_Lines == b.PRT_Extra_Lines &&
           a.PRT_Extra_Bytes == b.PRT_Extra_Bytes && same(a.ALG_PRT_Par, b.ALG_PRT_Par) &&
           same(a.ALG_PRT_Text, b.ALG_PRT_Text) && same(a.ALG_Step_Layout, b.ALG_Step_Layout) &&
           a.ALG_Text_Start == b.ALG_Text_Start && a.REPORT_Round == b.REPORT_Round &&
           same(a.REPORT_Names, b.REPORT_Names) && a.REPORT_Signal == b.REPORT_Signal &&
           a.REPORT_Request == b.REPORT_Request && a.REPORT_Archive == b.REPORT_Archive;
}

// The whole Netlist_Item table is the only thing compared, so this helper sees nothing else in
// NetlistItems.
inline bool sameNetlist(const NetlistItems& a, const NetlistItems& b)
{
    return same(a.Netlist_Item, b.Netlist_Item);
}

// TCP_Send_Count is part of the comparison, so anything that moves the send counter counts as a
// changed link table.
inline bool sameLink(const LinkSettings& a, const LinkSettings& b)
{
    return a.Num_COM == b.Num_COM && a.Num_Net == b.Num_Net && a.TCP_Host == b.TCP_Host && a.TCP_Port == b.TCP_Port &&
           a.TCP_Send_Count == b.TCP_Send_Count;
}

// Every field of the TrendTables (floats by their bits).
inline bool sameTrends(const TrendTables& a, const TrendTables& b)
{
    // If any listed field differs, restore copies the whole TrendTables back, not just that field.
    return sameTrendPage(a, b) && a.GRAFIK_Page_Tek == b.GRAFIK_Page_Tek && a.GRAFIK_Online == b.GRAFIK_Online &&
           sameValue(a.GRAFIK_Period, b.GRAFIK_Period) && same(a.GRAFIK_Palette, b.GRAFIK_Palette) &&
           same(a.GRAFIK_Packet, b.GRAFIK_Packet) && same(a.GRAFIK_Find_State, b.GRAFIK_Find_State) &&
           a.GRAFIK_Find_Hour == b.GRAFIK_Find_Hour && a.GRAFIK_Find_Day == b.GRAFIK_Find_Day &&
           a.GRAFIK_Find_Month == b.GRAFIK_Find_Month && a.GRAFIK_Find_Year == b.GRAFIK_Find_Year &&
           same(a.GRAFIK_Last_Y, b.GRAFIK_Last_Y) && a.GRAFIK_Skal_Pen == b.GRAFIK_Skal_Pen &&
           a.GRAFIK_Skal_Step == b.GRAFIK_Skal_Step && same(a.GRAFIK_Skal_Text, b.GRAFIK_Skal_Text) &&
           a.GRAFIK_Print_Pass == b.GRAFIK_Print_Pass && a.GRAFIK_To_Rep == b.GRAFIK_To_Rep &&
           a.Rep_Load_State == b.Rep_Load_State;
}

// Every catalogue table here is indexed, so each pair goes through same(); a single differing
// entry in, say, JURNAL_Order makes the whole catalogue differ.
inline bool sameCatalogue(const Catalogue& a, const Catalogue& b)
{
    return same(a.Type_PRT_Lines, b.Type_PRT_Lines) && same(a.Type_Attr_Cell, b.Type_Attr_Cell) &&
           same(a.Type_Attr_Text, b.Type_Attr_Text) && same(a.Type_First_OUT_Pin, b.Type_First_OUT_Pin) &&
           same(a.Type_End_OUT_Pin, b.Type_End_OUT_Pin) && same(a.SCA_Pin, b.SCA_Pin) &&
           same(a.Sensor_Name, b.Sensor_Name) && same(a.ALG_Action_Len, b.ALG_Action_Len) &&
           same(a.Type_SP_Cell, b.Type_SP_Cell) && same(a.Type_Max_SP, b.Type_Max_SP) &&
           same(a.ALG_AI_Cell, b.ALG_AI_Cell) && same(a.ALG_Then_Size, b.ALG_Then_Size) &&
           same(a.DO_Step_Div, b.DO_Step_Div) && same(a.PID_SP_Cell, b.PID_SP_Cell) &&
           same(a.Panel_Key_Kind, b.Panel_Key_Kind) && same(a.JURNAL_Order, b.JURNAL_Order) &&
           same(a.OUT_Name, b.OUT_Name) && same(a.OUT_Name_RS4, b.OUT_Name_RS4) &&
           same(a.OUT_Name_SUM, b.OUT_Name_SUM) && same(a.OUT_Name_AND, b.OUT_Name_AND) &&
           same(a.OUT_Name_OR, b.OUT_Name_OR) && same(a.OUT_Name_MUX, b.OUT_Name_MUX) &&
           same(a.OUT_Name_PID, b.OUT_Name_PID) && same(a.OUT_Name_PAN, b.OUT_Name_PAN) &&
           same(a.OUT_Name_MIN, b.OUT_Name_MIN) && same(a.OUT_Name_TIM, b.OUT_Name_TIM) &&
           same(a.OUT_Name_OSC, b.OUT_Name_OSC) && same(a.OUT_Name_UNI, b.OUT_Name_UNI) &&
           same(a.INP_Name, b.INP_Name) && same(a.INP_Name_RS4, b.INP_Name_RS4) &&
           same(a.INP_Name_SUM, b.INP_Name_SUM) && same(a.INP_Name_AND, b.INP_Name_AND) &&
           same(a.INP_Name_OR, b.INP_Name_OR) && same(a.INP_Name_MUX, b.INP_Name_MUX) &&
           same(a.INP_Name_PID, b.INP_Name_PID) && same(a.INP_Name_PAN, b.INP_Name_PAN) &&
           same(a.INP_Name_TIM, b.INP_Name_TIM) && same(a.INP_Name_OSC, b.INP_Name_OSC) &&
           same(a.INP_Name_UNI, b.INP_Name_UNI) && same(a.Type_Name, b.Type_Name) &&
           same(a.Type_Max_INP, b.Type_Max_INP) && same(a.Type_Max_OUT, b.Type_Max_OUT) &&
           same(a.Type_Cells, b.Type_Cells) && same(a.Type_Texts, b.Type_Texts) &&
           same(a.Type_OUT_Cell, b.Type_OUT_Cell);
}

// Components 1 to 100 are compared on reference, mnemonic and symbolName only. Two components that
// differ only in other fields count as equal, and the first mismatch stops the loop.
inline bool sameCompiler(const NetlistCompilerState& a, const NetlistCompilerState& b)
{
    for (long long i = 1; i <= 100; ++i) {
        const NetlistComponent& x = a.Netlist_Comp(i);
        const NetlistComponent& y = b.Netlist_Comp(i);
        if (x.reference != y.reference || x.mnemonic != y.mnemonic || x.symbolName != y.symbolName)
            return false;
    }
    // Reached only when all 100 components match; then the Attr_Start table and the three
    // attribute positions decide.
    return same(a.Attr_Start, b.Attr_Start) && a.Attr_Col == b.Attr_Col && a.Attr_Pos == b.Attr_Pos &&
           a.Attr_Text_Pos == b.Attr_Text_Pos;
}

// The tables as they were when the copy was made. Large: keep it on the heap.
struct ModelSnapshot {
    // Each member is a by-value copy taken from the matching table when the snapshot is built and
    // never changed afterwards.
    BlockModel blocks;
    Catalogue catalogue;
    RunState run;
    ProjectTables project;
    NetlistItems netlist;
    LinkSettings link;
    TrendTables trends;
    ScreenTables screens;
    DesignerTables designer;
    NetlistCompilerState compiler;

    // The tables are copied in declaration order; the copies are as large as the live tables,
    // hence the heap advice above.
    explicit ModelSnapshot(const ProjectModel& m)
        : blocks(m.blocks), catalogue(m.catalogue), run(m.run), project(m.project), netlist(m.netlist),
          link(m.link), trends(m.trends), screens(m.screens), designer(m.designer), compiler(m.compiler)
    {
    }

    // The first table that differs from the copy, or null.
    const char* firstDifference(const ProjectModel& m) const
    {
        // The order of these checks fixes which name comes back when several tables differ: blocks
        // is reported before catalogue, and so on down to compiler.
        if (!sameBlocks(m.blocks, blocks))
            return "blocks";
        if (!sameCatalogue(m.catalogue, catalogue))
            return "catalogue";
        if (!sameRun(m.run, run))
            return "run";
        if (!sameProject(m.project, project))
            return "project";
        if (!sameNetlist(m.netlist, netlist))
            return "netlist";
        if (!sameLink(m.link, link))
            return "link";
        if (!sameTrends(m.trends, trends))
            return "trends";
        if (!sameScreens(m.screens, screens))
            return "screens";
        if (!sameDesigner(m.designer, designer))
            return "designer";
        if (!sameCompiler(m.compiler, compiler))
            return "compiler";
        // Reached only when every compared field of every table matched. The names returned above
        // are string literals, so the pointer stays valid for the caller.
        return nullptr;
    }

    // Copies back every table that differs; the others are left alone (copying all of
    // them costs more than comparing).
    void restore(const ProjectModel& m) const
    {
        // The model is const, yet its tables are written, so its members must lead to the live
        // tables. Each table is handled on its own, so a differing catalogue is copied back even
        // when blocks already matched.
        putBack(m.blocks, blocks, sameBlocks);
        putBack(m.catalogue, catalogue, sameCatalogue);
        putBack(m.run, run, sameRun);
        putBack(m.project, project, sameProject);
        putBack(m.netlist, netlist, sameNetlist);
        putBack(m.link, link, sameLink);
        putBack(m.trends, trends, sameTrends);
        putBack(m.screens, screens, sameScreens);
        putBack(m.designer, designer, sameDesigner);
        putBack(m.compiler, compiler, sameCompiler);
    }

private:
    // T is deduced from live and kept, and the helper must take the same T. On inequality the
    // whole table is assigned from the copy; equal tables are left untouched.
    template <typename T>
    static void putBack(T& live, const T& kept, bool (*equal)(const T&, const T&))
    {
        if (!equal(live, kept))
            live = kept;
    }
};

} // namespace tolmar::fuzz
