#include "program.h"

#include "app/app_state.h"
#include "app/commands.h"
#include "app/config_scada.h"
#include "app/operator_keys_window.h"
#include "app/mimic_refresh.h"
#include "app/windows.h"
#include "mimic/operator_keys.h"
#include "mimic/ui/mimic_elements.h"
#include "mimic/ui/mimic_screens.h"
#include "platform/control_host/control_host.h"
#include "platform/desktop_reporter.h"
#include "platform/single_instance.h"
#include "platform/tab_control.h"
#include "platform/window_registry.h"
#include "project/ui/open_project.h"
#include "report/report_file.h"
#include "trends/grafik_sheet.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

namespace tolmar {

namespace {

ProjectModel projectModel(AppState& s)
{
    return ProjectModel{s.blocks, s.catalogue, s.run, s.project, s.netlist, s.link.settings,
                        s.trends, s.screens, s.designer, s.compiler};
}

// The screens, their patterns and the timer of the mechanisms' animation; the display
// controls among the patterns are made through the window's control host.
MimicElements* buildElements(Config_SCADA& w)
{
    MimicElementControls c{.SCADA_SSTab = *w.SCADA_SSTab, .SCADA_Picture = w.SCADA_Picture, .Timer_Vent = w.Timer_Vent};
    MimicControls& m = w.mimic;
    c.indicators.Parametr_Label = &m.Parametr_Label;
    c.indicators.Signal_Picture = &m.Signal_Picture;
    c.indicators.Text_Signal_Picture = &m.Text_Signal_Picture;
    c.indicators.Level_Picture = &m.Level_Picture;
    c.indicators.Level_Picture_1 = &m.Level_Picture_1;
    c.indicators.Go_Block_Label = &w.Go_Block_Label;
    c.indicators.Contora1 = &m.Contora1;
    c.indicators.ensureHostedPatterns = [&m] { return m.ensureHostedPatterns(); };
    c.equipment = EquipmentPatterns{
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
    return new MimicElements(projectModel(w.state()), c, w.controls(), w.reporter(), &w);
}

// "&Відкрити проект" (and so toolbar button 1): the dialog, the read, the commit and the
// link set-up; the screens' steps are run by `elements`.
OpenProject* buildOpenProject(Config_SCADA& w, const WindowCatalogue& windows, MimicElements& elements)
{
    MainWindowControls c;
    c.window = &w;
    c.Logo = w.Logo;
    c.Toolbar1 = w.Toolbar1;
    c.Timer_Vent = &w.Timer_Vent;
    c.menus = w.projectMenuItems();
    c.link = &w.state().link;
    const WindowOpener<GRAFIK_sheet> trend = windows.trend;
    c.trendLinkSetUp = [trend](bool tcp) { trend.get().Timer_ProgressBar_GRAFIK.setInterval(tcp ? 250 : 170); };
    c.trendProjectOpened = [trend] {
        if (GRAFIK_sheet* t = trend.find())
            t->projectOpened();
    };
    return new OpenProject(projectModel(w.state()), c, elements, w.reporter(), &w);
}

// The tab change, the tab control's double click, the show command, the element clicks
// and the set-point and controller-number dialogs.
MimicScreens* buildScreens(Config_SCADA& w, const WindowCatalogue& windows, MimicElements& elements)
{
    AppState& s = w.state();
    const ClickModel model{s.blocks, s.catalogue, s.run, s.screens, s.project, s.plant, s.clicks};
    MimicWindowControls c;
    c.window = &w;
    c.SCADA_SSTab = w.SCADA_SSTab;
    c.SCADA_Picture = &w.SCADA_Picture;
    c.setPoint = windows.setPoint;
    c.netNumber = windows.netNumber;
    c.elements = &elements;
    auto* screens = new MimicScreens(model, c, &w);
    QObject::connect(&w, &Config_SCADA::unloaded, screens, [netNumber = c.netNumber] { netNumber.unload(); });
    QObject::connect(&elements.events(), &ElementEvents::clicked, screens,
                     [screens](const ElementKey& key, int part) { screens->elementClicked(key, part); });
    // What the previous project left on the screens goes with it; the banner it emptied
    // shows the next warning afresh.
    QObject::connect(&elements, &MimicElements::previousRemoved, screens, [screens, mimicState = &s.mimicState] {
        screens->hideZoomMarker();
        mimicState->Varning_Last = 0;
    });
    return screens;
}

// The refresh: the tick's last step, the mechanisms' animation and the clock; an operator
// key's pending click runs the click of its go-to label or menu button, and the report
// watches the two-state text signals that show their ON text.
MimicRefresh* buildRefresh(Config_SCADA& w, MimicElements& elements, MimicScreens& screens)
{
    RefreshHooks hooks;
    hooks.goToClick = [&screens](int item) { screens.clicks().goToClick(item); };
    hooks.menuClick = [&screens](int item) { screens.clicks().menuClick(item); };
    hooks.reportSignalOn = [&project = w.state().project](int item) { noteReportSignal(project, item); };
    auto* refresh = new MimicRefresh(w, elements, std::move(hooks));
    w.Timer_Vent.setHandler([refresh] { refresh->Timer_Vent_Timer(); });
    w.Timer1.setHandler([refresh] { refresh->Timer1_Timer(); });
    return refresh;
}

// The catalogue, owned by the main window.
struct CatalogueHolder : QObject {
    CatalogueHolder(WindowRegistry& registry, const WindowServices& services)
        : catalogue(registry, services)
    {
    }
    WindowCatalogue catalogue;
};

} // namespace

Program assembleProgram(AppState& state, WindowRegistry& windows, Reporter& reporter,
                        const QStringList& besideFolders)
{
    Program p;
    p.controls = std::make_unique<ControlHost>(besideFolders);
    p.window = std::make_unique<Config_SCADA>(state, reporter, *p.controls);
    Config_SCADA& w = *p.window;
    windows.setMainWindow(&w);
    // Every window is registered once, here; each factory runs at the window's first touch.
    auto* holder = new CatalogueHolder(windows, WindowServices{state, reporter, w});
    holder->setParent(&w);
    p.windows = &holder->catalogue;

    p.elements = buildElements(w);
    p.openProject = buildOpenProject(w, *p.windows, *p.elements);
    p.screens = buildScreens(w, *p.windows, *p.elements);
    p.refresh = buildRefresh(w, *p.elements, *p.screens);
    p.keys = &installOperatorKeys(w, *p.elements);
    // The tab change ends a held key before the new screen is shown.
    OperatorKeys* keys = p.keys;
    MimicScreens* screens = p.screens;
    w.SCADA_SSTab->setClickHandler([keys, screens](int) {
        keys->releaseHeld();
        screens->SCADA_SSTab_Click();
    });

    OpenProject* open = p.openProject;
    MimicRefresh* refresh = p.refresh;
    p.commands = new MainCommands(w, *p.windows,
                                  CommandParts{[open] { open->mnuLoad_Click(); }, [screens] { screens->showScreens(); },
                                               [refresh] { refresh->SCADA_WIEW(); }},
                                  reporter);
    return p;
}

QStringList besideRegistryFolders(const QString& programFolder)
{
    const QDir dir(programFolder);
    return {QDir::cleanPath(dir.filePath(QStringLiteral(TOLMAR_REGISTRY_FROM_BUILD))),
            QDir::cleanPath(dir.filePath(QStringLiteral(TOLMAR_REGISTRY_FROM_INSTALL)))};
}

int runProgram()
{
    // One main window per desktop: a second start brings the running program to the front.
    SingleInstance instance(SingleInstance::desktopName(QStringLiteral("tolmar")),
                            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (!instance.claim()) {
        instance.callRunning();
        std::fputs("Tolmar вже працює на цьому екрані.\n", stderr);
        return 0;
    }
    // Made before any dialog moves the current folder: documents go there until a project opens.
    DesktopReporter reporter;
    auto state = std::make_unique<AppState>();
    WindowRegistry windows;
    Program program =
        assembleProgram(*state, windows, reporter, besideRegistryFolders(QCoreApplication::applicationDirPath()));
    Config_SCADA* mainWindow = program.window.get();
    // The program ends with its main window, whatever else is still on the screen.
    QObject::connect(mainWindow, &Config_SCADA::unloaded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&instance, &SingleInstance::called, mainWindow, [mainWindow] {
        mainWindow->showNormal();
        mainWindow->raise();
        mainWindow->activateWindow();
    });
    mainWindow->show();
    return QApplication::exec();
}

} // namespace tolmar
