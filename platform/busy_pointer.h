#pragma once
#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace tolmar {

// The hourglass pointer while it exists: over one window (and its children), or over
// the whole application when no window is given. The pointer before it comes back.
class BusyPointer {
public:
    explicit BusyPointer(QWidget* window = nullptr);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QPointer<QWidget> window_;
    bool application_ = false;
    bool hadCursor_ = false;
    QCursor previous_;
};

} // namespace tolmar
