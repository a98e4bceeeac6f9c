#include "window_place.h"

#include "platform/toolbar.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tolmar {

namespace {

QRect availableArea(const QWidget& w)
{
    const QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

// Keeps [pos, pos + size) inside [low, high); a size larger than the range starts at low.
int clampInto(int pos, int size, int low, int high)
{
    return std::max(low, std::min(pos, high - size));
}

// Lowest screen row of the main window's visible menu bar and toolbars.
int barsBottom(const QWidget& main)
{
    int bottom = main.geometry().top();
    auto lower = [&bottom](const QWidget* bar) {
        if (bar->isVisible())
            bottom = std::max(bottom, bar->mapToGlobal(QPoint(0, bar->height())).y());
    };
    for (const QMenuBar* bar : main.findChildren<QMenuBar*>())
        lower(bar);
    for (const ToolBar* bar : main.findChildren<ToolBar*>())
        lower(bar);
    return bottom;
}

// Shrinks a window whose outer size (its client size plus `margins`) is larger than `area` so
// that it fits; its content scrolls or is cut as the window's own layout has it. A window
// that fits keeps its size. Returns the outer size.
QSize fitInto(QWidget& window, const QSize& margins, const QRect& area)
{
    const QSize room = area.size() - margins;
    const QSize client = window.size().boundedTo(room);
    if (client != window.size() && !room.isEmpty()) {
        const bool fixed = window.minimumSize() == window.maximumSize();
        window.setMinimumSize(window.minimumSize().boundedTo(client));
        if (fixed)
            window.setMaximumSize(client);
        window.resize(client);
    }
    return window.size() + margins;
}

} // namespace

QPoint secondaryWindowPos(const QSize& frame, const QPoint& centre, const QRect& screen, const QRect& mainFrame,
                          int mainBarsBottom)
{
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    QPoint pos(clampInto(centre.x() - frame.width() / 2, frame.width(), screen.x(), screenRight),
               clampInto(centre.y() - frame.height() / 2, frame.height(), screen.y(), screenBottom));
    if (mainFrame.isEmpty())
        return pos;
    const QRect band(mainFrame.left(), mainFrame.top(), mainFrame.width(), mainBarsBottom - mainFrame.top());
    if (!QRect(pos, frame).intersects(band))
        return pos;

    // Below the bars, when the screen has room.
    if (mainBarsBottom + frame.height() <= screenBottom)
        return QPoint(pos.x(), std::max(pos.y(), mainBarsBottom));
    // Beside the main window, right first.
    const int right = mainFrame.left() + mainFrame.width();
    if (right + frame.width() <= screenRight)
        return QPoint(right, pos.y());
    if (mainFrame.left() - frame.width() >= screen.x())
        return QPoint(mainFrame.left() - frame.width(), pos.y());
    // The screen is too small for both: below the bars as far as it goes.
    return QPoint(pos.x(), clampInto(mainBarsBottom, frame.height(), screen.y(), screenBottom));
}

void centreOnScreen(QWidget& window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QSize margins = window.isVisible() ? window.frameGeometry().size() - window.size() : QSize(0, 0);
    const QSize frame = fitInto(window, margins, area);
    window.move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

void placeSecondaryWindow(QWidget& window, const QWidget* main)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    QSize margins = window.frameGeometry().size() - window.size();
    QRect mainFrame;
    int bottom = 0;
    if (main && main->isVisible()) {
        mainFrame = main->frameGeometry();
        bottom = barsBottom(*main);
        // A window not yet shown has no frame; take the main window's as its measure.
        if (!window.isVisible())
            margins = mainFrame.size() - main->size();
    }
    const QSize frame = fitInto(window, margins, area);
    window.move(secondaryWindowPos(frame, area.center(), area, mainFrame, bottom));
}

} // namespace tolmar
