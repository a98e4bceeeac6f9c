#pragma once
#include "platform/window_registry.h"

#include <QPointer>

class QProgressBar;

namespace tolmar {

class DrawSurface;

// The report-form designer.
class Rep_form : public Form {
    Q_OBJECT

public:
    // `mainWindow` is enabled again when this window unloads.
    explicit Rep_form(QWidget* mainWindow);
    ~Rep_form() override;

    // The report graph: white, 755 x 455, hidden until the form shows a graph. The trend
    // chart draws on it while it is the chart's target.
    DrawSurface* Grafik_Rep = nullptr;
    // Inside the graph: packets of a trend page being fetched (the trend window drives it).
    QProgressBar* ProgressBar_GRAFIK = nullptr;

protected:
    void formUnload() override;

private:
    QPointer<QWidget> main_;
};

} // namespace tolmar
