#pragma once
#include "checked_array.h"
#include "current_page.h"

#include <cstdint>

namespace tolmar {

// The journal page the program holds, and the journal window's request state.
struct JournalTables {
    // Page image: bytes 1..330 (0 unused). Record k (0..31) is bytes 10k + 3 .. 10k + 12;
    // 323 the controller's current record, 324 the page (199 = 0), 325/326 the fill level,
    // high byte first.
    Array1<uint8_t, 0, 330> JURNAL_Byte{"JURNAL_Byte"};
    int16_t JURNAL_Page = 0;    // page 0..31, or kCurrentPage: the controller's current page
    int32_t JURNAL_Count = 0;   // fill level in record bytes (10 a record, 320 a page), 0..65535
    int16_t JURNAL_Find = 0;    // date-search request
    uint8_t JURNAL_Request = 0; // page request flag
    int16_t Sel_Row = 0;        // selected grid row 0..32 (0 = the heading row)
    uint8_t JURNAL_Step = 0;    // step of the exchange that serves a date search
    // The date searched last: hour 0..23, day 1..31, month 1..12, year 19..50.
    int16_t JURNAL_Find_Hour = 0;
    int16_t JURNAL_Find_Day = 1;
    int16_t JURNAL_Find_Month = 1;
    int16_t JURNAL_Find_Year = 19;
    int16_t JURNAL_Find_Remember = 0;   // 1 once the date search has opened
    // Element 1: the grid row whose stamp carries the highlight tint; kept while the window is closed.
    Array1<int16_t, 0, 1> JURNAL_Base{"JURNAL_Base"};
};

} // namespace tolmar
