#pragma once
#include <cstdint>

namespace tolmar {

// Request state of the alarm journal window.
struct JournalTables {
    int16_t JURNAL_Page = 0;    // page 0..31; 200 = the controller's current page
    int16_t JURNAL_Find = 0;    // date-search request
    uint8_t JURNAL_Request = 0; // page request flag
};

} // namespace tolmar
