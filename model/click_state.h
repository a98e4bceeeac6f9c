#pragma once
#include <cstdint>

namespace tolmar {

// What a click on a mimic-screen element leaves for the set-point dialog, and the
// handle state a level-bar click sets. Every value stays until the next click writes it.
struct ClickState {
    int16_t SP_AI_Mode = 0;      // 1 = the dialog writes an analog input, 0 = a block set-point
    int16_t SP_AI_Block = 0;     // analog-input mode: the A_I block
    int16_t SP_AI_Channel = 0;   // analog-input mode: channel 0..3
    int16_t SP_Target_Block = 0; // set-point mode: the block whose set-point is written
    int16_t SP_Num = 0;          // set-point mode: the set-point number
    // Handle mode, shared with the report designer (which sets it before it reads it):
    // 2 after a level-bar click, with that bar's item in Zoom_Level_Item.
    uint8_t Zoom_Mode = 0;
    int16_t Zoom_Level_Item = 0;
};

} // namespace tolmar
