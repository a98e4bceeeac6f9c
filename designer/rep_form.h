#pragma once
#include "platform/window_registry.h"

#include <QPointer>

class QProgressBar;

namespace tolmar {

// The report-form designer.
class Rep_form : public Form {
    Q_OBJECT

public:
    // `mainWindow` is enabled again when this window unloads.
    explicit Rep_form(QWidget* mainWindow);
    ~Rep_form() override;

    // Packets of a trend page being fetched for the form (the trend window drives it).
    QProgressBar* ProgressBar_GRAFIK = nullptr;

protected:
    void formUnload() override;

private:
    QPointer<QWidget> main_;
};

} // namespace tolmar
