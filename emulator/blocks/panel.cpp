/*
 * Implements the PAN panel block two ways: computePan is its scan computation, driven by the mode
 * cell and inputs, and pressPanelKey applies one key press to the block's cells. A press stages
 * its reads and writes in Cells and commits only when no index or input fetch faults, so a failed
 * press changes nothing and returns false. PanelKeyState carries the release cell and a repeat
 * count from one press to the next.
 */
#include "emulator/blocks/panel.h"
#include "emulator/blocks/input_inversion.h"
#include "model/fault.h"
#include "model/output_address.h"

#include <cmath>
#include <map>

namespace tolmar {

namespace {
constexpr int kOffOn2 = 1;
constexpr int kHandAuto = 2;
constexpr int kStartStop = 3;
constexpr int kIncDecReg = 5;

// Reset input codes of the hand/auto mode.
constexpr int kResetSwitch = 1;
constexpr int kToHand = 2;
constexpr int kToAuto = 3;

int16_t whole(float v) { return toInt16(v); }
} // namespace

void computePan(ScanContext& ctx, int b)
{
    using namespace pan_cell;
    const int16_t m = whole(ctx.cell(b, Mode));

    // Mode 5 reads inputs 4..7 as values, so only the other modes invert them; the command inputs
    // 0..3 are inverted in modes 1 and 2 only.
    if (m != kIncDecReg)
        invertInputsLogically(ctx, b, 4, 7);
    if (m == kOffOn2 || m == kHandAuto)
        invertInputsLogically(ctx, b, 0, 3);

    switch (m) {
    case kOffOn2:
        for (int k = 0; k < Channels; ++k) {
            if (inp16(ctx, k) == 1) {
                ctx.cell(b, chanA(k)) = 0.0f;
                ctx.cell(b, chanB(k)) = 0.0f;
            }
        }
        break;
    case kHandAuto:
        for (int k = 0; k < Channels; ++k) {
            // The follow step comes before the command, so a reset on input k overrides the
            // followed value within the same scan.
            if (whole(ctx.cell(b, chanB(k))) == 1) // automatic: follow IN_A
                ctx.cell(b, chanA(k)) = inp16(ctx, 4 + k) != 0 ? 1.0f : 0.0f;
            switch (inp16(ctx, k)) {
            case kResetSwitch: ctx.cell(b, chanA(k)) = 0.0f; break;
            case kToHand: ctx.cell(b, chanB(k)) = 0.0f; break;
            case kToAuto: ctx.cell(b, chanB(k)) = 1.0f; break;
            default: break;
            }
        }
        break;
    case kStartStop:
        if (inp16(ctx, 1) == 1)
            ctx.cell(b, StartStop) = 1.0f;
        if (inp16(ctx, 0) == 1) // stop wins over start
            ctx.cell(b, StartStop) = 0.0f;
        break;
    case kIncDecReg:
        for (int k = 0; k < Channels; ++k)
            if (whole(ctx.cell(b, chanB(k))) > 0) // automatic: the value itself
                ctx.cell(b, chanA(k)) = ctx.inp(4 + k);
        break;
    default: // modes 0 and 4 and anything else: the keys alone act
        break;
    }
}


namespace {

bool roundsToZero(float v) { return keyWhole(v) == 0; }

// The cells of one block as one key action sees them: reads see earlier writes, every
// index is checked, and nothing reaches Block_Value unless the whole action succeeds.
class Cells {
public:
    Cells(BlockModel& blocks, int base) : blocks_(blocks), base_(base) {}

    int index(int n) const
    {
        const long long i = static_cast<long long>(base_) + n;
        // Every index is limited to 0..10000 before use, so a bad base or cell number faults the
        // whole action.
        if (i < 0 || i > 10000)
            throw Fault(Fault::Kind::Index, "Block_Value");
        return static_cast<int>(i);
    }
    float get(int n) const
    {
        const int i = index(n);
        const auto it = staged_.find(i);
        return it != staged_.end() ? it->second : blocks_.Block_Value(i);
    }
    void set(int n, float v) { staged_[index(n)] = v; }
    void commit()
    {
        for (const auto& [i, v] : staged_)
            blocks_.Block_Value(i) = v;
    }

private:
    BlockModel& blocks_;
    int base_;
    // Ordered by index; a cell set twice keeps only its last value.
    std::map<int, float> staged_;
};

} // namespace

int keyWhole(float v)
{
    // E.g. 2.5 gives 2 in the default rounding mode, while NaN, infinities and 40000.0 give
    // NoWhole.
    const double r = std::nearbyint(static_cast<double>(v));
    if (!(r >= -32768.0 && r <= 32767.0))
        return NoWhole;
    return static_cast<int>(r);
}

bool pressPanelKey(BlockModel& blocks, const Catalogue& cat, int b, const PanelKey& key, PanelKeyState& state)
{
    using namespace pan_cell;
    const int group = key.group;
    const int k = key.channel;
    try {
        Cells c(blocks, blocks.Block_Base(b));
        // Copies, so a faulting press leaves the state unchanged too.
        std::optional<int> record = state.releaseCell;
        int16_t count = state.repeatCount;
        // From a count of 0, ten calls step by 1 and later ones by 10.
        const auto step = [&count]() -> float {
            if (count < 10) {
                ++count;
                return 1.0f;
            }
            return 10.0f;
        };
        const int a = chanA(k);
        const int v = chanB(k);
        const int mode = keyWhole(c.get(Mode));

        if (key.onPanel && mode >= 0 && mode <= 5) {
            // Input k (output o of block src) reads 0, as the scan would fetch it.
            const auto inputReadsZero = [&] {
                // Row 2k holds input k's output number and row 2k + 1 its source block.
                const int o = blocks.Link_Table(2 * k, b);
                const int src = blocks.Link_Table(2 * k + 1, b);
                return roundsToZero(scanOutputValue(blocks, cat, src, o));
            };
            switch (mode) {
            case 0:
                if (group == 45) {
                    c.set(a, 1.0f);
                    c.set(v, 1.0f);
                    record = c.index(v);
                }
                break;
            case 1:
                // Group 32 sets B and group 45 sets A, each only while input k reads 0 and the
                // other cell is 0.
                if (group == 32 && inputReadsZero() && c.get(a) == 0.0f)
                    c.set(v, 1.0f);
                else if (group == 45 && inputReadsZero() && c.get(v) == 0.0f)
                    c.set(a, 1.0f);
                break;
            case 2:
                if (group == 32)
                    c.set(v, roundsToZero(c.get(v)) ? 1.0f : 0.0f);
                else if (group == 45 && key.kind == 19)
                    c.set(a, c.get(a) == 0.0f ? 1.0f : 0.0f);
                else if (group == 45 && roundsToZero(c.get(v)))
                    c.set(a, 1.0f);
                break;
            case 3:
                if (key.code == 46) { // start
                    c.set(chanB(1), 1.0f);
                    c.set(StartStop, 1.0f);
                } else if (key.code == 47) { // stop
                    c.set(chanB(2), 1.0f);
                    c.set(StartStop, 0.0f);
                }
                break;
            case 4:
                if (group == 45) {
                    c.set(a, 1.0f);
                    const float limit = c.get(pan_cell::limit(k));
                    // B counts up by the step while below the limit cell, e.g. 3 to 4 with limit
                    // 5, and is set to the limit otherwise.
                    c.set(v, c.get(v) < limit ? c.get(v) + step() : limit);
                    record = c.index(a);
                }
                break;
            case 5:
                if (group == 32) {
                    c.set(v, roundsToZero(c.get(v)) ? 1.0f : 0.0f);
                } else if (group == 45 && c.get(v) == 0.0f) {
                    // A moves by 1 within 0..100, and only while B is 0.
                    const float up = c.get(a) + 1.0f;
                    c.set(a, up > 100.0f ? 100.0f : up);
                } else if (group == 58 && c.get(v) == 0.0f) {
                    const float down = c.get(a) - 1.0f;
                    c.set(a, down < 0.0f ? 0.0f : down);
                }
                break;
            default: break;
            }
        }

        if (group == 58) {
            // The second test reads the raw mode cell, so a mode cell of 2.4 keeps A when B is
            // nonzero but still clears B.
            if (!((mode == 2 && !roundsToZero(c.get(v))) || mode == 5))
                c.set(a, 0.0f);
            if (!(c.get(Mode) == 2.0f || mode == 4 || mode == 5))
                c.set(v, 0.0f);
            if (mode == 0) {
                c.set(v, 1.0f);
                record = c.index(v);
            } else if (mode == 4) {
                c.set(a, 1.0f);
                // B counts down by the step, or becomes 0 when it is not above 0.
                c.set(v, c.get(v) > 0.0f ? c.get(v) - step() : 0.0f);
                record = c.index(a);
            }
        }

        // The commit and state updates follow every step that can fault, so the action takes
        // effect whole or not at all.
        c.commit();
        state.releaseCell = record;
        state.repeatCount = count;
        return true;
    } catch (const Fault&) {
        // A cell or table entry out of range: the action is dropped whole.
        return false;
    }
}

} // namespace tolmar
