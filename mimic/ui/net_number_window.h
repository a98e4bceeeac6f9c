#pragma once
#include "platform/window_registry.h"

#include <QPointer>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace tolmar {

struct ScreenTables;

// "№ Z7 в мережі": the controller number of the screen whose tab is shown. Shown beside
// a disabled main window; Ok stores the chosen position in Num_Net_Screen.
class Num_Net_Z7 : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Num_Net_Z7";

    // `shownTab` gives the index of the tab shown at the moment it is asked.
    Num_Net_Z7(ScreenTables& screens, std::function<int()> shownTab, QWidget* mainWindow);
    ~Num_Net_Z7() override;

    // Selects the list entry at `position` (-1 or an entry the list lacks: none).
    void select(int position);

    QLabel* Label3 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;

    void Ok_Click();
    void Cancel_Click();

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void enableMain();

    ScreenTables& screens_;
    std::function<int()> shownTab_;
    QPointer<QWidget> main_;
};

} // namespace tolmar
