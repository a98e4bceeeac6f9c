#include "emulator/blocks/programmer.h"

namespace tolmar {

namespace {

// Input vector positions.
constexpr int DATA = 0;
constexpr int STOP = 1;
constexpr int START = 2;
constexpr int PAUSE = 3;

// A whole-number test of a flag input or cell: rounded, halves to even, into 16 bits;
// a value beyond them is a fault, as for the step and the program selector.
bool wholeIs(float v, int n) { return toInt16(v) == n; }

struct Pro {
    ScanContext& ctx;
    int b;

    float& cell(int k) { return ctx.cell(b, k); }
    void put(int k, double v) { ctx.put(b, k, v); }
    float data() { return ctx.inp(DATA); }

    int step() { return toInt16(cell(pro_cell::Step)); }
    int program() { return toInt16(cell(pro_cell::Program)) & 3; }
    // Entry of step s: segment s / 2 of the selected program.
    int entry(int s) { return 8 * program() + s / 2; }
    int currentEntry() { return entry(step()); }

    // An entry outside the tables reads as an end entry with zero times and target.
    static bool inTable(int e) { return e >= 0 && e < pro_cell::Entries; }
    float ramp(int e) { return inTable(e) ? cell(pro_cell::ramp(e)) : 0.0f; }
    float hold(int e) { return inTable(e) ? cell(pro_cell::hold(e)) : 0.0f; }
    float target(int e) { return inTable(e) ? cell(pro_cell::target(e)) : 0.0f; }
    float kind(int e) { return inTable(e) ? cell(pro_cell::kind(e)) : PRO_KIND_END; }

    void addToStep() { put(pro_cell::Step, static_cast<double>(cell(pro_cell::Step)) + 1.0); }
};

} // namespace

void computePro(ScanContext& ctx, int b)
{
    Pro pro{ctx, b};
    int16_t& latch = ctx.scan.PRO_Step_Latch;

    // Inversion: DATA is negated, the three command inputs are logical.
    if (ctx.inverted(b, DATA))
        ctx.putInp(DATA, -static_cast<double>(ctx.inp(DATA)));
    for (int u = STOP; u <= PAUSE; ++u)
        if (ctx.inverted(b, u))
            ctx.putInp(u, ctx.inp(u) == 0.0f ? 1.0 : 0.0);

    // Stop: end entry reached or STOP.
    if (pro.kind(pro.currentEntry()) == PRO_KIND_END || wholeIs(ctx.inp(STOP), 1)) {
        ctx.putInp(START, 0.0);
        ctx.putInp(PAUSE, 0.0);
        pro.put(pro_cell::On, 0.0);
        pro.put(pro_cell::MinuteScans, 0.0);
        pro.put(pro_cell::Step, 0.0);
    }

    // Start: a stopped block begins step 0 of its program at the first target.
    if (wholeIs(ctx.inp(START), 1)) {
        if (pro.cell(pro_cell::On) == 0.0f) {
            const int first = 8 * pro.program();
            pro.put(pro_cell::Step, 0.0);
            pro.put(pro_cell::MinuteScans, 0.0);
            pro.put(pro_cell::On, 1.0);
            pro.put(pro_cell::Time, pro.ramp(first));
            pro.put(pro_cell::LastData, pro.data());
            pro.put(pro_cell::Prog, pro.target(first));
        }
        ctx.putInp(PAUSE, 0.0);
    }

    if (wholeIs(ctx.inp(PAUSE), 2)) {
        // Hand step: once per request, one block at a time.
        if (latch == 0) {
            latch = static_cast<int16_t>(b);
            pro.addToStep();
            const int e = pro.currentEntry();
            pro.put(pro_cell::Time, pro.ramp(e));
            pro.put(pro_cell::LastData, pro.data());
            pro.put(pro_cell::Prog, pro.target(e));
        }
    } else {
        if (latch == b)
            latch = 0;
        const int s = pro.step();
        const bool odd = (s & 1) != 0;
        if (wholeIs(pro.cell(pro_cell::On), 1) && (odd || !wholeIs(pro.kind(pro.entry(s)), PRO_KIND_WAIT))
            && !wholeIs(ctx.inp(PAUSE), 1)) {
            pro.put(pro_cell::MinuteScans, static_cast<double>(pro.cell(pro_cell::MinuteScans)) + 1.0);
            const double minute = static_cast<double>(ctx.scan.Tick_Rate) * 60.0;
            if (roundHalfEven(pro.cell(pro_cell::MinuteScans)) >= minute) {
                pro.put(pro_cell::MinuteScans, 0.0);
                const double left = static_cast<double>(pro.cell(pro_cell::Time)) - 1.0;
                pro.put(pro_cell::Time, left < 0.0 ? 0.0 : left);
                if (!odd)
                    pro.put(pro_cell::Prog, static_cast<double>(pro.cell(pro_cell::Prog)) +
                                                pro.cell(pro_cell::Increment));
                if (pro.cell(pro_cell::Time) == 0.0f) {
                    pro.addToStep();
                    const int next = pro.step();
                    const int e = pro.entry(next);
                    if ((next & 1) == 0) { // a ramp begins
                        const float ramp = pro.ramp(e);
                        const double rise = toSingle(static_cast<double>(pro.target(e)) - pro.data());
                        pro.put(pro_cell::Increment, ramp == 0.0f ? 0.0 : rise / ramp);
                        pro.put(pro_cell::Time, ramp);
                        pro.put(pro_cell::Prog, static_cast<double>(pro.data()) + pro.cell(pro_cell::Increment));
                    } else { // a hold begins
                        pro.put(pro_cell::Time, pro.hold(e));
                        pro.put(pro_cell::Prog, pro.target(e));
                    }
                }
            }
        }
    }

    pro.put(pro_cell::LastData, pro.data());
}

} // namespace tolmar
