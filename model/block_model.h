#pragma once
#include "checked_array.h"

#include <QString>
#include <cstdint>

namespace tolmar {

constexpr int MAX_BLOCK = 96;
constexpr int BLOCK_SCA = 97;
constexpr int BLOCK_GRA = 98;
constexpr int BLOCK_JUR = 99;

// The emulated controller's memory: block types, layout, values, texts and links.
// Large: allocate it on the heap (the application owns one, tests build their own).
struct BlockModel {
    BlockModel();

    Array1<float, 0, 10000> Block_Value{"Block_Value"};
    Array1<int16_t, 0, 100> Block_Type{"Block_Type"};
    Array1<int16_t, 0, 100> Block_Base{"Block_Base"};
    Array1<int16_t, 0, 100> Block_Text_Base{"Block_Text_Base"};
    Array1<QString, 0, 20000> Block_Text{"Block_Text"};
    Array2<uint8_t, 0, 16, 0, 100> Link_Table{"Link_Table"};
    Array2<uint8_t, 0, 8, 0, 65> Link_ALG_REP{"Link_ALG_REP"};
    Array1<uint8_t, 0, 65> Link_GRA{"Link_GRA"};
    Array1<uint8_t, 0, 65> Link_JUR{"Link_JUR"};
    Array1<uint8_t, 0, 104> Input_Invert{"Input_Invert"};
    Array1<uint8_t, 0, 8> Input_Invert_JUR{"Input_Invert_JUR"};

    // Cell k of block b / text k of block b.
    float& cell(int b, int k) { return Block_Value(static_cast<long long>(Block_Base(b)) + k); }
    float cell(int b, int k) const { return Block_Value(static_cast<long long>(Block_Base(b)) + k); }
    QString& text(int b, int k) { return Block_Text(static_cast<long long>(Block_Text_Base(b)) + k); }
};

} // namespace tolmar
