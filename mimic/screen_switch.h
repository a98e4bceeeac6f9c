#pragma once
#include <QString>

#include <optional>

namespace tolmar {

struct RunState;
struct ScreenTables;

// The screen a go-to label's target code shows, or none. Projects of 16 screens map
// 200..215 to screens 0..15; any other project maps 201..208 to 0..7.
std::optional<int> goToScreen(int code, int screensMax);

// A go-to code 101..199 names a block set-point: the block (code - 100), or none.
std::optional<int> goToSetPointBlock(int code);

// The tab a menu button of the screen switches to, or none (target above 15, or the
// button outside the table).
std::optional<int> menuTargetTab(const ScreenTables& screens, int screen, int button);

// The tab change: the shown screen follows the tab.
void tabChanged(RunState& run, int tab);

// Placeholder caption of value label `item` with digit count `digits`: the item number
// with leading zeros to digits + 2 characters; none for a digit count above 4 (the
// caption stays as it is).
std::optional<QString> placeholderCaption(int item, int digits);

} // namespace tolmar
