#pragma once
// What a display control offers its host besides its properties and signals: set-up as new,
// checked property setting and its saved state. The host finds it with qobject_cast, which
// matches by the interface's name and so works across the control libraries.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace tolmar::controls {

class HostedControl {
public:
    virtual ~HostedControl() = default;

    // A new instance without saved state.
    virtual void initNew() {}
    // Sets a property by name; returns the reason when the value cannot be taken.
    virtual QString putProperty(const QString& name, const QVariant& value) = 0;
    virtual QVariantList saveState() const = 0;
    // Returns the reason when the bag cannot be restored.
    virtual QString restoreState(const QVariantList& bag) = 0;
};

} // namespace tolmar::controls

#define TOLMAR_HOSTED_CONTROL_IID "tolmar.controls.HostedControl/1"
Q_DECLARE_INTERFACE(tolmar::controls::HostedControl, TOLMAR_HOSTED_CONTROL_IID)
