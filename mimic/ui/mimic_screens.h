#pragma once
#include "mimic/element_clicks.h"
#include "platform/control_array.h"
#include "platform/window_registry.h"
#include "mimic/ui/mimic_elements.h"

#include <QLabel>
#include <QObject>
#include <QPointer>

namespace tolmar {

class DrawSurface;
class Num_Net_Z7;
class Set_SP_US1;
class TabControl;

// The controls of the main window that the mimic handlers work on.
struct MimicWindowControls {
    QWidget* window = nullptr;                         // Config_SCADA
    TabControl* SCADA_SSTab = nullptr;
    ControlArray<DrawSurface>* SCADA_Picture = nullptr;
    WindowOpener<Set_SP_US1> setPoint;                 // the set-point dialog
    WindowOpener<Num_Net_Z7> netNumber;                // the controller-number dialog
    MimicElements* elements = nullptr;                 // show routine and the keyed elements
};

// The mimic screens' event side on the main window: the tab change and the tab control's
// double click, the show command, the element clicks (by key) and the two dialogs.
class MimicScreens : public QObject, public ClickView {
    Q_OBJECT

public:
    MimicScreens(const ClickModel& model, const MimicWindowControls& controls, QObject* parent = nullptr);
    ~MimicScreens() override;

    ElementClicks& clicks() { return clicks_; }

    // A click on an element's control: `part` 0 is the element's first control (a level
    // bar's back picture), 1 its second. The screen is the shown one whatever the key
    // says; a kind without a click handler does nothing.
    void elementClicked(const ElementKey& key, int part = 0);

    // The show command ("&SCADA", toolbar button 4, block-map icon 1): screen 0 shown,
    // the tab control and the screens placed, screen 0's value labels back to their
    // placeholders.
    void showScreens();
    // The tab change: Cur_Screen = the tab shown.
    void SCADA_SSTab_Click();
    // Double click on the tab control: the controller-number dialog of the tab shown.
    void SCADA_SSTab_DblClick();

    // The grey marker a level-bar click shows; null until the first such click.
    QLabel* zoomMarker() const { return zoom_.data(); }
    // The marker belongs to the project that showed it: hidden when that project goes.
    void hideZoomMarker();

    // ClickView
    void showTab(int tab) override;
    std::optional<QPoint> goLabelPos(int screen, int item) const override;
    std::optional<QPoint> valueLabelPos(int screen, int item) const override;
    QString valueLabelCaption(int screen, int item) const override;
    std::optional<QRect> levelBarRect(int screen, int item) const override;
    void showZoomMarker(int screen, QPoint at) override;
    void openSetPointDialog(const QString& entry) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control(ElementKind kind, int screen, int item, int part = 0) const;

    ClickModel model_;
    MimicWindowControls c_;
    ElementClicks clicks_;
    QPointer<QLabel> zoom_;
};

} // namespace tolmar
