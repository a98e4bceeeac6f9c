#pragma once
#include "platform/menu_items.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"

#include <QPointer>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace tolmar {

class ControllerLink;
struct ProjectTables;

class Name_sobytie;

// "Звіт EXCEL Z7": the report's rounding, signal number and archive option, their
// settings file, and the opening of the serial port. Shown beside a disabled main window.
class Report : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Report";

    // `mainWindow` is enabled again when this window unloads.
    // `nameDialog` opens the dialog "Номер текстового  сигналу".
    Report(ControllerLink& link, ProjectTables& project, QWidget* mainWindow, Reporter& reporter,
           WindowOpener<Name_sobytie> nameDialog = {});
    ~Report() override;

    MenuItems& menus() { return *menus_; }

    QLabel* Label1 = nullptr;
    QComboBox* Tocnost_EXC = nullptr;
    QPushButton* Load_Z7 = nullptr;
    QLabel* LabelCOM = nullptr;
    QLabel* LabelZ7 = nullptr;
    QLabel* Paket_Num = nullptr;

    void Load_Z7_Click();
    void Tocnost_EXC_Click();
    void mnuLoad_Click();
    void mnuSave_Click();
    void mnuName_Click();
    void mnuRapWiew_Click();

protected:
    void formLoad() override;
    void formUnload() override;

private:
    ControllerLink& link_;
    Reporter& reporter_;
    ProjectTables& project_;
    QPointer<QWidget> main_;
    WindowOpener<Name_sobytie> nameDialog_;
    std::unique_ptr<MenuItems> menus_;
};

// "Номер текстового  сигналу": picks REPORT_Signal ("No" = 0, then 1..32). Shown beside
// a disabled report window; every way out enables it again.
class Name_sobytie : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Name_sobytie";

    Name_sobytie(ProjectTables& project, QWidget* reportWindow);
    ~Name_sobytie() override;

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command2 = nullptr; // Ok
    QPushButton* Command1 = nullptr; // Відміна

    void Command2_Click();
    void Command1_Click();

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void enableReport();

    ProjectTables& project_;
    QPointer<QWidget> report_;
};

} // namespace tolmar
