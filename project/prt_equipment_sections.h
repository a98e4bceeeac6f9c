#pragma once
#include "project/prt_equipment_records.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace tolmar {

class PrtLineReader;
struct ProjectModel;
struct StagedProject;

// Section readers, in file order; each reads its section of `in` into `out.equipment`
// under the format class and screen count of `out.format`; a line that does not convert
// raises PrtReadError naming it.
void readEquipment(PrtLineReader& in, StagedProject& out);
void readTextLabels(PrtLineReader& in, StagedProject& out);
void readBackColours(PrtLineReader& in, StagedProject& out);
void readTrendPictures(PrtLineReader& in, StagedProject& out);
void readClocks(PrtLineReader& in, StagedProject& out);
void readOperatorControls(PrtLineReader& in, StagedProject& out);
void readMenuButtons(PrtLineReader& in, StagedProject& out);

// Commits of the same sections into the screen tables, rows 0..N only. The equipment
// commit clears every Vent_State; without equipment records (class 1) it clears only
// Vent_Exist, Vent_X and Vent_Y of rows 0..N, and the screen settings keep what an earlier
// project set. Back colours have no table: their commit writes nothing.
void commitEquipment(const StagedProject& staged, ProjectModel& model);
void commitTextLabels(const StagedProject& staged, ProjectModel& model);
void commitBackColours(const StagedProject& staged, ProjectModel& model);
void commitTrendPictures(const StagedProject& staged, ProjectModel& model);
void commitClocks(const StagedProject& staged, ProjectModel& model);
void commitOperatorControls(const StagedProject& staged, ProjectModel& model);
void commitMenuButtons(const StagedProject& staged, ProjectModel& model);

// The mask bit of item j (1..32) of a screen's Vent_Mask words; item 0 has none.
bool ventMaskBit(int32_t word0, int32_t word1, int item);

} // namespace tolmar
