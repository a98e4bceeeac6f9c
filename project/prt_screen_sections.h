#pragma once
#include "project/prt_layout.h"
#include "project/prt_screen_records.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tolmar {

class PrtLineReader;
struct ProjectModel;
struct StagedProject;

// Reads a screen section (2, 3, 5 to 12) by its records into the staging copy, under the
// format class and screen count of `out.format`; a line that does not convert, or a field
// that fails its check, raises PrtReadError naming it.
void readScreenSection(PrtSection section, PrtLineReader& in, StagedProject& out);
// Writes what the section staged into the screen tables, rows 0..N only. The equipment
// commit clears every Vent_State; without equipment records (class 1) it clears only
// Vent_Exist, Vent_X and Vent_Y of rows 0..N, and the screen settings keep what an earlier
// project set. Back colours and tab captions have no table: the window applies them.
void commitScreenSection(PrtSection section, const StagedProject& staged, ProjectModel& model);

// The grid settings (section 4): an ignored line, then Setka_Step(0), Setka_Step(1),
// Setka_Step2 and a value that is not used.
void readGridSettings(PrtSection section, PrtLineReader& in, StagedProject& out);
void commitGridSettings(PrtSection section, const StagedProject& staged, ProjectModel& model);

// Caption of a tab whose picture loaded: the name without its first character and its last
// four ("\Kotel.bmp" gives "Kotel"); nullopt for a name of under 5 characters.
std::optional<QString> captionFromPictureName(const QString& name);
// Default caption of tab i: "Сторінка " followed by i + 1.
QString defaultTabCaption(int tab);

// Placeholder caption of a value label: the item zero-padded to digits + 2 characters, for
// digits 0..4; nullopt for other digit codes (the label keeps its caption).
std::optional<QString> valueLabelPlaceholder(int item, int digits);

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};
// A signal indicator's box on the screen: top Y & 511, width W & 63, height H & 63.
Box signalBox(int16_t x, int16_t y, int16_t w, int16_t h);
// A text signal's top: Y & 511.
int textSignalTop(int16_t y);
// A go-to label's box: (X - 10, Y - 15), 40 wide for 1, else 100, and 60 high.
Box goLabelBox(int16_t exist, int16_t x, int16_t y);
// A size from the file; negative counts as 0.
inline int sizeOf(int16_t v) { return v < 0 ? 0 : v; }

// The mask bit of item j (1..32) of a screen's Vent_Mask words; item 0 has none.
bool ventMaskBit(int32_t word0, int32_t word1, int item);

} // namespace tolmar
