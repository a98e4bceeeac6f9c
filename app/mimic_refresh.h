#pragma once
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
    // Writes to the window's warning line and the elements of `mimic`.
    MimicRefresh(Config_SCADA& window, MimicElements& mimic);

    void SCADA_WIEW();
    void Timer_Vent_Timer();
    void Timer1_Timer();

    // Connected by others: the clicks of a go-to label and of a menu button of the shown
    // screen (by item), run for an operator key's pending click; the report's watch of
    // two-state text signals that show their ON text (by item); the clock's time source.
    std::function<void(int item)> goToClick;
    std::function<void(int item)> menuClick;
    std::function<void(int item)> reportSignalOn;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

private:
    Config_SCADA& w_;
    MimicElements& mimic_;
};

} // namespace tolmar
