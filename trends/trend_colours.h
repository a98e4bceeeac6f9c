#pragma once
#include <cstdint>

namespace tolmar {

// Colours of the trend chart, &HBBGGRR.
constexpr std::uint32_t kTrendBlack = 0x000000;
constexpr std::uint32_t kTrendRed = 0x0000FF;
constexpr std::uint32_t kTrendGreen = 0x00FF00;
constexpr std::uint32_t kTrendBlue = 0xFF0000;
constexpr std::uint32_t kTrendWhite = 0xFFFFFF;
constexpr std::uint32_t kTrendLightGrid = 0xE0E0E0;
constexpr std::uint32_t kTrendDarkGrid = 0xC0C0C0;

// A colour entry of the page (a Long) as a colour: its low 24 bits.
constexpr std::uint32_t trendColour(std::int32_t value)
{
    return static_cast<std::uint32_t>(value) & 0xFFFFFFu;
}

} // namespace tolmar
