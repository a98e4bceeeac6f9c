#pragma once
// Colour values 00BBGGRR; bit 31 set names a system colour, taken from the palette.
#include <QColor>
#include <QPalette>
#include <cstdint>

namespace tolmar::controls {

inline constexpr std::uint32_t kWindowBackground = 0x80000005u;
inline constexpr std::uint32_t kWindowText = 0x80000008u;

inline QColor systemColour(std::uint32_t index, const QPalette& palette)
{
    static constexpr QPalette::ColorRole roles[] = {
        QPalette::Button,          // 0 scroll bar
        QPalette::Window,          // 1 desktop
        QPalette::Highlight,       // 2 active caption
        QPalette::Mid,             // 3 inactive caption
        QPalette::Window,          // 4 menu
        QPalette::Base,            // 5 window background
        QPalette::WindowText,      // 6 window frame
        QPalette::WindowText,      // 7 menu text
        QPalette::Text,            // 8 window text
        QPalette::HighlightedText, // 9 caption text
        QPalette::Button,          // 10 active border
        QPalette::Button,          // 11 inactive border
        QPalette::Mid,             // 12 application workspace
        QPalette::Highlight,       // 13 highlight
        QPalette::HighlightedText, // 14 highlighted text
        QPalette::Button,          // 15 button face
        QPalette::Dark,            // 16 button shadow
        QPalette::PlaceholderText, // 17 grey text
        QPalette::ButtonText,      // 18 button text
        QPalette::Text,            // 19 inactive caption text
        QPalette::Light,           // 20 button highlight
        QPalette::Shadow,          // 21 dark shadow
        QPalette::Midlight,        // 22 light
        QPalette::ToolTipText,     // 23 tool-tip text
        QPalette::ToolTipBase,     // 24 tool-tip background
    };
    if (index < std::size(roles))
        return palette.color(roles[index]);
    return palette.color(QPalette::Text);
}

inline QColor colourOf(std::uint32_t value, const QPalette& palette)
{
    if (value & 0x80000000u)
        return systemColour(value & 0x00FFFFFFu, palette);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace tolmar::controls
