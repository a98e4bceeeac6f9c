#pragma once
#include "model/fault.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolmar {

// Records of the first element section, one of each kind per (screen, item); each field
// carries the name of the table column it goes to, without the element's prefix.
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

struct IndicatorRecords {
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
    std::vector<IndicatorRecords> records; // (s, j) at s * 33 + j, s = 0..N
    bool hasElements = false;

    const IndicatorRecords& at(int screen, int item) const
    {
        const long long i = static_cast<long long>(screen) * kItemsPerScreen + item;
        if (item < 0 || item >= kItemsPerScreen || screen < 0 || i >= static_cast<long long>(records.size()))
            throw Fault(Fault::Kind::Index,
                        "no element record (" + std::to_string(screen) + ", " + std::to_string(item) + ")");
        return records[static_cast<size_t>(i)];
    }
};

} // namespace tolmar
