#pragma once
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace tolmar {

// Records of sections 6 to 12 of a project file, read before anything is replaced.
// Outer vectors are indexed by screen 0..N (trend pictures and clocks by record 0..N,
// record r being screen r - 1's; back colours by screen 0..N-1).

struct MechanismRecord {
    int16_t Vent_Exist = 0;
    int16_t Vent_X = 0;
    int16_t Vent_Y = 0;
    int16_t Vent_W = 0;
    int16_t Vent_H = 0;
    int32_t Vent_Kind = 0;
    uint8_t Vent_Block = 0;
    uint8_t Vent_Out = 0;
};

// What the closing lines of equipment records (0, 0) to (0, 5) carry.
struct ScreenSettings {
    std::array<int16_t, 16> Num_Net_Screen{};
    std::array<QString, 16> tabCaptions;
    std::array<int32_t, 16> maskWord0{};   // items 1..16
    std::array<int32_t, 16> maskWord1{};   // items 17..32
    int16_t Varning_Screen = 0;
    int16_t Varning_X = 0;
    int16_t Varning_Y = 0;
    int32_t Varning_ForeColor = 0;
    int32_t Varning_BackColor = 0;
    int16_t Varning_Block = 0;
    int16_t Varning_Out = 0;
};

struct TextLabelRecord {
    int16_t Text_Label_Exist = 0;
    int16_t Text_Label_X = 0;
    int16_t Text_Label_Y = 0;
    int32_t Text_Label_ForeColor = 0;
    QString Text_Label_Caption;
    QString Text_Label_FontName;
    int16_t Text_Label_Bold = 0;
    int16_t Text_Label_Italic = 0;
    uint8_t Text_Label_FontSize = 0;
};

struct TrendPictureRecord {
    int16_t Grafik_Image_Exist = 0;
    int16_t Grafik_Image_X = 0;
    int16_t Grafik_Image_Y = 0;
    int16_t Grafik_Image_W = 0;
    int16_t Grafik_Image_H = 0;
};

struct ClockRecord {
    int16_t Clock_Exist = 0;
    int16_t Clock_X = 0;
    int16_t Clock_Y = 0;
};

struct OperatorControlRecord {
    int16_t Control_Exist = 0;
    int16_t Control_X = 0;
    int16_t Control_Y = 0;
    uint8_t Control_Block = 0;
    uint8_t Control_Out = 0;
    int16_t Control_W = 0;
    int16_t Control_H = 0;
    uint8_t Control_Kind = 0;
};

struct MenuButtonRecord {
    int16_t Menu_Exist = 0;
    int16_t Menu_X = 0;
    int16_t Menu_Y = 0;
    QString Menu_Caption;
    uint8_t Menu_Target = 0;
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
