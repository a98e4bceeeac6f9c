#pragma once
#include "mimic/screen_refresh.h"

#include <QDateTime>
#include <QObject>

#include <functional>

namespace tolmar {

class Config_SCADA;
class MimicElements;

// The mimic screens' refresh (SCADA_WIEW, third step of the simulation tick), mechanism
// animation (Timer_Vent) and clock (Timer1) on the main window.
class MimicRefresh : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // Writes to the window's warning line and the elements of `mimic`. `hooks` are the clicks
    // of a go-to label and of a menu button of the shown screen (by item), run for an operator
    // key's pending click, and the report's watch of two-state text signals that show their
    // ON text; `now` is the clock's time source (the PC's when empty).
    MimicRefresh(Config_SCADA& window, MimicElements& mimic, RefreshHooks hooks, Clock now = {});

    void SCADA_WIEW();
    void Timer_Vent_Timer();
    void Timer1_Timer();

private:
    Config_SCADA& w_;
    MimicElements& mimic_;
    const RefreshHooks hooks_;
    const Clock now_;
};

} // namespace tolmar
