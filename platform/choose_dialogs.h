#pragma once
#include "platform/paint_target.h"

#include <cstdint>

namespace tolmar {

// The colour dialog's answer. A cancel gives back the colour it started from.
struct ColourAnswer {
    bool cancelled = false;
    std::uint32_t colour = 0;   // &HBBGGRR
};

struct FontChoice {
    PaintFont font;             // name, size, bold, italic, underline, strike-through
    std::uint32_t colour = 0;   // &HBBGGRR
    bool operator==(const FontChoice& o) const
    {
        return font.name == o.font.name && font.size == o.font.size && font.bold == o.font.bold
               && font.italic == o.font.italic && font.underline == o.font.underline
               && font.strikeOut == o.font.strikeOut && colour == o.colour;
    }
};

// The font dialog's answer. A cancel gives back what it started from.
struct FontAnswer {
    bool cancelled = false;
    FontChoice choice;
};

enum class FontDialogKind { Font, FontAndColour };

// The size a font without one of its own is taken at, in points.
inline constexpr double DefaultFontPoints = 8.25;

// The choice as fonts and colours take it: the low 24 bits of the colour, a size within
// what fonts accept (a size that is no number or not above 0 becomes DefaultFontPoints).
FontChoice fittedFontChoice(FontChoice choice);

} // namespace tolmar
