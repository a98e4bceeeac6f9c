#include "app/open_project_hookup.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "project/ui/open_project.h"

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
    c.link = &w.state().link;
    MimicControls& m = w.mimic;
    c.elementsII = ElementsIIControls{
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

    auto* command = new OpenProject(projectModel(w.state()), c, &w);
    command->setObjectName(QStringLiteral("OpenProject"));
    QObject::connect(&w.menus().item(QStringLiteral("mnuLoad")), &QAction::triggered, command,
                     &OpenProject::mnuLoad_Click);
    w.Toolbar1->setClickHandler([command](int position) {
        if (position == 1)
            command->mnuLoad_Click();
    });
    w.SCADA_SSTab->setClickHandler([&w](int) { w.state().run.Cur_Screen = static_cast<int16_t>(w.SCADA_SSTab->tab()); });
    return *command;
}

OpenProject* openProjectOf(Config_SCADA& w)
{
    return w.findChild<OpenProject*>(QStringLiteral("OpenProject"), Qt::FindDirectChildrenOnly);
}

} // namespace tolmar
