#pragma once
#include <QObject>
#include <QTimer>

#include <functional>

namespace tolmar {

// A window timer: runs its handler every Interval milliseconds while Enabled.
// Setting Enabled or Interval starts the period afresh; an interval of 0 never ticks.
// Tests call fire() in place of waiting.
class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 0, bool enabled = false);

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // The period the clock counts towards the next tick, in ms; 0 while it stands.
    int clockPeriod() const { return timer_.isActive() ? timer_.interval() : 0; }

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    // Runs the handler once, as a tick would.
    void fire();
    // Number of ticks run so far (by the clock or by fire()).
    long long ticks() const { return ticks_; }

private:
    void restart();

    QTimer timer_;
    int interval_;
    bool enabled_;
    long long ticks_ = 0;
    std::function<void()> handler_;
};

} // namespace tolmar
