/*
 * Registers a factory with the main window's registry for each named command window. Each factory
 * hands its new window the slices of the shared state it works on. Windows that must reach another
 * window get lambdas that look that window up in the registry when called, not when made. These
 * are the trend sheet to the report form and its dialogs, the journal to its go-to and find
 * dialogs, and the report form to the trend chart. Registration also adds the element dialogs and
 * points the scan's inspector hook at the block inspector.
 */
#include "app/command_windows.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "designer/ui/element_dialogs.h"
#include "designer/ui/rep_form.h"
#include "emulator/ui/input_output_block.h"
#include "emulator/ui/simuliator.h"
#include "journal/journal_dialogs.h"
#include "journal/jurnal_sheet.h"
#include "platform/window_registry.h"
#include "project/ui/config_project_window.h"
#include "report/report_window.h"
#include "trends/find_grafik_data.h"
#include "trends/go_dialog.h"
#include "trends/grafik_new_z7_io.h"
#include "trends/grafik_sheet.h"

#include <QPointer>
#include <QProgressBar>

namespace tolmar {

namespace {

// `parent` is the main window while it lives, else null.
using MakeWindow = std::unique_ptr<Form> (*)(Config_SCADA& main, QWidget* parent);

// One table row: the registry name as a Latin-1 C string, and a captureless lambda converted to a
// function pointer. This lets the table be a constant array.
struct CommandWindow {
    const char* name;
    MakeWindow make;
};

// Rows are looked up by these names elsewhere: "Rep_form" and "GRAFIK_sheet" are fetched by string
// inside other rows' lambdas. Renaming a row without its lookups makes those lookups fail.
const CommandWindow kCommandWindows[] = {
    {"Config_Project",
     [](Config_SCADA& main, QWidget*) -> std::unique_ptr<Form> {
         ConfigProjectTarget t;
         t.window = &main;
         t.surface = &main.surface();
         // Redraws the block map through the main window whenever the project dialog asks.
         t.Draw_SCHEMA = [&main] { main.Draw_SCHEMA(); };
         t.run = &main.state().run;
         t.project = &main.state().project;
         t.link = &main.state().link;
         return std::make_unique<Config_Project>(t, main.reporter());
     }},
    {"GRAFIK_sheet",
     [](Config_SCADA& main, QWidget* parent) -> std::unique_ptr<Form> {
         AppState& s = main.state();
         WindowRegistry* registry = &main.windows();
         // The four trailing empty members are the callbacks assigned below: reportGraph,
         // reportProgressBar, showGo and showFind.
         TrendWindowLinks links{s.trends, s.blocks, s.run, s.link, s.project, parent, {}, {}, {}, {}};
         const QString form = QStringLiteral("Rep_form");
         // Captures only the registry pointer and the name. The report form is fetched each time
         // the trend window asks for its graph, not when the trend window is made.
         links.reportGraph = [registry, form]() -> DrawSurface& { return *registry->get<Rep_form>(form).Grafik_Rep; };
         links.reportProgressBar = [registry, form]() -> QProgressBar& {
             return *registry->get<Rep_form>(form).ProgressBar_GRAFIK;
         };
         // The opening widget is passed to the registry's show along with the dialog's name.
         links.showGo = [registry](QWidget& opener) -> Form& { return registry->show(QStringLiteral("GO"), &opener); };
         links.showFind = [registry](QWidget& opener) -> Form& {
             return registry->show(QStringLiteral("Find_GRAFIK_DATA"), &opener);
         };
         return std::make_unique<GRAFIK_sheet>(links, main.reporter());
     }},
    {"Grafik_NEW_Z7_IO",
     [](Config_SCADA& main, QWidget* parent) -> std::unique_ptr<Form> {
         AppState& s = main.state();
         // The oscilloscope is given the scan's I/O record directly, alongside its own channel
         // table.
         return std::make_unique<Grafik_NEW_Z7_IO>(s.ioGraf, s.scan.IO_Record, s.blocks, s.project, parent,
                                                   main.reporter());
     }},
    {"Find_GRAFIK_DATA",
     [](Config_SCADA& main, QWidget*) -> std::unique_ptr<Form> {
         return std::make_unique<Find_GRAFIK_DATA>(main.state().trends, main.state().link, main.reporter());
     }},
    {"GO",
     [](Config_SCADA& main, QWidget*) -> std::unique_ptr<Form> {
         return std::make_unique<GO>(main.state().trends, main.state().blocks, main.reporter());
     }},
    {"JURNAL_sheet",
     [](Config_SCADA& main, QWidget* parent) -> std::unique_ptr<Form> {
         AppState& s = main.state();
         WindowRegistry* registry = &main.windows();
         JournalDialogs dialogs;
         // Uses the dialogs' Name constants, which must match the row names "Go_Jurnal" and
         // "Find_JURNAL_DATA" for the lookups to reach those rows.
         dialogs.showGo = [registry](QWidget& opener) -> Form& { return registry->show(Go_Jurnal::Name, &opener); };
         dialogs.showFind = [registry](QWidget& opener) -> Form& {
             return registry->show(Find_JURNAL_DATA::Name, &opener);
         };
         return std::make_unique<JURNAL_sheet>(s.journal, s.blocks, s.catalogue, parent, main.reporter(), dialogs);
     }},
    {"Go_Jurnal",
     [](Config_SCADA& main, QWidget*) -> std::unique_ptr<Form> {
         return std::make_unique<Go_Jurnal>(main.state().journal);
     }},
    {"Find_JURNAL_DATA",
     [](Config_SCADA& main, QWidget*) -> std::unique_ptr<Form> {
         return std::make_unique<Find_JURNAL_DATA>(main.state().journal);
     }},
    {"Report",
     [](Config_SCADA& main, QWidget* parent) -> std::unique_ptr<Form> {
         return std::make_unique<Report>(main.state().link, main.state().project, parent, main.reporter());
     }},
    {"Name_sobytie",
     [](Config_SCADA& main, QWidget*) -> std::unique_ptr<Form> {
         // Passes whatever the registry's find returns for the report window's name at the moment
         // this dialog is made.
         return std::make_unique<Name_sobytie>(main.state().project, main.windows().find(Report::Name));
     }},
    {"Rep_form",
     [](Config_SCADA& main, QWidget* parent) -> std::unique_ptr<Form> {
         AppState& s = main.state();
         DesignerLinks links{s.designer, s.trends, s.blocks, s.catalogue, s.project, parent};
         WindowRegistry* registry = &main.windows();
         // Fetches the trend sheet at call time to reach its chart, so the report form holds no
         // pointer to it.
         links.trendChart = [registry]() -> TrendChart& {
             return registry->get<GRAFIK_sheet>(QStringLiteral("GRAFIK_sheet")).chart();
         };
         return std::make_unique<Rep_form>(links, main.reporter());
     }},
    {"Input_Output_Block",
     [](Config_SCADA& main, QWidget* parent) -> std::unique_ptr<Form> {
         AppState& s = main.state();
         return std::make_unique<Input_Output_Block>(s.blocks, s.catalogue, s.run, s.scan, s.alg,
                                                     &main.Block_ImageList, parent, main.reporter());
     }},
    {"Object", [](Config_SCADA&, QWidget*) -> std::unique_ptr<Form> { return std::make_unique<Object>(); }},
    {"SIMULIATOR",
     [](Config_SCADA& main, QWidget*) -> std::unique_ptr<Form> {
         return std::make_unique<SIMULIATOR>(main.state().plant, main.state().project, main.reporter());
     }},
};

} // namespace

// Adds one registry entry per table row, then the element dialogs, then the scan's inspector hook.
// Each entry calls its row's factory with the main window and the current value of the guarded
// parent.
void registerCommandWindows(Config_SCADA& main)
{
    WindowRegistry& registry = main.windows();
    // A QPointer becomes null once the main window is destroyed. Windows made after that get a
    // null parent, as the MakeWindow note requires.
    const QPointer<QWidget> window(&main);
    for (const CommandWindow& c : kCommandWindows)
        registry.add(QString::fromLatin1(c.name), [&main, window, make = c.make] { return make(main, window.data()); });
    registerElementDialogs(registry, main.state().designer, main.reporter());
    // The hook looks the inspector up on every call and does nothing when none is registered or it
    // is not an Input_Output_Block. It captures the registry by reference, so the registry must
    // outlive the scan context that holds the hook.
    main.scanContext().inspectorHook = [&registry](uint8_t n) {
        if (Form* f = registry.find(QStringLiteral("Input_Output_Block")))
            if (auto* w = dynamic_cast<Input_Output_Block*>(f))
                w->Input_Output_BLOCK_ind(n);
    };
}

} // namespace tolmar
