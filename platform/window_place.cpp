#include "window_place.h"

#include "platform/toolbar.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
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

// What a window's frame adds to its size. A window not yet shown has no frame; the main
// window's, when shown, is its measure.
QSize frameMargins(const QWidget& window, const QWidget* main)
{
    if (!window.isVisible() && main && main->isVisible())
        return main->frameGeometry().size() - main->size();
    return window.frameGeometry().size() - window.size();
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
    QRect mainFrame;
    int bottom = 0;
    if (main && main->isVisible()) {
        mainFrame = main->frameGeometry();
        bottom = barsBottom(*main);
    }
    const QSize frame = fitInto(window, frameMargins(window, main), area);
    window.move(secondaryWindowPos(frame, area.center(), area, mainFrame, bottom));
}

void placeScrollingWindow(QWidget& window, QScrollArea& area, const QWidget* main)
{
    placeSecondaryWindow(window, main);
    const QWidget* content = area.widget();
    const QRect screen = availableArea(window);
    if (!content || screen.isEmpty())
        return;
    if (QLayout* layout = window.layout())
        layout->activate();
    const QSize need = content->minimumSize().expandedTo(content->minimumSizeHint());
    const QSize view = area.maximumViewportSize();
    const QSize room = screen.size() - frameMargins(window, main);
    const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);

    // Height first: the content's, and the sideways bar's when the width falls short.
    const QSize size = window.size();
    const int sideways = need.width() > view.width() ? bar : 0;
    const int height = std::max(size.height(), std::min(room.height(), size.height() + need.height() + sideways - view.height()));
    const int upDown = need.height() > view.height() + height - size.height() ? bar : 0;
    const int width = std::max(size.width(), std::min(room.width(), size.width() + need.width() + upDown - view.width()));
    if (QSize(width, height) == size)
        return;
    window.resize(width, height);
    placeSecondaryWindow(window, main);
}

} // namespace tolmar
