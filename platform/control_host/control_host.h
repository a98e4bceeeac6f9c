#pragma once
// Hosting of the display controls: creation by class identifier through the registry record,
// properties by name or dispatch number, saved state through a property bag, events.
#include "controls/common/control_ids.h"
#include "controls/common/property_bag.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace tolmar {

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

// The host of the display controls: makes them by class identifier through the registry
// records, sets and reads their properties by name or dispatch number and hands on their
// events. The folders it reads, in order, are $TOLMAR_CONTROLS alone when it is set;
// otherwise the per-user data folder, then the folders beside the program given here. A
// class is taken from the first folder that has a record of it.
//
// What the host learns as it works (the libraries it loaded, each class's factory, its
// properties, dispatch numbers and events) is its own: two hosts share none of it. The
// controls it made may outlive it: libraries stay loaded, their instances' code lives
// there.
class ControlHost {
public:
    explicit ControlHost(QStringList besideFolders = {});
    ~ControlHost();
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    QStringList folders() const;
    // A new instance of a registered class, initialised as new, a child of parent (may be
    // null). Returns null with the reason (naming class and library) in error.
    QWidget* create(const QString& classId, QWidget* parent, QString* error = nullptr);
    // A new instance of the pattern's class restored from the pattern's saved state. The
    // pattern is one this host made.
    QWidget* clone(const QWidget* pattern, QWidget* parent, QString* error = nullptr);

    // The property behind a dispatch number; empty when the control has none.
    QString propertyName(const QWidget* control, quint32 dispatchId);
    // Sets a property; false with the reason when the name is unknown, the value does not
    // fit the property's type or the control refuses it.
    bool setProperty(QWidget* control, const QString& name, const QVariant& value, QString* error = nullptr);
    bool setProperty(QWidget* control, quint32 dispatchId, const QVariant& value, QString* error = nullptr);
    // Reads a property; an invalid variant when there is none.
    QVariant property(const QWidget* control, const QString& name);
    QVariant property(const QWidget* control, quint32 dispatchId);

    // Calls handler on every event of these names until control or context goes, through
    // one receiver; the handler tells them by name. The events the control does not have
    // are left out; false when it has none of them.
    bool connectEvents(QWidget* control, const QStringList& events, QObject* context,
                       std::function<void(const ControlEvent&)> handler);

private:
    friend class ControlCopier;
    struct Learnt;

    QStringList beside_;
    std::unique_ptr<Learnt> learnt_;
};

// Copies of one pattern a host made, each restored from the pattern's saved state, which is
// taken once: the pattern must stay unchanged while the copier lives.
class ControlCopier {
public:
    ControlCopier(ControlHost& host, const QWidget* pattern);
    // A new copy, a child of parent; null with the reason in error.
    QWidget* copy(QWidget* parent, QString* error = nullptr) const;

private:
    QString classId_;
    controls::CreateInstanceFn create_ = nullptr;
    QVariantList state_;
    QString error_; // why no copy can be made
};

// The class identifier a control publishes; empty for other widgets.
QString controlClassId(const QWidget* control);

// Saved state of a control, and its restoring.
bool saveControl(const QWidget* control, controls::PropertyBag& bag, QString* error = nullptr);
bool restoreControl(QWidget* control, const controls::PropertyBag& bag, QString* error = nullptr);

// Moves and sizes a control; its size hook runs at once, hidden or not.
void moveControl(QWidget* control, int left, int top, int width, int height);

} // namespace tolmar
