#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "designer/ui/rep_form.h"
#include "emulator/ui/algoritm_step.h"
#include "emulator/ui/debug_alg.h"
#include "emulator/ui/input_output_block.h"
#include "emulator/ui/simuliator.h"
#include "journal/jurnal_sheet.h"
#include "mimic/ui/net_number_window.h"
#include "mimic/ui/set_point_window.h"
#include "platform/window_registry.h"
#include "project/ui/config_project_window.h"
#include "report/report_window.h"
#include "trends/find_grafik_data.h"
#include "trends/go_dialog.h"
#include "trends/grafik_new_z7_io.h"
#include "trends/grafik_sheet.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <map>

using namespace tolmar;

namespace {

template <class T>
bool is(Form& f)
{
    return dynamic_cast<T*>(&f) != nullptr;
}

} // namespace

// The assembler registers the standard windows first, in the order the main window unloads
// them, then the windows of the step program and of the mimic; each loads as its own class
// (an empty window where none is built yet) with its caption.
TEST(Assembler, EveryRegisteredWindowLoadsInOrderAsItsClass)
{
    auto state = std::make_unique<AppState>();
    RecordingReporter reporter;
    WindowRegistry windows;
    {
        Program p = assembleProgram(*state, windows, reporter);
        ASSERT_NE(p.window, nullptr);
        EXPECT_NE(p.elements, nullptr);
        EXPECT_NE(p.openProject, nullptr);
        EXPECT_NE(p.screens, nullptr);
        EXPECT_NE(p.refresh, nullptr);
        EXPECT_NE(p.keys, nullptr);
        EXPECT_TRUE(p.window->showScreens);
        EXPECT_TRUE(p.window->SCADA_WIEW);

        const std::map<QString, bool (*)(Form&)> classes = {
            {"Config_Project", is<Config_Project>}, {"GRAFIK_sheet", is<GRAFIK_sheet>},
            {"JURNAL_sheet", is<JURNAL_sheet>},     {"Report", is<Report>},
            {"Rep_form", is<Rep_form>},             {"Input_Output_Block", is<Input_Output_Block>},
            {"Object", is<Object>},                 {"SIMULIATOR", is<SIMULIATOR>},
            {"ALGORITM_Step", is<ALGORITM_Step>},   {"Debug_ALG", is<Debug_ALG>},
            {Set_SP_US1::Name, is<Set_SP_US1>},     {Num_Net_Z7::Name, is<Num_Net_Z7>},
            {"GO", is<GO>},                         {"Grafik_NEW_Z7_IO", is<Grafik_NEW_Z7_IO>},
            {Name_sobytie::Name, is<Name_sobytie>}, {Find_GRAFIK_DATA::Name, is<Find_GRAFIK_DATA>},
        };
        const QStringList names = windows.names();
        const QStringList exit = p.windows->exitOrder();
        EXPECT_EQ(names.mid(0, exit.size()), exit);
        QStringList listed;
        for (const WindowRow& r : p.windows->rows)
            listed << r.name;
        EXPECT_EQ(names, listed);
        for (const auto& [name, isClass] : classes)
            EXPECT_TRUE(names.contains(name)) << name.toStdString();
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            Form& f = windows.touch(name);
            EXPECT_FALSE(f.windowTitle().isEmpty());
            if (const auto it = classes.find(name); it != classes.end()) {
                EXPECT_TRUE(it->second(f));
            }
        }
        windows.unloadAll(names);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
