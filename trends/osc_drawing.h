#pragma once
#include "model/block_model.h"
#include "model/io_graf.h"
#include "platform/paint_target.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolmar {

// Geometry of the oscilloscope picture, in pixels: sample n spans x = 3n .. 3n + 3,
// digital channel c has its baseline at 13c + 10, the analog band spans 520 .. 620.
constexpr int kOscWidth = 15010;
constexpr int kOscHeight = 640;
constexpr int kOscBandTop = 520;
constexpr int kOscBandBottom = 620;
constexpr int kOscLastSample = kIoLastSample;
constexpr int kOscDigital = kIoDigitalChannels;
constexpr int kOscChannels = kIoChannels;
constexpr int kOscHandleMax = 15000;
constexpr std::uint32_t kOscDarkGrey = 0x404040;
constexpr std::uint32_t kOscScaleFrameColour = 0xFFC0C0;
constexpr std::uint32_t kOscValueTextColour = 0xFFFF00;

// Default text of name label k (channel ioBoxChannel(k)).
QString oscDefaultName(int k);

// The window's load: default names, every colour dark grey, the scales of channels 42..45
// seeded from cells 5..12 of the value memory; other scales are kept.
void oscLoadChannels(IoGrafTables& g, const BlockModel& blocks);
// "Видалити дані": every sample 0.
void oscClearData(IoRecord& record);
// "Видалити все": samples, colours and scales 0, default names.
void oscClearAll(IoGrafTables& g, IoRecord& record);

// The band's percent marks ("100%" at 520 .. "0%" at 620), printed on the window at x 1270.
struct OscMark {
    int y;
    QString text;
};
std::vector<OscMark> oscPercentMarks();

// Grid and time axis over whatever the picture holds.
void Draw_SETKA(PaintTarget& picture);

// y of an analog value in the band. A channel whose maximum equals its minimum above 0
// puts a value above that limit on 520 and any other on 620.
int oscAnalogY(float v, float max, float min);

// Row of digital channel c over the old picture. Values whose mark would leave the
// picture are skipped.
void drawOscRow(PaintTarget& picture, const IoGrafTables& g, const IoRecord& record, int c);
// Every channel: the digital rows, the grid over them, then the analog traces, in steps
// when `stepMode`, else as lines.
void drawOscAll(PaintTarget& picture, IoGrafTables& g, const IoRecord& record, bool stepMode);

// Scale boxes take 0..10000; an empty box is silent.
inline const QString kOscScaleMessage = QStringLiteral("Число (1 - 10000)");
bool oscScaleTextWarns(const QString& text);
// The value Enter stores: empty text is 0; no value when the text is not a number.
std::optional<float> oscScaleValue(const QString& text);

// Cursor: the handle's new left edge for a move to x after a press at downX, snapped to
// the sample grid; unchanged when it would leave -10 .. 15000.
int oscDragHandle(int handleLeft, int downX, int x);
// The sample under the cursor line, within 0..5000.
int oscCursorSample(int lineLeft);

// What the cursor shows at sample n.
struct OscReading {
    std::array<bool, kOscDigital> lampOn{};     // lamps 0..39
    std::array<QString, kIoValueBoxes> values;  // value boxes (channel ioBoxChannel(k))
    QString time;                               // ms, 2 per sample
    QString readout;                            // "<name> = <value>" of the selected channel
    std::uint32_t readoutColour = 0;
};
OscReading oscReading(const IoGrafTables& g, const IoRecord& record, int n);

// One blink tick: the line's visibility, or nothing while the handle is held.
std::optional<bool> oscBlink(IoGrafTables& g);

} // namespace tolmar
