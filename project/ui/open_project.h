#pragma once
#include "platform/control_array.h"
#include "project/project_load.h"
#include "project/project_model.h"
#include "mimic/ui/element_events.h"
#include "mimic/ui/screen_elements.h"
#include "mimic/ui/indicator_elements.h"
#include "mimic/ui/equipment_elements.h"

#include <QObject>
#include <QString>

class QWidget;

namespace tolmar {

class ControllerLink;
class DrawSurface;
class Image;
class MenuItems;
class TabControl;
class Timer;
class ToolBar;
class WindowRegistry;

// The controls of the main window that opening a project works on.
struct MainWindowControls {
    QWidget* window = nullptr;                         // Config_SCADA
    Image* Logo = nullptr;
    ToolBar* Toolbar1 = nullptr;
    TabControl* SCADA_SSTab = nullptr;
    ControlArray<DrawSurface>* SCADA_Picture = nullptr;
    Timer* Timer_Vent = nullptr;
    MenuItems* menus = nullptr;
    WindowRegistry* windows = nullptr;                 // the trend window's progress timer
    ControllerLink* link = nullptr;                    // tcpClient
    ElementPatterns patterns;                          // what the screen elements are cloned from
    ElementsIIControls patternsII;                     // patterns of sections 6 to 12, Varning_Text
};

// The open-project command of the main window ("&Відкрити проект", toolbar button 1):
// asks for a project file, reads it and its netlist into a staging copy, and only when
// both read through replaces the current project. A failure shows a message naming the
// file (and line) and leaves everything as it was.
class OpenProject : public QObject, public ProjectWindowSteps {
    Q_OBJECT

public:
    // The filter of the open dialog.
    static const QString Filter;

    OpenProject(const ProjectModel& model, const MainWindowControls& controls, QObject* parent = nullptr);

    // Config_SCADA.mnuLoad Click: hides the start picture and shows the open dialog; the
    // chosen file is opened, a cancel changes nothing else.
    void mnuLoad_Click();
    // Opens a project file as if it had been chosen in the dialog.
    void openFile(const QString& path);

    // Shows the mimic screens: Cur_Screen := 0, tab 0 (through the tab-change handler),
    // the tab control at (1, 44) 803 x 520 in front, picture boxes 0..N-1 at (1, 41)
    // 800 x 480, the elements of screen 0 restored. "&SCADA" runs the same routine.
    void showScreens();
    // Link set-up: Num_COM 9 connects tcpClient to TCP_Host:TCP_Port (the trend window's
    // progress interval 250 ms), any other value closes it (170 ms).
    void setUpLink() override;

    // The elements that the sections of the project file create on the screens.
    ScreenElements& elements() { return elements_; }
    // Their mouse events, each with the element's key.
    ElementEvents& elementEvents() { return events_; }

private:
    void formatApplied(const FormatState& format) override;
    void headerStarted() override;
    void removePrevious(int previousScreens) override;
    void sectionCommitted(PrtSection section) override;
    void finalSteps() override;

    ProjectModel model_;
    MainWindowControls c_;
    ScreenElements elements_;
    ElementEvents events_;
    ScreenSectionsI screensI_;
    ScreenSectionsII screensII_;
};

} // namespace tolmar
