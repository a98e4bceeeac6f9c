/*
 * Computes the I/O module blocks and the start-pulse block. Analog inputs set alarm flags and a
 * percent of scale, analog outputs clamp or pack their inputs, digital outputs turn inputs into
 * relay codes, and RS4 copies its inputs. While IO_Record_On is positive, module 0 also writes its
 * values into column IO_Record_Count of IO_Record; for digital outputs this covers modules 0 to 3.
 * Rows count down from each kind's first channel.
 */
#include "emulator/blocks/io.h"

namespace tolmar {

using namespace io_cell;

namespace {

constexpr int kAnalogChannels = 4;
constexpr int kDigitalChannels = 8;

// Recording channels (IO_Record rows) of each module kind.
constexpr int kAiFirstChannel = 45;
constexpr int kAoFirstChannel = 41;
constexpr int kDiFirstChannel = 39;
constexpr int kDoFirstChannel = 31;
constexpr int kDoModules = 4;

bool recording(const ScanContext& ctx) { return ctx.scan.IO_Record_On > 0; }

// Module number of an I/O block; read only while recording, where it is used.
int moduleOf(ScanContext& ctx, int b) { return toInt16(ctx.cell(b, moduleNumber)); }

void record(ScanContext& ctx, int channel, float v) { ctx.scan.IO_Record(channel, ctx.scan.IO_Record_Count) = v; }

float rounded(float v) { return static_cast<float>(toInt16(v)); }

} // namespace

void computeAnalogInput(ScanContext& ctx, int b)
{
    for (int c = 0; c < kAnalogChannels; ++c) {
        const float v = ctx.cell(b, aiValue(c));
        ctx.cell(b, aiHighFlag(c)) = v > ctx.cell(b, aiAlarmHigh(c)) ? 1.0f : 0.0f;
        ctx.cell(b, aiLowFlag(c)) = v < ctx.cell(b, aiAlarmLow(c)) ? 1.0f : 0.0f;
        const float low = ctx.cell(b, aiScaleLow(c));
        // A zero span skips the percent and keeps the previous one; e.g. scale 4 to 20 and value
        // 12 give (12 - 4) * 100 / 16 = 50.
        const float span = toSingle(static_cast<double>(ctx.cell(b, aiScaleHigh(c))) - low);
        if (span != 0.0f) {
            const float percent = (v - low) * 100.0f / span;
            ctx.put(b, aiPercent(c), percent);
        }
    }
    if (recording(ctx) && moduleOf(ctx, b) == 0)
        for (int c = 0; c < kAnalogChannels; ++c)
            record(ctx, kAiFirstChannel - c, ctx.cell(b, aiPercent(c)));
}

void computeAnalogOutput(ScanContext& ctx, int b)
{
    // Below 1 the inputs pass through with negatives clamped to 0, and the clamp is written back
    // into the input. Otherwise the low bytes of inputs 0..2 go out and their high parts are
    // packed into output 3.
    if (ctx.cell(b, aoPacking) < 1.0f) {
        for (int k = 0; k < 4; ++k) {
            if (ctx.inp(k) < 0.0f)
                ctx.inp(k) = 0.0f;
            ctx.cell(b, aoOutput(k)) = ctx.inp(k);
        }
    } else {
        const int w0 = toInt16(ctx.inp(0));
        const int w1 = toInt16(ctx.inp(1));
        const int w2 = toInt16(ctx.inp(2));
        // E.g. inputs 300, 0, 513 give 44, 0, 1 and output 3 = 1 + 0 + 16 * 2 = 33.
        ctx.cell(b, aoOutput(0)) = static_cast<float>(w0 & 255);
        ctx.cell(b, aoOutput(1)) = static_cast<float>(w1 & 255);
        ctx.cell(b, aoOutput(2)) = static_cast<float>(w2 & 255);
        // Division truncates toward zero; & works on the two's-complement value.
        ctx.cell(b, aoOutput(3)) =
            static_cast<float>(((w0 / 256) & 3) + 4 * ((w1 / 256) & 3) + 16 * ((w2 / 256) & 15));
    }
    if (recording(ctx) && moduleOf(ctx, b) == 0) {
        record(ctx, kAoFirstChannel, rounded(ctx.inp(0)));
        record(ctx, kAoFirstChannel - 1, rounded(ctx.inp(1)));
    }
}

void computeDigitalInput(ScanContext& ctx, int b)
{
    if (recording(ctx) && moduleOf(ctx, b) == 0)
        for (int k = 0; k < kDigitalChannels; ++k)
            record(ctx, kDiFirstChannel - k, rounded(ctx.cell(b, diInput(k))));
}

void computeDigitalOutput(ScanContext& ctx, int b)
{
    for (int k = 0; k < kDigitalChannels; ++k)
        if (ctx.inverted(b, k))
            ctx.inp(k) = ctx.inp(k) == 0.0f ? 1.0f : 0.0f;
    if (toInt16(ctx.cell(b, doMode)) != 0)
        return;
    // g is -1 when not recording, which the range test turns into no record; module g records
    // channel k at row 31 - 8g - k, e.g. module 2 channel 5 at row 10.
    const int g = recording(ctx) ? moduleOf(ctx, b) : -1;
    for (int k = 0; k < kDigitalChannels; ++k) {
        const int16_t w = toInt16(ctx.inp(k));
        // 16-bit sum, as the controller adds: it overflows above 32767.
        ctx.cell(b, doRelay(k)) = static_cast<float>(toInt16(static_cast<double>(w) + relayOff));
        if (g >= 0 && g < kDoModules)
            record(ctx, kDoFirstChannel - 8 * g - k, static_cast<float>(w));
    }
}

void computeRs485(ScanContext& ctx, int b)
{
    for (int k = 0; k < kDigitalChannels; ++k)
        ctx.cell(b, rsInputCopy(k)) = ctx.inp(k);
}

void computeSystem(ScanContext& ctx, int b)
{
    // The first SYS computation after SYS_Start becomes 1 clears it and puts out a 1 lasting one
    // scan.
    if (ctx.run.SYS_Start == 1) {
        ctx.run.SYS_Start = 0;
        ctx.cell(b, sysPulse) = 1.0f;
    } else {
        ctx.cell(b, sysPulse) = 0.0f;
    }
}

} // namespace tolmar
