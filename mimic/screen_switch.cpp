#include "mimic/screen_switch.h"

#include "model/run_state.h"
#include "model/screen_tables.h"

namespace tolmar {

// Maps go-to codes and menu buttons to a screen, a tab or a set-point block, moves Cur_Screen with
// the tab, and formats placeholder captions; each lookup gives none outside its range.
std::optional<int> goToScreen(int code, int screensMax)
{
    if (screensMax == 16) {
        if (code >= 200 && code <= 215)
            return code - 200;
        return std::nullopt;
    }
    if (code >= 201 && code <= 208)
        return code - 201;
    return std::nullopt;
}

std::optional<int> goToSetPointBlock(int code)
{
    if (code >= 101 && code <= 199)
        return code - 100;
    return std::nullopt;
}

std::optional<int> menuTargetTab(const ScreenTables& screens, int screen, int button)
{
    // A target above 15, for example 20, gives no tab change.
    if (screen < 0 || screen > 16 || button < 0 || button > 8)
        return std::nullopt;
    const int t = screens.Menu_Target(screen, button);
    if (t > 15)
        return std::nullopt;
    return t;
}

void tabChanged(RunState& run, int tab)
{
    run.Cur_Screen = static_cast<int16_t>(tab);
}

std::optional<QString> placeholderCaption(int item, int digits)
{
    if (digits < 0 || digits > 4 || item < 0)
        return std::nullopt;
    // The number is zero-padded to digits + 2 characters, for example item 7 with digits 2 gives
    // "0007".
    return QStringLiteral("%1").arg(item, digits + 2, 10, QLatin1Char('0'));
}

} // namespace tolmar
