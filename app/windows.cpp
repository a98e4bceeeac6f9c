#include "app/windows.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "designer/ui/element_dialogs.h"
#include "designer/ui/parameter_dialogs.h"
#include "designer/ui/rep_form.h"
#include "designer/ui/rep_grafik.h"
#include "designer/ui/tablycia.h"
#include "emulator/ui/algoritm_step.h"
#include "emulator/ui/debug_alg.h"
#include "emulator/ui/input_output_block.h"
#include "emulator/ui/simuliator.h"
#include "journal/journal_dialogs.h"
#include "journal/jurnal_sheet.h"
#include "mimic/ui/net_number_window.h"
#include "mimic/ui/set_point_window.h"
#include "mimic/ui/vent_pictures.h"
#include "platform/tab_control.h"
#include "project/ui/config_project_window.h"
#include "report/report_window.h"
#include "trends/find_grafik_data.h"
#include "trends/go_dialog.h"
#include "trends/grafik_new_z7_io.h"
#include "trends/grafik_sheet.h"

#include <QProgressBar>

namespace tolmar {

namespace {

// Collects the rows while the catalogue registers its windows.
class Table {
public:
    explicit Table(WindowRegistry& registry) : registry_(registry) {}

    template <class W, class Make>
    WindowOpener<W> row(const char* caption, Make make, bool atExit = true)
    {
        rows.push_back({WindowOpener<W>::name(), QString::fromUtf8(caption), atExit});
        return registry_.add<W>(std::function<std::unique_ptr<W>()>(std::move(make)));
    }

    std::vector<WindowRow> rows;

private:
    WindowRegistry& registry_;
};

// The main window, which the windows that work on it need; a fault before it exists.
Config_SCADA& mainOf(const WindowServices& s)
{
    if (!s.main)
        throw Fault(Fault::Kind::BadValue, "the windows need the main window");
    return *s.main;
}

ClickModel clickModel(AppState& st)
{
    return ClickModel{st.blocks, st.catalogue, st.run, st.screens, st.project, st.plant, st.clicks};
}

} // namespace

QStringList WindowCatalogue::exitOrder() const
{
    QStringList names;
    for (const WindowRow& r : rows)
        if (r.atExit)
            names << r.name;
    return names;
}

void WindowCatalogue::unloadAtExit() const
{
    if (registry)
        registry->unloadAll(exitOrder());
}

QString WindowCatalogue::caption(const QString& name) const
{
    for (const WindowRow& r : rows)
        if (r.name == name)
            return r.caption;
    return QString();
}

WindowCatalogue registerWindows(WindowRegistry& registry, WindowServices& services)
{
    WindowServices* s = &services;
    // A window's dialogs and the windows it drives, as its factory finds them.
    auto w = [s]() -> const WindowCatalogue& {
        if (!s->windows)
            throw Fault(Fault::Kind::BadValue, "the window catalogue is not built");
        return *s->windows;
    };
    Table t(registry);
    WindowCatalogue c{
        .configProject = t.row<Config_Project>("Проект", [s] {
            Config_SCADA& main = mainOf(*s);
            ConfigProjectTarget target;
            target.window = &main;
            target.surface = &main.surface();
            target.Draw_SCHEMA = [&main] { main.Draw_SCHEMA(); };
            target.run = &s->state.run;
            target.project = &s->state.project;
            target.link = &s->state.link;
            return std::make_unique<Config_Project>(target, s->reporter);
        }),
        .trendGo = t.row<GO>("Перехід", [s, w] {
            QPointer<GRAFIK_sheet> trend = w().trend.find();
            return std::make_unique<GO>(s->state.trends, s->state.blocks, s->reporter,
                                        [trend](const TrendRequest& page) {
                                            if (trend)
                                                trend->requestPage(page);
                                        });
        }),
        .journalGo = t.row<Go_Jurnal>("Перехід", [s, w] {
            QPointer<JURNAL_sheet> journal = w().journal.find();
            return std::make_unique<Go_Jurnal>(s->state.journal, [journal] {
                if (journal)
                    journal->requestSteps();
            });
        }),
        .vent = t.row<Vent>("Vent", [] { return std::make_unique<Vent>(); }),
        .setPoint = t.row<Set_SP_US1>("Встановлення завдання", [s] {
            return std::make_unique<Set_SP_US1>(clickModel(s->state), s->main.data());
        }),
        .inspector = t.row<Input_Output_Block>("Входи\\Виходи блоку", [s] {
            Config_SCADA& main = mainOf(*s);
            AppState& st = s->state;
            return std::make_unique<Input_Output_Block>(st.blocks, st.catalogue, st.run, st.scan, st.alg,
                                                        &main.Block_ImageList, &main, s->reporter);
        }),
        .report = t.row<Report>("Звіт EXCEL Z7", [s, w] {
            return std::make_unique<Report>(s->state.link, s->state.project, s->main.data(), s->reporter,
                                            w().signalName);
        }),
        .alarms = t.row<Jurnal_ALARM_ON>("Jurnal_ALARM_ON", [] { return std::make_unique<Jurnal_ALARM_ON>(); }),
        .trendFind = t.row<Find_GRAFIK_DATA>("Пошук графіка по даті", [s, w] {
            QPointer<GRAFIK_sheet> trend = w().trend.find();
            return std::make_unique<Find_GRAFIK_DATA>(s->state.trends, s->state.link, s->reporter, trend.data(), [trend] {
                if (trend)
                    trend->downloadFoundPage();
            });
        }),
        .journalFind = t.row<Find_JURNAL_DATA>("Пошук події по даті", [s] {
            return std::make_unique<Find_JURNAL_DATA>(s->state.journal);
        }),
        .signalName = t.row<Name_sobytie>("Номер текстового  сигналу", [s, w] {
            return std::make_unique<Name_sobytie>(s->state.project, w().report.find());
        }),
        .journal = t.row<JURNAL_sheet>("Журнал", [s, w] {
            AppState& st = s->state;
            JournalDialogs dialogs;
            dialogs.showGo = [w](QWidget& opener) -> Form& { return w().journalGo.show(&opener); };
            dialogs.showFind = [w](QWidget& opener) -> Form& { return w().journalFind.show(&opener); };
            return std::make_unique<JURNAL_sheet>(st.journal, st.blocks, st.catalogue, s->main.data(), s->reporter,
                                                  dialogs);
        }),
        .trend = t.row<GRAFIK_sheet>("Графік", [s, w] {
            AppState& st = s->state;
            TrendWindowLinks links{st.trends, st.blocks, st.run, st.link, st.project, s->main.data(), {}, {}, {}, {}};
            links.reportGraph = [w]() -> DrawSurface& { return *w().reportForm.get().Grafik_Rep; };
            links.reportProgressBar = [w]() -> QProgressBar& { return *w().reportForm.get().ProgressBar_GRAFIK; };
            links.showGo = [w](QWidget& opener) -> Form& { return w().trendGo.show(&opener); };
            links.showFind = [w](QWidget& opener) -> Form& { return w().trendFind.show(&opener); };
            return std::make_unique<GRAFIK_sheet>(links, s->reporter);
        }),
        .repImage = t.row<Rep_Image>("Картинка", [s, w] {
            return std::make_unique<Rep_Image>(s->state.designer, &w().reportForm.get(), s->reporter);
        }),
        .lineRep = t.row<Line_Rep>("Лінія", [s, w] {
            return std::make_unique<Line_Rep>(s->state.designer, &w().reportForm.get(), s->reporter);
        }),
        .reportForm = t.row<Rep_form>("Звіт А4", [s, w] {
            AppState& st = s->state;
            DesignerLinks links{st.designer, st.trends, st.blocks, st.catalogue, st.project, s->main.data()};
            links.trendChart = [w]() -> TrendChart& { return w().trend.get().chart(); };
            const WindowCatalogue& c = w();
            links.dialogs = DesignerDialogs{c.textInput, c.lineRep, c.repImage, c.repPar,
                                            c.coordSetka, c.repGrafik, c.tablycia};
            return std::make_unique<Rep_form>(links, s->reporter);
        }),
        .repPar = t.row<Rep_Par>("Параметр", [s, w] {
            AppState& st = s->state;
            return std::make_unique<Rep_Par>(st.designer, w().reportForm.get(), st.blocks, st.catalogue, s->reporter);
        }),
        .textInput = t.row<Text_Input>("Текст", [s, w] {
            return std::make_unique<Text_Input>(s->state.designer, &w().reportForm.get(), s->reporter);
        }),
        .algTrace = t.row<ALGORITM_Step>("Програма АЛГОРИТМ",
                                         [s] { return std::make_unique<ALGORITM_Step>(s->state.alg); }),
        .simulator = t.row<SIMULIATOR>("СИМУЛЯТОР ОБ'ЄКТА", [s, w] {
            return std::make_unique<SIMULIATOR>(s->state.plant, s->state.project, s->reporter, w().object);
        }),
        .algDebug = t.row<Debug_ALG>("Налагодження АЛГОРИТМ", [s] {
            return std::make_unique<Debug_ALG>(s->state.alg, s->state.algBreakpoint);
        }),
        .object = t.row<Object>("Об'єкт", [] { return std::make_unique<Object>(); }),
        .oscilloscope = t.row<Grafik_NEW_Z7_IO>("Графік Z7_IO - QLM -", [s] {
            AppState& st = s->state;
            return std::make_unique<Grafik_NEW_Z7_IO>(st.ioGraf, st.scan.IO_Record, st.blocks, st.project,
                                                      s->main.data(), s->reporter);
        }),
        .netNumber = t.row<Num_Net_Z7>(
            "№ Z7 в мережі",
            [s] {
                QPointer<TabControl> tabs = s->main ? s->main->SCADA_SSTab : nullptr;
                return std::make_unique<Num_Net_Z7>(
                    s->state.screens, [tabs] { return tabs ? tabs->tab() : -1; }, s->main.data());
            },
            false),
        .repGrafik = t.row<Rep_Grafik>(
            "Звіт графік", [s, w] { return std::make_unique<Rep_Grafik>(s->state.designer, w().reportForm.get(), s->reporter); },
            false),
        .tablycia = t.row<Tablycia>(
            "Таблиця ЗВІТ", [s, w] { return std::make_unique<Tablycia>(s->state.designer, w().reportForm.get(), s->reporter); },
            false),
        .coordSetka = t.row<Coord_Setka>(
            "Координатна сітка", [s, w] { return std::make_unique<Coord_Setka>(s->state.designer, w().reportForm.get(), s->reporter); },
            false),
        .rows = {},
        .registry = &registry,
    };
    c.rows = std::move(t.rows);
    return c;
}

} // namespace tolmar
