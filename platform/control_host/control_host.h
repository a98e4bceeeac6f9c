#pragma once
// Hosting of the display controls: creation by class identifier through the registry record,
// properties by name or dispatch number, saved state through a property bag, events.
#include "controls/common/control_ids.h"
#include "controls/common/property_bag.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QObject;
class QWidget;

namespace tolmar {

// The registry the host makes controls through: the folders it reads, in order, are
// $TOLMAR_CONTROLS alone when it is set; otherwise the per-user data folder, then the
// folders beside the program given here. A class is taken from the first folder that has
// a record of it.
class ControlRegistry {
public:
    explicit ControlRegistry(QStringList besideFolders = {}) : beside_(std::move(besideFolders)) {}

    QStringList folders() const;
    // A new instance of a registered class, initialised as new, a child of parent (may be
    // null). Returns null with the reason (naming class and library) in error.
    QWidget* create(const QString& classId, QWidget* parent, QString* error = nullptr) const;

private:
    QStringList beside_;
};

// A new instance of the pattern's class restored from the pattern's saved state. The
// pattern is one the host made.
QWidget* cloneControl(const QWidget* pattern, QWidget* parent, QString* error = nullptr);

// Copies of one pattern the host made, each restored from the pattern's saved state, which
// is taken once: the pattern must stay unchanged while the copier lives.
class ControlCopier {
public:
    explicit ControlCopier(const QWidget* pattern);
    // A new copy, a child of parent; null with the reason in error.
    QWidget* copy(QWidget* parent, QString* error = nullptr) const;

private:
    const QWidget* pattern_;
    QString classId_;
    QVariantList state_;
    QString error_; // why no copy can be made
};

// The class identifier a control publishes; empty for other widgets.
QString controlClassId(const QWidget* control);

// The property behind a dispatch number; empty when the control has none.
QString controlPropertyName(const QWidget* control, quint32 dispatchId);

// Sets a property; false with the reason when the name is unknown, the value does not fit
// the property's type or the control refuses it.
bool setControlProperty(QWidget* control, const QString& name, const QVariant& value,
                        QString* error = nullptr);
bool setControlProperty(QWidget* control, quint32 dispatchId, const QVariant& value,
                        QString* error = nullptr);

// Reads a property; an invalid variant when there is none.
QVariant controlProperty(const QWidget* control, const QString& name);
QVariant controlProperty(const QWidget* control, quint32 dispatchId);

// Saved state of a control, and its restoring.
bool saveControl(const QWidget* control, controls::PropertyBag& bag, QString* error = nullptr);
bool restoreControl(QWidget* control, const controls::PropertyBag& bag, QString* error = nullptr);

// Moves and sizes a control; its size hook runs at once, hidden or not.
void moveControl(QWidget* control, int left, int top, int width, int height);

// One event of a control. Click, DblClick: no arguments; MouseDown, MouseMove, MouseUp:
// button (1 left, 2 right, 4 middle), shift (1 Shift, 2 Ctrl, 4 Alt), x, y in the control's
// units; PropertyChanged: the property's name.
struct ControlEvent {
    QString name;
    short button = 0;
    short shift = 0;
    float x = 0;
    float y = 0;
    QString property;
};

// Calls handler on every event of that name until control or context goes. False when the
// control has no such event.
bool connectControlEvent(QWidget* control, const QString& event, QObject* context,
                         std::function<void(const ControlEvent&)> handler);

// The same for several events through one receiver; the handler tells them by name. The
// events the control does not have are left out; false when it has none of them.
bool connectControlEvents(QWidget* control, const QStringList& events, QObject* context,
                          std::function<void(const ControlEvent&)> handler);

} // namespace tolmar
