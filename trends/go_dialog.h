#pragma once
#include "model/block_model.h"
#include "model/trend_tables.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolmar {

// The go-to dialog "Перехід": the pen names of every group, a group and a page box.
class GO : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "GO";
    // `pageRequest` asks the trend window that opens the dialog for the chosen page.
    GO(const TrendTables& trends, const BlockModel& blocks, Reporter& reporter,
       std::function<void(const TrendRequest&)> pageRequest = {});
    ~GO() override;

    // Checks the group and asks for the chosen group and page; a bad group leaves
    // everything as it was and the dialog open.
    void Ok_Click();
    void Cancel_Click();

    QLabel* Grup_Gr[8] = {};
    QLabel* Name_grup[32] = {};
    QLineEdit* Text2 = nullptr;    // group 1..8
    QLineEdit* Text1 = nullptr;    // page 1..102
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;

protected:
    void formLoad() override;

private:
    std::function<void(const TrendRequest&)> pageRequest_;
    void leave();

    const TrendTables& trends_;
    const BlockModel& blocks_;
    Reporter& reporter_;
};

} // namespace tolmar
