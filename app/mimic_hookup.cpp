/*
 * Creates the main window's MimicScreens child and wires it in: tables from AppState, the tab
 * control, the screen surfaces, the window registry and the open-project command. It connects
 * element clicks, the refresh's pending go-to and menu clicks, the show command and the operator
 * keys. mimicScreensOf() finds the child again by its object name.
 */
#include "app/mimic_hookup.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/open_project_hookup.h"
#include "app/operator_keys_hookup.h"
#include "app/refresh_hookup.h"
#include "mimic/ui/element_events.h"
#include "project/ui/open_project.h"
#include "mimic/ui/mimic_screens.h"
#include "mimic/ui/net_number_window.h"
#include "platform/window_registry.h"

namespace tolmar {

MimicScreens& installMimic(Config_SCADA& w)
{
    AppState& s = w.state();
    const ClickModel model{s.blocks, s.catalogue, s.run, s.screens, s.project, s.plant, s.clicks};
    MimicWindowControls c;
    c.window = &w;
    c.SCADA_SSTab = w.SCADA_SSTab;
    c.SCADA_Picture = &w.SCADA_Picture;
    c.windows = &w.windows();
    c.project = openProjectOf(w);

    auto* screens = new MimicScreens(model, c, &w);
    // mimicScreensOf() looks for this name among direct children only.
    screens->setObjectName(QStringLiteral("MimicScreens"));
    screens->registerDialogs();
    WindowRegistry* registry = &w.windows();
    // When the main window has unloaded, the registry unloads the Num_Net_Z7 window.
    QObject::connect(&w, &Config_SCADA::unloaded, screens, [registry] { registry->unload(Num_Net_Z7::Name); });

    // Clicks of the screen elements, the refresh's pending clicks and the show command.
    if (c.project)
        QObject::connect(&c.project->elementEvents(), &ElementEvents::clicked, screens,
                         [screens](const ElementKey& key, int part) { screens->elementClicked(key, part); });
    MimicRefresh& refresh = mimicRefreshOf(w);
    refresh.goToClick = [screens](int item) { screens->clicks().goToClick(item); };
    refresh.menuClick = [screens](int item) { screens->clicks().menuClick(item); };
    // Replaces the show routine set by installOpenProject, so this must run after it.
    w.showScreens = [&w] { showMimicScreens(w); };
    installOperatorKeys(w, *screens);
    return *screens;
}

MimicScreens* mimicScreensOf(Config_SCADA& w)
{
    return w.findChild<MimicScreens*>(QStringLiteral("MimicScreens"), Qt::FindDirectChildrenOnly);
}

void showMimicScreens(Config_SCADA& w)
{
    // Does nothing before installMimic has run.
    if (MimicScreens* screens = mimicScreensOf(w))
        screens->showScreens();
}

} // namespace tolmar
