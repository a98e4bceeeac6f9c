#pragma once
#include "platform/reporter.h"
#include "platform/timer.h"
#include "platform/window_registry.h"
#include "project/config_project.h"

#include <QPointer>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolmar {

class ControllerLink;
class DrawSurface;
struct ProjectTables;
struct RunState;

// What the settings dialog works on besides its own controls.
struct ConfigProjectTarget {
    QWidget* window = nullptr;          // the main window: enabled again, retitled by Ok
    DrawSurface* surface = nullptr;     // its drawing, cleared by Ok
    std::function<void()> Draw_SCHEMA;  // the block map, drawn by Ok
    RunState* run = nullptr;            // Name_Schema
    ProjectTables* project = nullptr;   // Project_Name
    ControllerLink* link = nullptr;     // the link settings; Ok restarts a TCP/IP connection
};

// The project settings dialog. It fills itself from the shared tables when it loads; list
// choices stay in the dialog until Ok commits them.
class Config_Project : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Config_Project";
    Config_Project(const ConfigProjectTarget& target, Reporter& reporter);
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

    void enableMain();

    ConfigProjectTarget target_;
    Reporter& reporter_;
    QPointer<QWidget> main_;
    std::optional<ConfigProjectState> state_;
};

} // namespace tolmar
