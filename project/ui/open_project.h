#pragma once
#include "platform/reporter.h"
#include "project/project_load.h"
#include "project/project_model.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace tolmar {

class ControllerLink;
class Image;
class Timer;
class ToolBar;

// The main window's menu items that opening a project works on.
struct ProjectMenuItems {
    QAction* versionMark = nullptr;      // mnuHelp5: checked as the file's format class says
    std::vector<QAction*> shownByLoad;   // made visible once the project is open
};

// The controls of the main window that opening a project works on.
struct MainWindowControls {
    QWidget* window = nullptr;                         // Config_SCADA
    Image* Logo = nullptr;
    ToolBar* Toolbar1 = nullptr;
    Timer* Timer_Vent = nullptr;
    ProjectMenuItems menus;
    // The trend window's share of the link set-up (loads it hidden), and of a project
    // that has been opened.
    std::function<void(bool tcp)> trendLinkSetUp;
    std::function<void()> trendProjectOpened;
    ControllerLink* link = nullptr;                    // tcpClient
};

// The open-project command of the main window ("&Відкрити проект", toolbar button 1):
// asks for a project file, reads it and its netlist into a staging copy, and only when
// both read through replaces the current project. A failure shows a message naming the
// file (and line) and leaves everything as it was. The screens' elements are made by
// `screens`, whose steps run at their places in the command. Printouts and workbooks go
// to the open project's folder: the command tells `reporter` which one that is.
class OpenProject : public QObject, public ProjectWindowSteps {
    Q_OBJECT

public:
    // The filter of the open dialog.
    static const QString Filter;

    OpenProject(const ProjectModel& model, const MainWindowControls& controls, ProjectWindowSteps& screens,
                Reporter& reporter, QObject* parent = nullptr);

    // Config_SCADA.mnuLoad Click: hides the start picture and shows the open dialog; the
    // chosen file is opened, a cancel changes nothing else.
    void mnuLoad_Click();
    // Opens a project file as if it had been chosen in the dialog.
    void openFile(const QString& path);
    // Replaces the current project with one already read from `path` (parseProject), as
    // openFile does once both files have read through.
    void openStaged(const QString& path, StagedProject& staged);

    // Link set-up: Num_COM 9 connects tcpClient to TCP_Host:TCP_Port (the trend window's
    // progress interval 250 ms), any other value closes it (170 ms).
    void setUpLink() override;

private:
    void commitStaged(const QString& path, StagedProject& staged);
    void formatApplied(const FormatState& format) override;
    void headerStarted() override;
    void removePrevious(int previousScreens) override;
    void sectionCommitted(PrtSection section, const StagedProject& staged) override;
    void finalSteps() override;

    ProjectModel model_;
    MainWindowControls c_;
    ProjectWindowSteps& screens_;
    Reporter& reporter_;
};

} // namespace tolmar
