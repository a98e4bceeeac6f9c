#pragma once
#include "platform/timer.h"
#include "platform/window_registry.h"
#include "project/config_project.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolmar {

class Config_SCADA;

// The project settings dialog. It fills itself from the shared tables when it loads; list
// choices stay in the dialog until Ok commits them.
class Config_Project : public Form {
    Q_OBJECT

public:
    explicit Config_Project(Config_SCADA& main);
    ~Config_Project() override;

    QLabel* Label1 = nullptr;
    QLineEdit* Name_Project_Text = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* IP_addr = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Port = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Name_Schema_text = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
    Timer Timer1{nullptr, 10, false};   // moves the focus to Ok once

    void Combo1_Click(int index);
    void Combo2_Click(int index);
    void Ok_Click();
    void Cancel_Click();

    // The dialog's working copy (empty until loaded).
    const ConfigProjectState* working() const { return state_ ? &*state_ : nullptr; }

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void showTcpFields();

    Config_SCADA& main_;
    std::optional<ConfigProjectState> state_;
};

// Registers the dialog as the main window's "Config_Project" window.
void installConfigProject(Config_SCADA& main);

} // namespace tolmar
