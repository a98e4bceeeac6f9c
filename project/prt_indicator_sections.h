#pragma once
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

// Records of the first element section, one of each kind per (screen, item); the fields
// carry the names of the element tables they go to.
struct ValueLabelRecord {
    int16_t Exist = 0, X = 0, Y = 0;
    int32_t ForeColor = 0, BackColor = 0;
    uint8_t Border = 0, FontSize = 0, Digits = 0, Block = 0, Out = 0;
};

struct SignalRecord {
    int16_t Exist = 0, X = 0, Y = 0, W = 0, H = 0;
    int32_t Color_OFF = 0, Color_ON = 0;
    uint8_t Border = 0, Block = 0, Out = 0;
};

struct TextSignalRecord {
    int16_t Exist = 0, X = 0, Y = 0;
    uint8_t FontSize = 0;
    int32_t ForeColor = 0, BackColor = 0;
    QString OFF, ON;
    uint8_t Border = 0, Block = 0, Out = 0;
};

struct LevelRecord {
    int16_t Exist = 0, X = 0, Y = 0, W = 0, H = 0;
    int32_t Scale = 0, Color_A = 0, Color_B = 0;
    uint8_t Mode = 0, Block = 0, Out = 0;
};

struct GoRecord {
    int16_t Exist = 0, X = 0, Y = 0, Target = 0, SP = 0;
};

struct ShapeRecord {
    int16_t Exist = 0, X = 0, Y = 0, W = 0, H = 0;
    int32_t BorderColor = 0;
    int16_t Shape = 0, BorderWidth = 0;
};

struct ElementRecordsI {
    ValueLabelRecord value;
    SignalRecord signal;
    TextSignalRecord text;
    LevelRecord level;
    GoRecord go;
    ShapeRecord shape;
};

constexpr int kItemsPerScreen = 33; // items 0..32

// Picture names, screen flags, grid settings and the first element section of a project
// file, as read, before anything is replaced.
struct StagedScreens {
    QStringList pictureNames;            // 0..2N-1
    std::vector<uint8_t> screenUsed;     // 0..N
    std::array<int16_t, 4> grid{};       // Setka_Step(0), Setka_Step(1), Setka_Step2, unused
    std::vector<ElementRecordsI> records; // (s, j) at s * 33 + j, s = 0..N
    bool hasElements = false;

    const ElementRecordsI& at(int screen, int item) const;
};

// Section readers: each reads its lines into the staging copy; a line that does not convert
// raises PrtReadError naming it.
void readPictureNames(PrtLineReader& in, StagedProject& out);
void readScreenFlags(PrtLineReader& in, StagedProject& out);
void readGridSettings(PrtLineReader& in, StagedProject& out);
void readElementRecordsI(PrtLineReader& in, StagedProject& out);

// Commits of the same sections into the shared tables (rows 0..N only).
void commitPictureNames(const StagedProject& staged, ProjectModel& model);
void commitScreenFlags(const StagedProject& staged, ProjectModel& model);
void commitGridSettings(const StagedProject& staged, ProjectModel& model);
void commitElementRecordsI(const StagedProject& staged, ProjectModel& model);

// Caption of a tab whose picture loaded: the name without its first character and its last
// four ("\Kotel.bmp" gives "Kotel"); nullopt for a name of under 5 characters.
std::optional<QString> captionFromPictureName(const QString& name);
// Default caption of tab i: "Сторінка " followed by i + 1.
QString defaultTabCaption(int tab);

// Placeholder caption of a value label: the item zero-padded to digits + 2 characters, for
// digits 0..4; nullopt for other digit codes (the label keeps its caption).
std::optional<QString> valueLabelPlaceholder(int item, int digits);

// A signal indicator's symbol code: (H \ 64) * 4 + (W \ 64), division toward zero.
int signalSymbol(int16_t w, int16_t h);
// Its box on the screen: top Y And 511, width W And 63, height H And 63.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};
Box signalBox(const SignalRecord& r);
// A text signal's top: Y And 511.
int textSignalTop(int16_t y);
// A go-to label's box: (X - 10, Y - 15), 40 wide for 1, else 100, and 60 high.
Box goLabelBox(const GoRecord& r);
// A size from the file; negative counts as 0.
inline int sizeOf(int16_t v) { return v < 0 ? 0 : v; }

} // namespace tolmar
