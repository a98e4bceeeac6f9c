#pragma once
#include "model/designer_tables.h"

namespace tolmar {

// The element kinds that live in slots and control arrays.
enum class ReportKind { Parameter, Text, Line, Table, Picture };

// The highest slot of a kind (32, 128, 64, 4, 8).
int lastSlot(ReportKind kind);
// The used flag of a slot; an index outside the kind's slots raises Fault.
int usedFlag(const DesignerTables& d, ReportKind kind, int slot);
void setUsedFlag(DesignerTables& d, ReportKind kind, int slot, int value);
// The lowest slot 1..lastSlot(kind) whose flag is 0, or -1 when all are taken.
int lowestFreeSlot(const DesignerTables& d, ReportKind kind);

// The designer's load: every used flag and the graph's placed flag to 0, the other fields kept.
void freeAllSlots(DesignerTables& d);

// The output numbers the parameter dialog lists per block type.
void fillOutNumTable(DesignerTables& d);

} // namespace tolmar
