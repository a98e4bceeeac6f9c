#pragma once
#include "emulator/scan_context.h"

#include <cstdint>
#include <optional>

namespace tolmar {

// Operator-panel block: four channels of two cells each, switched by the panel keys;
// modes 1, 2, 3 and 5 add logic driven by the inputs. Writes only cells 2 to 9.
void computePan(ScanContext& ctx, int block);

// Cells of a panel block; the panel keys use the same map.
namespace pan_cell {
constexpr int Mode = 0;
constexpr int Channels = 4;
constexpr int chanA(int k) { return 2 * k + 2; } // first cell of channel k
constexpr int chanB(int k) { return 2 * k + 3; } // second cell of channel k
constexpr int limit(int k) { return 10 + k; }    // upper limit of channel k's value (mode 4)
constexpr int out(int j) { return 2 + j; }       // output j
constexpr int StartStop = 2;                     // mode 3
} // namespace pan_cell

// A key of an operator panel as it reaches a block: its group (32 the first row of keys,
// 45 the second, 58 the third), its channel 0..3 (code = group + channel) and the kind of
// its picture (19 the tumbler). `onPanel`: the block is a PAN block or the key sits on
// screen 0; otherwise only the third row acts.
struct PanelKey {
    int group = 0;
    int channel = 0;
    int code = 0;
    int kind = 0;
    bool onPanel = false;
};

// What a held key leaves for its release and its repeat: the cell its release clears and
// how many repeats have stepped by 1 (after 10 the step is 10).
struct PanelKeyState {
    std::optional<int> releaseCell;
    int16_t repeatCount = 0;
};

// Whole number of a cell value as the keys read it, halves to even; NoWhole when it is
// out of range.
constexpr int NoWhole = -1000;
int keyWhole(float v);

// One press (or repeat) of `key` on the cells of block b, read and written in the PAN
// block's map by its mode. All or nothing: false, with nothing written and `state`
// unchanged, when a cell or table entry is out of range.
bool pressPanelKey(BlockModel& blocks, const Catalogue& cat, int b, const PanelKey& key, PanelKeyState& state);

} // namespace tolmar
