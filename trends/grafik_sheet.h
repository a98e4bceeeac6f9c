#pragma once
#include "link/link_settings.h"
#include "model/trend_tables.h"
#include "platform/timer.h"
#include "platform/window_registry.h"

#include <QPointer>

#include <functional>

class QProgressBar;

namespace tolmar {

// The trend window.
class GRAFIK_sheet : public Form {
    Q_OBJECT

public:
    // `mainWindow` is enabled again when this window unloads.
    GRAFIK_sheet(TrendTables& trends, const LinkSettings& link, QWidget* mainWindow);
    ~GRAFIK_sheet() override;

    // Asks for a trend page file ("file|*.grf") and reads it; without a file nothing changes.
    void LOAD_Click();

    // Shows the packet being fetched in this window's bar and in the report form's.
    Timer Timer_ProgressBar_GRAFIK{nullptr, 170, false};
    QProgressBar* ProgressBar_GRAFIK = nullptr;   // packets 1..32, hidden until a request
    // The report form's bar (touching it loads that window hidden); null without one.
    std::function<QProgressBar*()> formProgressBar;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void Timer_ProgressBar_GRAFIK_Timer();
    void readPageFile(const QString& path);

    TrendTables& trends_;
    const LinkSettings& link_;
    QPointer<QWidget> main_;
};

} // namespace tolmar
