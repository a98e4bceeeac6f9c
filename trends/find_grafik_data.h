#pragma once
#include "link/controller_link.h"
#include "model/trend_tables.h"
#include "platform/reporter.h"
#include "platform/timer.h"
#include "platform/window_registry.h"
#include "trends/trend_search.h"

#include <QPointer>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace tolmar {

// The date search "Пошук графіка по даті": hour, day, month and year lists; "Ok" asks the
// controller for the page of that hour and has the trend window download it.
class Find_GRAFIK_DATA : public Form, private TrendSearchWindow {
    Q_OBJECT

public:
    static constexpr const char* Name = "Find_GRAFIK_DATA";

    // `trendWindow` is the trend window that opens the dialog, enabled again when the
    // dialog goes; `downloadRequest` has it start its page download.
    Find_GRAFIK_DATA(TrendTables& trends, ControllerLink& link, Reporter& reporter, QWidget* trendWindow = nullptr,
                     std::function<void()> downloadRequest = {});
    ~Find_GRAFIK_DATA() override;

    void Ok_Click();
    void Cancel_Click();
    void Timer1_Timer();

    QComboBox* Hour = nullptr;
    QComboBox* Number = nullptr; // day
    QComboBox* Month = nullptr;
    QComboBox* Year = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
    Timer Timer1{nullptr, 0, false};

    const TrendSearch& search() const { return *search_; }

protected:
    void formLoad() override;
    void formUnload() override;

private:
    QPointer<QWidget> trendWindow_;
    std::function<void()> downloadRequest_;

    void setTimer(bool on) override { Timer1.setEnabled(on); }
    void setTimerInterval(int ms) override { Timer1.setInterval(ms); }
    void enableTrendWindow() override;
    bool startDownload() override;
    void closeDialog() override;

    LinkTrendExchange exchange_;
    std::unique_ptr<TrendSearch> search_;
};

} // namespace tolmar
