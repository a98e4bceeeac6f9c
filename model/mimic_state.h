#pragma once
#include <cstdint>
#include <optional>

namespace tolmar {

// Run-time state of the mimic screens' refresh, animation and operator keys.
struct MimicState {
    // Clicks an operator key left for the next refresh, by item of the shown screen:
    // entry ClickGo a go-to label, entry ClickMenu a menu button. Empty = nothing pending
    // (item 0 is an item like any other).
    static constexpr int ClickGo = 0;
    static constexpr int ClickMenu = 1;
    std::optional<int16_t> Click_Pending[2] = {};

    // Event number the warning banner shows; 0 = none.
    int16_t Varning_Last = 0;

    // Frame counters of the mechanism animation; never reset.
    uint8_t Vent_Frame4 = 0; // 0..3
    uint8_t Vent_Frame3 = 0; // 0..2
    uint8_t Vent_Frame6 = 0; // 0..5
};

} // namespace tolmar
