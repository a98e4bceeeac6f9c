/*
 * Builds the main window's open-project command. installOpenProject gathers the window's controls,
 * the mimic pattern arrays and two trend-window callbacks into MainWindowControls. It then creates
 * OpenProject as a named child of the window, connects mnuLoad to it, and sets the show routine
 * and the tab control's click handler. projectModel() bundles references to the AppState tables,
 * and openProjectOf() finds the command again by name.
 */
#include "app/open_project_hookup.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "platform/window_registry.h"
#include "project/ui/open_project.h"
#include "trends/grafik_sheet.h"

#include <QAction>

namespace tolmar {

ProjectModel projectModel(AppState& s)
{
    return ProjectModel{s.blocks, s.catalogue, s.run, s.project, s.netlist, s.link.settings,
                        s.trends, s.screens, s.designer, s.compiler};
}

OpenProject& installOpenProject(Config_SCADA& w)
{
    MainWindowControls c;
    c.window = &w;
    c.Logo = w.Logo;
    c.Toolbar1 = w.Toolbar1;
    c.SCADA_SSTab = w.SCADA_SSTab;
    c.SCADA_Picture = &w.SCADA_Picture;
    c.Timer_Vent = &w.Timer_Vent;
    c.menus = &w.menus();
    c.windows = &w.windows();
    WindowRegistry& windows = w.windows();
    const QString trend = QStringLiteral("GRAFIK_sheet");
    c.trendLinkSetUp = [&windows, trend](bool tcp) {
        // Sets the trend sheet's progress timer to 250 ms for a TCP link, otherwise 170 ms.
        windows.get<GRAFIK_sheet>(trend).Timer_ProgressBar_GRAFIK.setInterval(tcp ? 250 : 170);
    };
    c.trendProjectOpened = [&windows, trend] {
        // find and dynamic_cast make this do nothing when the trend sheet is absent.
        if (auto* t = dynamic_cast<GRAFIK_sheet*>(windows.find(trend)))
            t->projectOpened();
    };
    c.link = &w.state().link;
    MimicControls& m = w.mimic;
    c.patterns.Parametr_Label = &m.Parametr_Label;
    c.patterns.Signal_Picture = &m.Signal_Picture;
    c.patterns.Text_Signal_Picture = &m.Text_Signal_Picture;
    c.patterns.Level_Picture = &m.Level_Picture;
    c.patterns.Level_Picture_1 = &m.Level_Picture_1;
    c.patterns.Go_Block_Label = &w.Go_Block_Label;
    c.patterns.Contora1 = &m.Contora1;
    // The host-made patterns are requested through this call only when the open project needs
    // them.
    c.patterns.ensureHostedPatterns = [&m] { return m.ensureHostedPatterns(); };
    c.patternsII = ElementsIIControls{
        .Ventilator_Picture = &m.Ventilator_Picture,
        .Krylcatka = &m.Krylcatka,
        .Motor = &m.Motor,
        .Krylcatka1 = m.Krylcatka1,
        .Krylcatka0 = m.Krylcatka0,
        .Text_Label_Label = &m.Text_Label_Label,
        .Grafik_Image = &m.Grafik_Image,
        .Real_Clock = &m.Real_Clock,
        .Real_Time = &m.Real_Time,
        .Control_Image = &m.Control_Image,
        .STOP_Image = &w.STOP_Image,
        .Menu_Image = &m.Menu_Image,
        .Menu_Text = &w.Menu_Text,
        .Varning_Text = w.Varning_Text,
    };

    // A child of the window; openProjectOf() finds it by this object name.
    auto* command = new OpenProject(projectModel(w.state()), c, &w);
    command->setObjectName(QStringLiteral("OpenProject"));
    QObject::connect(&w.menus().item(QStringLiteral("mnuLoad")), &QAction::triggered, command,
                     &OpenProject::mnuLoad_Click);
    // Toolbar button 1 triggers mnuLoad; "&SCADA" runs the same show routine.
    w.showScreens = [command] { command->showScreens(); };
    // The index of the clicked tab becomes Cur_Screen, narrowed to int16_t.
    w.SCADA_SSTab->setClickHandler([&w](int) { w.state().run.Cur_Screen = static_cast<int16_t>(w.SCADA_SSTab->tab()); });
    return *command;
}

OpenProject* openProjectOf(Config_SCADA& w)
{
    return w.findChild<OpenProject*>(QStringLiteral("OpenProject"), Qt::FindDirectChildrenOnly);
}

} // namespace tolmar
