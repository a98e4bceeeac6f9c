#pragma once
#include "platform/window_registry.h"

#include <QPointer>

namespace tolmar {

// The Excel report window.
class Report : public Form {
    Q_OBJECT

public:
    // `mainWindow` is enabled again when this window unloads.
    explicit Report(QWidget* mainWindow);
    ~Report() override;

protected:
    void formUnload() override;

private:
    QPointer<QWidget> main_;
};

} // namespace tolmar
