/*
 * Brings a font choice into usable range: the colour is masked to 24 bits, and the size is clamped
 * to 1..1638 after an unusable size becomes DefaultFontPoints.
 */
#include "platform/choose_dialogs.h"

#include <algorithm>
#include <cmath>

namespace tolmar {

namespace {

constexpr double MinFontSize = 1;
constexpr double MaxFontSize = 1638;

} // namespace

FontChoice fittedFontChoice(FontChoice c)
{
    c.colour &= 0xFFFFFFu;
    if (!std::isfinite(c.font.size) || c.font.size <= 0)
        c.font.size = DefaultFontPoints;
    c.font.size = std::clamp(c.font.size, MinFontSize, MaxFontSize);
    return c;
}

} // namespace tolmar
