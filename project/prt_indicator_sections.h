#pragma once
#include "project/prt_indicator_records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolmar {

class PrtLineReader;
struct ProjectModel;
struct StagedProject;

// Section readers: each reads its lines into the staging copy; a line that does not convert
// raises PrtReadError naming it.
void readPictureNames(PrtLineReader& in, StagedProject& out);
void readScreenFlags(PrtLineReader& in, StagedProject& out);
void readGridSettings(PrtLineReader& in, StagedProject& out);
void readIndicatorRecords(PrtLineReader& in, StagedProject& out);

// Commits of the same sections into the shared tables (rows 0..N only).
void commitPictureNames(const StagedProject& staged, ProjectModel& model);
void commitScreenFlags(const StagedProject& staged, ProjectModel& model);
void commitGridSettings(const StagedProject& staged, ProjectModel& model);
void commitIndicatorRecords(const StagedProject& staged, ProjectModel& model);

// Caption of a tab whose picture loaded: the name without its first character and its last
// four ("\Kotel.bmp" gives "Kotel"); nullopt for a name of under 5 characters.
std::optional<QString> captionFromPictureName(const QString& name);
// Default caption of tab i: "Сторінка " followed by i + 1.
QString defaultTabCaption(int tab);

// Placeholder caption of a value label: the item zero-padded to digits + 2 characters, for
// digits 0..4; nullopt for other digit codes (the label keeps its caption).
std::optional<QString> valueLabelPlaceholder(int item, int digits);

// A signal indicator's symbol code: (H / 64) * 4 + (W / 64), division toward zero.
int signalSymbol(int16_t w, int16_t h);
// Its box on the screen: top Y & 511, width W & 63, height H & 63.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};
Box signalBox(const SignalRecord& r);
// A text signal's top: Y & 511.
int textSignalTop(int16_t y);
// A go-to label's box: (X - 10, Y - 15), 40 wide for 1, else 100, and 60 high.
Box goLabelBox(const GoRecord& r);
// A size from the file; negative counts as 0.
inline int sizeOf(int16_t v) { return v < 0 ? 0 : v; }

} // namespace tolmar
