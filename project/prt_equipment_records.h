#pragma once
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace tolmar {

// Records of sections 6 to 12 of a project file, read before anything is replaced.
// Outer vectors are indexed by screen 0..N (trend pictures and clocks by record 0..N,
// record r being screen r - 1's; back colours by screen 0..N-1). Each field carries the
// name of the table column it goes to, without the element's prefix.

struct MechanismRecord {
    int16_t Exist = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t W = 0;
    int16_t H = 0;
    int32_t Kind = 0;
    uint8_t Block = 0;
    uint8_t Out = 0;
};

// The warning line's place, colours and the output it shows.
struct WarningLineRecord {
    int16_t Screen = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int32_t ForeColor = 0;
    int32_t BackColor = 0;
    int16_t Block = 0;
    int16_t Out = 0;
};

// What the closing lines of equipment records (0, 0) to (0, 5) carry.
struct ScreenSettings {
    std::array<int16_t, 16> Num_Net_Screen{};
    std::array<QString, 16> tabCaptions;
    std::array<int32_t, 16> maskWord0{};   // items 1..16
    std::array<int32_t, 16> maskWord1{};   // items 17..32
    WarningLineRecord warning;
};

struct TextLabelRecord {
    int16_t Exist = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int32_t ForeColor = 0;
    QString Caption;
    QString FontName;
    int16_t Bold = 0;
    int16_t Italic = 0;
    uint8_t FontSize = 0;
};

struct TrendPictureRecord {
    int16_t Exist = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t W = 0;
    int16_t H = 0;
};

struct ClockRecord {
    int16_t Exist = 0;
    int16_t X = 0;
    int16_t Y = 0;
};

struct OperatorControlRecord {
    int16_t Exist = 0;
    int16_t X = 0;
    int16_t Y = 0;
    uint8_t Block = 0;
    uint8_t Out = 0;
    int16_t W = 0;
    int16_t H = 0;
    uint8_t Kind = 0;
};

struct MenuButtonRecord {
    int16_t Exist = 0;
    int16_t X = 0;
    int16_t Y = 0;
    QString Caption;
    uint8_t Target = 0;
};

struct EquipmentRecords {
    bool hasEquipment = false;   // section 6 is in the file (every class but 1)
    std::vector<std::array<MechanismRecord, 33>> mechanisms;
    ScreenSettings settings;
    std::vector<std::array<TextLabelRecord, 65>> textLabels;
    std::vector<int32_t> backColours;
    std::vector<TrendPictureRecord> trendPictures;
    std::vector<ClockRecord> clocks;
    std::vector<std::array<OperatorControlRecord, 33>> operatorControls;
    std::vector<std::array<MenuButtonRecord, 9>> menuButtons;
};

} // namespace tolmar
