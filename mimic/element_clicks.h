#pragma once
#include "mimic/click_model.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace tolmar {

// What the click handlers need of the mimic screens' controls. Positions are pixels of
// the screen's picture box.
class ClickView {
public:
    virtual ~ClickView() = default;

    // Shows tab t (0..15); the tab change runs when another tab was shown.
    virtual void showTab(int tab) = 0;
    // Top-left corner of an element's control; none when the element has no control.
    virtual std::optional<QPoint> goLabelPos(int screen, int item) const = 0;
    virtual std::optional<QPoint> valueLabelPos(int screen, int item) const = 0;
    // The caption a value label shows now.
    virtual QString valueLabelCaption(int screen, int item) const = 0;
    // The back part of a level bar; none when the bar has no control.
    virtual std::optional<QRect> levelBarRect(int screen, int item) const = 0;
    // Puts the grey marker on the screen's picture, top-left corner at `at`, and shows it.
    virtual void showZoomMarker(int screen, QPoint at) = 0;
    // Shows the set-point dialog with `entry` in its entry box and disables the main
    // window; the dialog reads its mode from ClickState.
    virtual void openSetPointDialog(const QString& entry) = 0;
};

// Click handlers of the mimic screens' elements. Each takes the item of the clicked
// element; the screen is always the shown one (Cur_Screen). An item, block or cell
// outside its table makes a handler do nothing.
class ElementClicks {
public:
    ElementClicks(const ClickModel& model, ClickView& view);

    // Menu button (picture or text): shows the button's target tab.
    void menuClick(int button);
    // Go-to label: shows a screen, or opens the set-point dialog on a block set-point.
    void goToClick(int item);
    // Value label of an A_I block: opens the set-point dialog on the channel's input.
    void valueLabelClick(int item);
    // Signal indicator of a D_I block: toggles the input it shows.
    void signalClick(int item);
    // Level bar (its back part): shows the grey marker at the bar's lower-right corner.
    void levelBarClick(int item);

    // Block types whose set-points a go-to label can open.
    static bool isSetPointType(int type);

    const ClickModel& model() const { return m_; }

private:
    int shownScreen() const;

    ClickModel m_;
    ClickView& view_;
};

} // namespace tolmar
