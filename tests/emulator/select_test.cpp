/*
 * Checks the selection blocks MUX, MIN, LIM and CMP one computation at a time. A Rig places one
 * block at base 100, writes its settings straight into cells and loads up to eight values into the
 * shared input vector. It then computes the block through the dispatch table and reads results
 * from the block's cells and from Block_INP, which some computations rewrite. Tests fill memory or
 * preset outputs with marker values so that an output left unwritten or a write outside the block
 * shows.
 */
#include "dispatched.h"
#include "model/fault.h"

#include <gtest/gtest.h>
#include <array>
#include <memory>

using namespace tolmar;

namespace {

// A controller memory with blocks placed at hand-set bases; each block is computed by the
// dispatch table's computation for its type.
struct Rig {
    std::unique_ptr<BlockModel> model = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    RunState run;
    std::unique_ptr<ScanState> scan = std::make_unique<ScanState>();
    ScanContext ctx{.model = *model, .cat = *cat, .run = run, .scan = *scan, .inspectorHook = {}};

    void place(int b, int type, int base)
    {
        model->Block_Type(b) = static_cast<int16_t>(type);
        model->Block_Base(b) = static_cast<int16_t>(base);
    }
    float& cell(int b, int k) { return model->cell(b, k); }
    void compute(int b) { test::computeDispatched(ctx, b); }
    // Only slots 0..7 are set; slots from 8 up are left as they are.
    void inputs(const std::array<float, 8>& in)
    {
        for (int u = 0; u < 8; ++u)
            scan->Block_INP(u) = in[u];
    }
    std::array<float, 8> muxOutputs(int b)
    {
        // MUX outputs are cells 1..8; cell 0 holds the mode.
        std::array<float, 8> out{};
        for (int k = 0; k < 8; ++k)
            out[k] = cell(b, 1 + k);
        return out;
    }
};

constexpr int kBlock = 7;
constexpr int kBase = 100;

} // namespace

TEST(MuxBlock, OutputsByModeAddressAndGroup)
{
    // INP 0 is the address, INP 1 the group and INP 2..7 the data. Mode 3 acts as two four-output
    // demultiplexers: the low two bits of INP 0 put INP 2 on outputs 1..4, those of INP 1 put INP
    // 3 on outputs 5..8, each enabled by 0 at INP 4 or INP 5. Unlisted outputs are expected to be
    // 0.
    struct Case {
        const char* what;
        float mode;
        std::array<float, 8> in;
        std::array<float, 8> out;
        float input0After;
    };
    // Data inputs carry 10 + their number, so the output names the input it came from.
    const Case cases[] = {
        {"mode 0 address 7 group 0", 0, {7, 0, 12, 13, 14, 15, 16, 17}, {}, 7},
        {"mode 0 address 7 group 1", 0, {7, 1, 12, 13, 14, 15, 16, 17}, {13}, 7},
        {"mode 0 address 7 group 2", 0, {7, 2, 12, 13, 14, 15, 16, 17}, {}, 7},
        {"mode 0 address 7 group 3", 0, {7, 3, 12, 13, 14, 15, 16, 17}, {}, 7},
        {"mode 0 address 30 group 0", 0, {30, 0, 12, 13, 14, 15, 16, 17}, {17}, 5},
        {"mode 0 address 30 group 1", 0, {30, 1, 12, 13, 14, 15, 16, 17}, {}, 5},
        {"mode 0 address 23 group 3", 0, {23, 3, 12, 13, 14, 15, 16, 17}, {17}, 23},
        {"mode 0 address 6.5 rounds to 6", 0, {6.5f, 1, 12, 13, 14, 15, 16, 17}, {12}, 6.5f},
        {"mode 0 negative address", 0, {-1, 0, 12, 13, 14, 15, 16, 17}, {}, -1},
        {"mode 0 group 4", 0, {1, 4, 12, 13, 14, 15, 16, 17}, {}, 1},
        {"mode 0 group -1", 0, {1, -1, 12, 13, 14, 15, 16, 17}, {}, 1},
        {"mode 1 addresses 1 and 3", 1, {1, 3, 12, 13, 14, 15, 16, 17}, {13, 0}, 1},
        {"mode 1 addresses 2 and 0", 1, {2, 0, 12, 13, 14, 15, 16, 17}, {14, 15}, 2},
        {"mode 1 addresses -1 and -3", 1, {-1, -3, 12, 13, 14, 15, 16, 17}, {}, -1},
        {"mode 2 address 10 group 1", 2, {10, 1, 12, 13, 14, 15, 16, 17}, {0, 0, 12}, 10},
        {"mode 2 address 10 group 0", 2, {10, 0, 12, 13, 14, 15, 16, 17}, {}, 10},
        {"mode 2 address 7 group 0", 2, {7, 0, 12, 13, 14, 15, 16, 17}, {0, 0, 0, 0, 0, 0, 0, 12}, 7},
        {"mode 2 address -3 group 0 keeps the mask", 2, {-3, 0, 12, 13, 14, 15, 16, 17}, {0, 0, 0, 0, 0, 12}, -3},
        {"mode 2 group 5", 2, {1, 5, 12, 13, 14, 15, 16, 17}, {}, 1},
        {"mode 3 both enabled", 3, {1, 2, 12, 13, 0, 0, 16, 17}, {0, 12, 0, 0, 0, 0, 13, 0}, 1},
        {"mode 3 demultiplexer 1 disabled", 3, {1, 2, 12, 13, 1, 0, 16, 17}, {0, 0, 0, 0, 0, 0, 13, 0}, 1},
        {"mode 3 enable 0.4 rounds to 0", 3, {5, -1, 12, 13, 0.4f, 2, 16, 17}, {0, 12}, 5},
        {"mode 3 address -1 keeps the mask", 3, {-1, 7, 12, 13, 0, 0, 16, 17}, {0, 0, 0, 12, 0, 0, 0, 13}, -1},
        {"mode 4", 4, {1, 0, 12, 13, 0, 0, 16, 17}, {}, 1},
        {"mode -1", -1, {1, 0, 12, 13, 0, 0, 16, 17}, {}, 1},
    };
    for (const Case& c : cases) {
        for (uint8_t invert : {uint8_t(0), uint8_t(0xFF)}) { // inversion bits are ignored
            Rig rig;
            rig.place(kBlock, MUX, kBase);
            rig.model->Input_Invert(kBlock) = invert;
            rig.cell(kBlock, 0) = c.mode;
            for (int k = 1; k <= 8; ++k)
                rig.cell(kBlock, k) = 99; // last scan's outputs are cleared
            rig.inputs(c.in);
            rig.compute(kBlock);
            EXPECT_EQ(rig.muxOutputs(kBlock), c.out) << c.what << " invert " << int(invert);
            // The computation may rewrite INP(0), e.g. mode 0 turns address 30 into 5, but leaves
            // data inputs alone.
            EXPECT_EQ(rig.scan->Block_INP(0), c.input0After) << c.what;
            EXPECT_EQ(rig.scan->Block_INP(2), 12.0f) << c.what;
        }
    }
}

TEST(MuxBlock, AnyInputStaysInsideTheBlock)
{
    Rig rig;
    rig.place(kBlock, MUX, kBase);
    for (int i = 0; i <= 10000; ++i)
        rig.model->Block_Value(i) = -7.25f;
    // Sweeps 6 modes, 81 addresses and 10 groups, with enables taken from the low bits of group
    // and address: 4860 computations, none of which may fault or write outside cells 100..108.
    for (int mode = -1; mode <= 4; ++mode)
        for (int a = -40; a <= 40; ++a)
            for (int g = -3; g <= 6; ++g) {
                rig.cell(kBlock, 0) = float(mode);
                rig.inputs({float(a), float(g), 12, 13, float(g & 1), float(a & 1), 16, 17});
                ASSERT_NO_THROW(rig.compute(kBlock)) << mode << " " << a << " " << g;
            }
    for (int i = 0; i <= 10000; ++i) {
        if (i < kBase || i > kBase + 8) {
            ASSERT_EQ(rig.model->Block_Value(i), -7.25f) << "cell " << i;
        }
    }
}

TEST(MuxBlock, ValuesBeyondSixteenBitsFault)
{
    struct Case { const char* what; float mode; std::array<float, 8> in; };
    // Each case puts one value the chosen mode reads outside the int16 range; the values it does
    // not read stay 0.
    const Case cases[] = {
        {"mode", 40000, {}},
        {"mode 0 address", 0, {1e6f, 0}},
        {"mode 0 group", 0, {1, 32768}},
        {"mode 1 address", 1, {-40000, 0}},
        {"mode 2 group", 2, {1, 1e9f}},
        {"mode 3 address", 3, {1e5f, 0, 1, 1, 0, 1}},
        {"mode 3 enable 1", 3, {0, 0, 1, 1, 40000, 1}},
        {"mode 3 enable 2", 3, {0, 0, 1, 1, 1, -40000}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.place(kBlock, MUX, kBase);
        rig.cell(kBlock, 0) = c.mode;
        rig.inputs(c.in);
        EXPECT_THROW(rig.compute(kBlock), Fault) << c.what;
    }
}

TEST(MinBlock, SelectsSmallestOrLargest)
{
    struct Case {
        const char* what;
        float mode;
        uint8_t invert;
        std::array<float, 8> in;
        float value;
        float index;
    };
    // Cell 9 receives the selected value and cell 10 its input number, both preset to other values
    // first. Ties keep the lowest input, unconnected inputs count as 0, and an inverted input is
    // negated before comparing, e.g. 9 at input 4 becomes -9.
    const Case cases[] = {
        {"minimum, tie keeps the lower input", 0, 0, {5, 2, 2, 7, 9, 6, 8, 3}, 2, 1},
        {"maximum", 1, 0, {5, 2, 2, 7, 9, 6, 8, 3}, 9, 4},
        {"maximum in any non-zero mode", -0.5f, 0, {5, 2, 2, 7, 9, 6, 8, 3}, 9, 4},
        {"unconnected inputs take part", 0, 0, {4, 6, 5, 0, 0, 0, 0, 0}, 0, 3},
        {"first input wins when all are equal", 1, 0, {3, 3, 3, 3, 3, 3, 3, 3}, 3, 0},
        {"inverted input 4 is negated", 0, 0x10, {5, 2, 2, 7, 9, 6, 8, 3}, -9, 4},
        {"inverted input 4 drops out of the maximum", 1, 0x10, {5, 2, 2, 7, 9, 6, 8, 3}, 8, 6},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.place(kBlock, MIN, kBase);
        rig.cell(kBlock, 0) = c.mode;
        rig.cell(kBlock, 9) = 123;
        rig.cell(kBlock, 10) = 5;
        rig.model->Input_Invert(kBlock) = c.invert;
        rig.inputs(c.in);
        rig.compute(kBlock);
        EXPECT_EQ(rig.cell(kBlock, 9), c.value) << c.what;
        EXPECT_EQ(rig.cell(kBlock, 10), c.index) << c.what;
    }
}

TEST(MinBlock, InversionIsLeftInTheInputVector)
{
    Rig rig;
    rig.place(kBlock, MIN, kBase);
    // 0x81 inverts inputs 0 and 7; the negated values stay in Block_INP, and -5 at input 0 is the
    // minimum.
    rig.model->Input_Invert(kBlock) = 0x81;
    rig.inputs({5, 2, 2, 7, 9, 6, 8, 3});
    rig.compute(kBlock);
    EXPECT_EQ(rig.scan->Block_INP(0), -5.0f);
    EXPECT_EQ(rig.scan->Block_INP(1), 2.0f);
    EXPECT_EQ(rig.scan->Block_INP(7), -3.0f);
    EXPECT_EQ(rig.cell(kBlock, 9), -5.0f);
    EXPECT_EQ(rig.cell(kBlock, 10), 0.0f);
}

TEST(LimBlock, LimitsAndFlagsScanAfterScan)
{
    Rig rig;
    rig.place(kBlock, LIM, kBase);
    // Limiter 1: 0..10. Limiter 2: low 5 above high 3.
    rig.cell(kBlock, 0) = 0;
    rig.cell(kBlock, 1) = 10;
    rig.cell(kBlock, 2) = 5;
    rig.cell(kBlock, 3) = 3;
    struct Step {
        float x1, x2;
        float v1, low1, high1;
        float v2, low2, high2;
    };
    // Cells 4 and 5 hold the limited values, 6 and 7 the low flags, 8 and 9 the high flags. A flag
    // is set when the input is at or past its limit, e.g. 10 against high 10 sets limiter 1's high
    // flag.
    const Step steps[] = {
        {5, 4, 5, 0, 0, 3, 0, 1},     // 4 is both below low and above high: the high side wins
        {0, 6, 0, 1, 0, 3, 0, 1},
        {12, 2, 10, 0, 1, 5, 1, 0},
        {5, 3, 5, 0, 0, 3, 0, 1},
        {10, 5, 10, 0, 1, 3, 0, 1},
        {-1e30f, 1e30f, 0, 1, 0, 3, 0, 1},
    };
    int n = 0;
    for (const Step& s : steps) {
        rig.inputs({s.x1, s.x2});
        rig.compute(kBlock);
        EXPECT_EQ(rig.cell(kBlock, 4), s.v1) << "step " << n;
        EXPECT_EQ(rig.cell(kBlock, 6), s.low1) << "step " << n;
        EXPECT_EQ(rig.cell(kBlock, 8), s.high1) << "step " << n;
        EXPECT_EQ(rig.cell(kBlock, 5), s.v2) << "step " << n;
        EXPECT_EQ(rig.cell(kBlock, 7), s.low2) << "step " << n;
        EXPECT_EQ(rig.cell(kBlock, 9), s.high2) << "step " << n;
        ++n;
    }
}

TEST(LimBlock, InvertedInputIsNegated)
{
    Rig rig;
    rig.place(kBlock, LIM, kBase);
    rig.cell(kBlock, 0) = -10;
    rig.cell(kBlock, 1) = 10;
    rig.cell(kBlock, 2) = -10;
    rig.cell(kBlock, 3) = 10;
    // 0x02 negates input 1 only; limiter 2 passes -4, and the negated value stays in Block_INP(1).
    rig.model->Input_Invert(kBlock) = 0x02;
    rig.inputs({4, 4});
    rig.compute(kBlock);
    EXPECT_EQ(rig.cell(kBlock, 4), 4.0f);
    EXPECT_EQ(rig.cell(kBlock, 5), -4.0f);
    EXPECT_EQ(rig.scan->Block_INP(1), -4.0f);
}

namespace {
struct CmpOut { float less, equal, greater; };
bool operator==(const CmpOut& a, const CmpOut& b)
{
    return a.less == b.less && a.equal == b.equal && a.greater == b.greater;
}
std::ostream& operator<<(std::ostream& os, const CmpOut& o)
{
    return os << "(" << o.less << "," << o.equal << "," << o.greater << ")";
}
CmpOut cmpOut(Rig& rig, int c)
{
    // Comparator c's offset, band and hysteresis sit in cells 3c..3c + 2, and its less, equal and
    // greater outputs in cells 6 + 3c..8 + 3c.
    return {rig.cell(kBlock, 6 + 3 * c), rig.cell(kBlock, 7 + 3 * c), rig.cell(kBlock, 8 + 3 * c)};
}
} // namespace

TEST(CmpBlock, HysteresisZonesHoldTheOutputs)
{
    Rig rig;
    rig.place(kBlock, CMP, kBase);
    // Comparator 1: offset 0, band 2, hysteresis 1. Comparator 2: offset 3, band 2, hysteresis 1.
    rig.cell(kBlock, 0) = 0;
    rig.cell(kBlock, 1) = 2;
    rig.cell(kBlock, 2) = 1;
    rig.cell(kBlock, 3) = 3;
    rig.cell(kBlock, 4) = 2;
    rig.cell(kBlock, 5) = 1;
    const CmpOut less{1, 0, 0}, equal{0, 1, 0}, greater{0, 0, 1};
    struct Step { float value; CmpOut expect; };
    // R = 10 + 0. Values strictly inside 9..11 (band/2 = 1 around R) give equal, values below 8 or
    // above 12 give less or greater, and values in 8..9 or 11..12, ends included, keep the last
    // output: 12 after less stays less, 9 after greater stays greater, 9.0001 becomes equal.
    const Step steps[] = {
        {7, less}, {8.5f, less}, {9.5f, equal}, {10, equal}, {11.5f, equal}, {13, greater},
        {11.5f, greater}, {10.5f, equal}, {8, equal}, {7.9f, less}, {12, less}, {12.5f, greater},
        {8.5f, greater}, {9, greater}, {9.0001f, equal},
    };
    int n = 0;
    for (const Step& s : steps) {
        // Comparator 2 sees the same value shifted by its offset against reference 7.
        rig.inputs({s.value, 10, s.value, 7});
        rig.compute(kBlock);
        EXPECT_EQ(cmpOut(rig, 0), s.expect) << "step " << n << " value " << s.value;
        EXPECT_EQ(cmpOut(rig, 1), s.expect) << "step " << n << " value " << s.value;
        ++n;
    }
}

TEST(CmpBlock, BandZeroAndSinglePrecisionSums)
{
    struct Case {
        const char* what;
        float offset, band, hysteresis, value, reference;
        CmpOut expect;
    };
    // R is reference plus offset, rounded to single precision before comparing; with band 0 only a
    // value exactly equal to R reads equal.
    const Case cases[] = {
        {"band 0: equal only at reference plus offset", 1, 0, 0, 5, 4, {0, 1, 0}},
        {"band 0: just above", 1, 0, 0, 5.0001f, 4, {0, 0, 1}},
        {"band 0: just below", 1, 0, 0, 4.9999f, 4, {1, 0, 0}},
        // 0.1f + 0.2f is not 0.3f in double, but it is once rounded to single.
        {"reference plus offset rounded to single", 0.2f, 0, 0, 0.3f, 0.1f, {0, 1, 0}},
        {"value equal to R with hysteresis above band", 0, 1, 5, 10, 10, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.place(kBlock, CMP, kBase);
        rig.cell(kBlock, 0) = c.offset;
        rig.cell(kBlock, 1) = c.band;
        rig.cell(kBlock, 2) = c.hysteresis;
        rig.inputs({c.value, c.reference});
        rig.compute(kBlock);
        EXPECT_EQ(cmpOut(rig, 0), c.expect) << c.what;
    }
}

TEST(CmpBlock, InvertedInputsAreNegatedAndOverflowFaults)
{
    Rig rig;
    rig.place(kBlock, CMP, kBase);
    rig.cell(kBlock, 1) = 1;
    rig.cell(kBlock, 4) = 1;
    // 0x05 negates inputs 0 and 2: comparator 1 compares -3 with reference -3 (equal), comparator
    // 2 compares -5 with 0 (less).
    rig.model->Input_Invert(kBlock) = 0x05; // both values negated
    rig.inputs({3, -3, 5, 0});
    rig.compute(kBlock);
    EXPECT_EQ(cmpOut(rig, 0), (CmpOut{0, 1, 0}));
    EXPECT_EQ(cmpOut(rig, 1), (CmpOut{1, 0, 0}));
    EXPECT_EQ(rig.scan->Block_INP(0), -3.0f);

    rig.cell(kBlock, 0) = 3e38f; // reference plus offset leaves single precision
    // 3e38 + 3e38 = 6e38 lies beyond the largest single value, about 3.4e38.
    rig.inputs({0, 3e38f, 0, 0});
    rig.model->Input_Invert(kBlock) = 0;
    EXPECT_THROW(rig.compute(kBlock), Fault);
}
