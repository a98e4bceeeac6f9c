/*
 * Maps each ReportKind to its slot count and its used-flag array, so the designer can test, set,
 * find and clear slots without branching on the kind. It also fills Out_Num_Table with one run of
 * output numbers per block type. The flag arrays have different integer types, and setUsedFlag
 * narrows the given value to the type of the kind's array.
 */
#include "designer/report_slots.h"

#include <initializer_list>

namespace tolmar {

int lastSlot(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Parameter:
        return DesignerTables::kParameters;
    case ReportKind::Text:
        return DesignerTables::kTexts;
    case ReportKind::Line:
        return DesignerTables::kLines;
    case ReportKind::Table:
        return DesignerTables::kTables;
    case ReportKind::Picture:
        return DesignerTables::kPictures;
    }
    // Reached only for a value outside the enum, which has no slots.
    return 0;
}

int usedFlag(const DesignerTables& d, ReportKind kind, int slot)
{
    switch (kind) {
    case ReportKind::Parameter:
        return d.Rep_Parametr_Used(slot);
    case ReportKind::Text:
        return d.Rep_Text_Used(slot);
    case ReportKind::Line:
        return d.Rep_Line_Used(slot);
    case ReportKind::Table:
        return d.Rep_Tab_Used(slot);
    case ReportKind::Picture:
        return d.Rep_Image_Used(slot);
    }
    return 0;
}

void setUsedFlag(DesignerTables& d, ReportKind kind, int slot, int value)
{
    switch (kind) {
    case ReportKind::Parameter:
        d.Rep_Parametr_Used(slot) = static_cast<int16_t>(value);
        break;
    case ReportKind::Text:
        d.Rep_Text_Used(slot) = static_cast<uint8_t>(value);
        break;
    case ReportKind::Line:
        d.Rep_Line_Used(slot) = static_cast<int16_t>(value);
        break;
    case ReportKind::Table:
        d.Rep_Tab_Used(slot) = static_cast<int16_t>(value);
        break;
    case ReportKind::Picture:
        d.Rep_Image_Used(slot) = static_cast<int16_t>(value);
        break;
    }
}

int lowestFreeSlot(const DesignerTables& d, ReportKind kind)
{
    // Slot 0 is never handed out.
    for (int i = 1; i <= lastSlot(kind); ++i)
        if (usedFlag(d, kind, i) == 0)
            return i;
    return -1;
}

void freeAllSlots(DesignerTables& d)
{
    for (ReportKind kind : {ReportKind::Parameter, ReportKind::Text, ReportKind::Line, ReportKind::Table,
                             ReportKind::Picture})
        for (int i = 0; i <= lastSlot(kind); ++i)
            setUsedFlag(d, kind, i, 0);
    d.Rep_Graf_Placed = 0;
}

namespace {

// Entries k = 0, 1, ... counting from `first` down to `last` (or up when first < last).
void run(DesignerTables& d, int type, int first, int last)
{
    // The step follows the direction: run(d, 5, 16, 9) writes 16, 15, ..., 9 to entries 0..7, and
    // first == last writes a single entry.
    const int step = first <= last ? 1 : -1;
    int k = 0;
    for (int v = first;; v += step) {
        d.Out_Num_Table(type, k++) = static_cast<uint8_t>(v);
        // The check comes after the write, so `last` is always written; entries past the run keep
        // the values they had.
        if (v == last)
            break;
    }
}

} // namespace

void fillOutNumTable(DesignerTables& d)
{
    // Each call writes one block type's entries from 0 upward; types that are not listed are not
    // written.
    run(d, 1, 1, 16);   // A_I
    run(d, 3, 1, 8);    // D_I
    run(d, 4, 9, 9);    // D_O
    run(d, 5, 16, 9);   // RS4
    run(d, 6, 1, 1);    // SYS
    for (int t : {9, 10, 11, 12}) // MUL, SUM, DIV, SQR
        run(d, t, 12, 9);
    run(d, 13, 8, 5);   // ABS
    for (int t : {17, 18, 19, 20, 21}) // AND, OR_, XOR, TRI, REG
        run(d, t, 12, 9);
    run(d, 25, 9, 2);   // S_P
    run(d, 26, 13, 9);  // PID
    run(d, 27, 16, 9);  // MUX
    run(d, 28, 8, 5);   // PRO
    run(d, 29, 16, 9);  // PAN
    run(d, 30, 8, 8);   // RTC
    run(d, 31, 8, 6);   // COD
    run(d, 33, 10, 9);  // MIN
    run(d, 34, 8, 3);   // LIM
    run(d, 35, 10, 5);  // CMP
    run(d, 36, 16, 9);  // TIM
    run(d, 37, 11, 9);  // COU
    run(d, 38, 16, 9);  // OSC
    run(d, 42, 40, 33); // JUR
    run(d, 44, 14, 9);  // LOG
    run(d, 45, 64, 33); // ALG
    run(d, 46, 16, 9);  // UNI
}

} // namespace tolmar
