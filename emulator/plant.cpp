#include "emulator/plant.h"
#include "emulator/blocks/io.h"
#include "model/catalogue.h"
#include "model/numeric.h"

#include <cmath>

namespace tolmar {

namespace {

using namespace sim_col;

// Value cell of output k (1-based) of a D_O block, and simulated input k of A_I / D_I.
constexpr int kDoOutputBase = 8;
constexpr int kAiInputBase = 32;
constexpr int kDiInputBase = 8;
// A_O: output k (1-based) is cell 4 + k; cell 8 carries the packed high parts.
constexpr int kAoOutputBase = 4;
constexpr int kAoPackedHigh = 8;

// A number of the table taken as a whole number (halves to even).
int whole(float v) { return toInt16(v); }

// Single-precision result of the row arithmetic; non-finite raises Fault.
float checked(float v) { return toSingle(v); }

// High part of packed channel k (1..3) in the packed cell; channels without one give 0.
int packedHigh(int packed, int channel)
{
    switch (channel) {
    case 1: return packed & 3;
    case 2: return (packed / 4) & 3;
    case 3: return packed / 16;
    default: return 0;
    }
}

void stepRow(BlockModel& m, PlantTables& p, int r)
{
    auto c = [&](int col) { return p.SIM_Table(r, col); };
    float& value = p.SIM_Value(r);

    // Every address the row names is resolved first, so a bad row stops at once.
    const int ao = whole(c(aoBlock));
    const int aoOut = whole(c(aoOutput));
    const bool digitalDrive = ao == 0 && aoOut == 0;
    const int ai = whole(c(aiBlock));
    const int di = whole(c(diBlock));
    float* target = ai != 0 ? &m.cell(ai, whole(c(aiInput)) + kAiInputBase) : nullptr;
    float* digital = di != 0 ? &m.cell(di, whole(c(diInput)) + kDiInputBase) : nullptr;

    float t = target ? *target : 0.0f;
    bool targetChanged = false;

    if (digitalDrive) {
        const float& up = m.cell(whole(c(doUpBlock)), whole(std::fabs(c(doUpOutput))) + kDoOutputBase);
        const float& down = m.cell(whole(c(doDownBlock)), whole(std::fabs(c(doDownOutput))) + kDoOutputBase);
        const float upTest = c(doUpOutput) > 0 ? io_cell::relayOn : io_cell::relayOff;
        const float downTest = c(doDownOutput) > 0 ? io_cell::relayOn : io_cell::relayOff;
        if (up == upTest) {
            t = checked(t + c(step));
            if (t >= c(maximum))
                t = c(maximum);
            targetChanged = true;
        }
        if (down == downTest) {
            t = checked(t - c(step));
            if (t <= c(minimum))
                t = c(minimum);
            targetChanged = true;
        }
    } else {
        const float a = m.cell(ao, aoOut + kAoOutputBase);
        if (a != 0.0f) {
            if (c(step) != 0.0f) {
                value = checked(value + c(step));
                if (value > c(maximum))
                    value = c(maximum);
            } else {
                int high = 0;
                if (m.Block_Type(ao) == A_O && m.cell(ao, io_cell::aoPacking) > 0.0f)
                    high = packedHigh(whole(m.cell(ao, kAoPackedHigh)), aoOut);
                value = static_cast<float>(toInt16(static_cast<double>(a) + 256.0 * high));
            }
            t = value;
            targetChanged = true;
        }
    }

    if (c(decay) > 0.0f) {
        value = checked(value - c(decay));
        if (value < c(minimum))
            value = c(minimum);
        t = value;
        targetChanged = true;
    }

    if (target && targetChanged)
        *target = t;

    if (digital) {
        float d = 0.0f;
        if (c(window1On) <= value && value <= c(window1Off) && c(window1On) != c(window1Off))
            d = 1.0f;
        if (c(window2On) <= value && value <= c(window2Off) && c(window2On) != c(window2Off))
            d = 1.0f;
        *digital = d;
    }
}

} // namespace

QString plantFaultMessage(int row)
{
    return QStringLiteral("СТОП програми!!!. Помилка симулятора об'єкта, рядок ") + QString::number(row);
}

StopResult plantStep(BlockModel& model, PlantTables& plant)
{
    for (int r = 1; r <= SIM_ROWS; ++r) {
        try {
            stepRow(model, plant, r);
        } catch (const Fault&) {
            return StopResult::onFault(plantFaultMessage(r));
        }
    }
    return {};
}

} // namespace tolmar
