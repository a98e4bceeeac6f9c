#include "app/command_windows.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "designer/rep_form.h"
#include "emulator/ui/input_output_block.h"
#include "emulator/ui/simuliator.h"
#include "journal/jurnal_sheet.h"
#include "platform/window_registry.h"
#include "project/ui/config_project_window.h"
#include "report/report_window.h"
#include "trends/grafik_sheet.h"

#include <QPointer>

namespace tolmar {

namespace {

// `parent` is the main window while it lives, else null.
using MakeWindow = std::unique_ptr<Form> (*)(Config_SCADA& main, QWidget* parent);

struct CommandWindow {
    const char* name;
    MakeWindow make;
};

const CommandWindow kCommandWindows[] = {
    {"Config_Project",
     [](Config_SCADA& main, QWidget*) -> std::unique_ptr<Form> {
         ConfigProjectTarget t;
         t.window = &main;
         t.surface = &main.surface();
         t.Draw_SCHEMA = [&main] { main.Draw_SCHEMA(); };
         t.run = &main.state().run;
         t.project = &main.state().project;
         t.link = &main.state().link;
         return std::make_unique<Config_Project>(t);
     }},
    {"GRAFIK_sheet",
     [](Config_SCADA& main, QWidget* parent) -> std::unique_ptr<Form> {
         auto trend = std::make_unique<GRAFIK_sheet>(main.state().trends, main.state().link.settings, parent);
         WindowRegistry* windows = &main.windows();
         trend->formProgressBar = [windows] {
             return windows->get<Rep_form>(QStringLiteral("Rep_form")).ProgressBar_GRAFIK;
         };
         return trend;
     }},
    {"JURNAL_sheet",
     [](Config_SCADA& main, QWidget* parent) -> std::unique_ptr<Form> {
         AppState& s = main.state();
         return std::make_unique<JURNAL_sheet>(s.journal, s.blocks, s.catalogue, parent);
     }},
    {"Report", [](Config_SCADA&, QWidget* parent) -> std::unique_ptr<Form> { return std::make_unique<Report>(parent); }},
    {"Rep_form", [](Config_SCADA&, QWidget* parent) -> std::unique_ptr<Form> { return std::make_unique<Rep_form>(parent); }},
    {"Input_Output_Block",
     [](Config_SCADA& main, QWidget* parent) -> std::unique_ptr<Form> {
         AppState& s = main.state();
         return std::make_unique<Input_Output_Block>(s.blocks, s.catalogue, s.run, s.scan, s.alg,
                                                     &main.Block_ImageList, parent);
     }},
    {"Object", [](Config_SCADA&, QWidget*) -> std::unique_ptr<Form> { return std::make_unique<Object>(); }},
    {"SIMULIATOR",
     [](Config_SCADA& main, QWidget*) -> std::unique_ptr<Form> {
         return std::make_unique<SIMULIATOR>(main.state().plant, main.state().project);
     }},
};

} // namespace

void registerCommandWindows(Config_SCADA& main)
{
    WindowRegistry& registry = main.windows();
    const QPointer<QWidget> window(&main);
    for (const CommandWindow& c : kCommandWindows)
        registry.add(QString::fromLatin1(c.name), [&main, window, make = c.make] { return make(main, window.data()); });
    main.scanContext().inspectorHook = [&registry](uint8_t n) {
        if (Form* f = registry.find(QStringLiteral("Input_Output_Block")))
            if (auto* w = dynamic_cast<Input_Output_Block*>(f))
                w->Input_Output_BLOCK_ind(n);
    };
}

} // namespace tolmar
