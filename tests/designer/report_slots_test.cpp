/*
 * Tests the report slot helpers on DesignerTables: fillOutNumTable's per-block-type output table,
 * freeAllSlots, lowestFreeSlot, and the range-checked usedFlag and setUsedFlag.
 */
#include "designer/report_slots.h"

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

TEST(OutNumTable, ListsTheOutputsOfEachBlockType)
{
    auto d = std::make_unique<DesignerTables>();
    fillOutNumTable(*d);
    // Each case gives a block type, a position and the expected output number. A 0 follows a
    // type's last output (type 26 after position 4, type 45 after position 31), and types 2 and 51
    // have 0 at position 0.
    struct Case {
        int type, position, out;
    } cases[] = {
        {26, 0, 13}, {26, 1, 12}, {26, 2, 11}, {26, 3, 10}, {26, 4, 9}, {26, 5, 0}, // PID
        {45, 31, 33}, {45, 32, 0},                                                 // ALG, 32 outputs
        {42, 7, 33},  {5, 0, 16},  {4, 0, 9},  {1, 15, 16}, {1, 16, 0},            // JUR, RS4, D_O, A_I
        {2, 0, 0},    {51, 0, 0},  {31, 2, 6}, {30, 0, 8},                         // A_O none, COD, RTC
    };
    for (const Case& c : cases)
        EXPECT_EQ(d->Out_Num_Table(c.type, c.position), c.out) << c.type << "," << c.position;
}

TEST(ReportSlots, LoadFreesEveryFlagAndKeepsTheFields)
{
    auto d = std::make_unique<DesignerTables>();
    d->Rep_Text_Used(3) = 1;
    d->Rep_Text_X(3) = 77;
    d->Rep_Parametr_Used(32) = 2;
    d->Rep_Line_Used(0) = 1;
    d->Rep_Tab_Used(4) = 1;
    d->Rep_Image_Used(8) = 1;
    d->Rep_Graf_Placed = 1;
    d->Rep_Time_Placed = 1;
    // Flags of every kind are cleared, including values other than 1 and slot 0. Positions and the
    // time stamp flag stay.
    freeAllSlots(*d);
    for (ReportKind k : {ReportKind::Parameter, ReportKind::Text, ReportKind::Line, ReportKind::Table,
                          ReportKind::Picture})
        EXPECT_EQ(lowestFreeSlot(*d, k), 1);
    EXPECT_EQ(d->Rep_Text_Used(3), 0);
    EXPECT_EQ(d->Rep_Parametr_Used(32), 0);
    EXPECT_EQ(d->Rep_Line_Used(0), 0);
    EXPECT_EQ(d->Rep_Graf_Placed, 0);
    EXPECT_EQ(d->Rep_Text_X(3), 77);
    EXPECT_EQ(d->Rep_Time_Placed, 1); // the stamp is the window's to reset
}

TEST(ReportSlots, LowestFreeSlotSkipsTheTemplateAndReportsFull)
{
    auto d = std::make_unique<DesignerTables>();
    // Slot 0 is skipped, so an empty table gives 1; a flag of 2 counts as taken, just like 1.
    EXPECT_EQ(lowestFreeSlot(*d, ReportKind::Table), 1);
    d->Rep_Tab_Used(1) = 1;
    d->Rep_Tab_Used(2) = 2;
    EXPECT_EQ(lowestFreeSlot(*d, ReportKind::Table), 3);
    for (int i = 1; i <= 4; ++i)
        setUsedFlag(*d, ReportKind::Table, i, 1);
    // Returns -1 once slots 1 to 4 are all taken.
    EXPECT_EQ(lowestFreeSlot(*d, ReportKind::Table), -1);
    // Picture slot 9 and line slot -1 are out of range and throw Fault.
    EXPECT_THROW(usedFlag(*d, ReportKind::Picture, 9), Fault);
    EXPECT_THROW(setUsedFlag(*d, ReportKind::Line, -1, 1), Fault);
}

} // namespace
} // namespace tolmar
