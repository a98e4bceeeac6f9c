#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace tolmar {

// Top-left corner for a secondary window of outer size `frame` that should sit centred at
// `centre`: kept clear of the main window's title, menu bar and toolbar (the band from the top
// of `mainFrame` down to `mainBarsBottom`), moved below that band when it would cover it, beside
// the main window when there is no room below, and kept on `screen`. An empty `mainFrame` means
// no main window to keep clear of.
QPoint secondaryWindowPos(const QSize& frame, const QPoint& centre, const QRect& screen, const QRect& mainFrame,
                          int mainBarsBottom);

// Centres a top-level window on the available area of its screen. A window larger than
// that area is first made as large as the area (here and below); one that fits keeps its size.
void centreOnScreen(QWidget& window);

// Centres a secondary window on the screen, clear of the main window's menu bar and toolbar
// (see secondaryWindowPos). A null or hidden main window leaves it simply centred.
void placeSecondaryWindow(QWidget& window, const QWidget* main);

// Places a secondary window whose content lies in the scroll area `area` (in the window's
// layout) as placeSecondaryWindow does, having first grown it, as far as the screen has
// room, until the content fits: where the screen makes the window narrower than its
// content, the content scrolls sideways and the window is made taller by that scroll bar
// (and the other way round). So the content of a window that fits the screen fits the
// window, and on a screen that holds only one of its sides the content scrolls one way.
void placeScrollingWindow(QWidget& window, QScrollArea& area, const QWidget* main);

} // namespace tolmar
