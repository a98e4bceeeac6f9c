#include "windows.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/simuliator.h"
#include "designer/rep_form.h"
#include "emulator/ui/input_output_block.h"
#include "journal/jurnal_sheet.h"
#include "platform/window_registry.h"
#include "project/ui/config_project_window.h"
#include "report/report_window.h"
#include "trends/go_dialog.h"
#include "trends/grafik_new_z7_io.h"
#include "trends/grafik_sheet.h"

#include <QProgressBar>

#include <QPointer>

namespace tolmar {

namespace {

struct WindowCaption {
    const char* name;
    const char* caption;
};

// Windows without a caption of their own show their name.
constexpr WindowCaption kWindows[] = {
    {"Config_Project", "Проект"},
    {"GO", "Перехід"},
    {"Go_Jurnal", "Перехід"},
    {"Vent", "Vent"},
    {"Set_SP_US1", "Встановлення завдання"},
    {"Input_Output_Block", "Входи\\Виходи блоку"},
    {"Report", "Звіт EXCEL Z7"},
    {"Jurnal_ALARM_ON", "Jurnal_ALARM_ON"},
    {"Find_GRAFIK_DATA", "Пошук графіка по даті"},
    {"Find_JURNAL_DATA", "Пошук події по даті"},
    {"Name_sobytie", "Номер текстового  сигналу"},
    {"JURNAL_sheet", "Журнал"},
    {"GRAFIK_sheet", "Графік"},
    {"Rep_Image", "Картинка"},
    {"Line_Rep", "Лінія"},
    {"Rep_form", "Звіт А4"},
    {"Rep_Par", "Rep_Par"},
    {"Text_Input", "Текст"},
    {"ALGORITM_Step", "Програма АЛГОРИТМ"},
    {"SIMULIATOR", "СИМУЛЯТОР ОБ'ЄКТА"},
    {"Debug_ALG", "Налагодження АЛГОРИТМ"},
    {"Object", "Об'єкт"},
    {"Grafik_NEW_Z7_IO", "Графік Z7_IO - QLM -"},
};

} // namespace

const QStringList& exitUnloadOrder()
{
    static const QStringList order = [] {
        QStringList l;
        for (const auto& w : kWindows)
            l << QString::fromLatin1(w.name);
        return l;
    }();
    return order;
}

QString windowCaption(const QString& name)
{
    for (const auto& w : kWindows)
        if (name == QLatin1String(w.name))
            return QString::fromUtf8(w.caption);
    return QString();
}

void registerStandardWindows(WindowRegistry& registry)
{
    for (const auto& w : kWindows) {
        const QString name = QString::fromLatin1(w.name);
        const QString caption = QString::fromUtf8(w.caption);
        registry.add(name, [name, caption] { return std::make_unique<Form>(name, caption); });
    }
}

void registerCommandWindows(Config_SCADA& main)
{
    WindowRegistry& registry = main.windows();
    AppState& state = main.state();
    const QPointer<QWidget> window(&main);
    registry.add(QStringLiteral("Config_Project"), [&main] {
        ConfigProjectTarget t;
        t.window = &main;
        t.surface = &main.surface();
        t.Draw_SCHEMA = [&main] { main.Draw_SCHEMA(); };
        t.run = &main.state().run;
        t.project = &main.state().project;
        t.link = &main.state().link;
        return std::make_unique<Config_Project>(t);
    });
    registry.add(QStringLiteral("GRAFIK_sheet"), [&state, &registry, window] {
        TrendWindowLinks links{state.trends, state.blocks, state.run, state.link, state.project, window.data(), {}, {},
                               {}, {}};
        const QString form = QStringLiteral("Rep_form");
        links.reportGraph = [&registry, form]() -> DrawSurface& { return *registry.get<Rep_form>(form).Grafik_Rep; };
        links.reportProgressBar = [&registry, form]() -> QProgressBar& {
            return *registry.get<Rep_form>(form).ProgressBar_GRAFIK;
        };
        links.showGo = [&registry]() -> Form& { return registry.show(QStringLiteral("GO")); };
        links.showFind = [&registry]() -> Form& { return registry.show(QStringLiteral("Find_GRAFIK_DATA")); };
        return std::make_unique<GRAFIK_sheet>(links);
    });
    registry.add(QStringLiteral("Grafik_NEW_Z7_IO"), [&state, window] {
        return std::make_unique<Grafik_NEW_Z7_IO>(state.ioGraf, state.scan.IO_Record, state.blocks, state.project,
                                                  window.data());
    });
    registry.add(QStringLiteral("GO"), [&state] { return std::make_unique<GO>(state.trends, state.blocks); });
    registry.add(QStringLiteral("JURNAL_sheet"), [&state, window] {
        return std::make_unique<JURNAL_sheet>(state.journal, state.blocks, state.catalogue, window.data());
    });
    registry.add(Report::Name,
                 [&state, window] { return std::make_unique<Report>(state.link, state.project, window.data()); });
    registry.add(Name_sobytie::Name, [&state, &registry] {
        return std::make_unique<Name_sobytie>(state.project, registry.find(Report::Name));
    });
    registry.add(QStringLiteral("Rep_form"), [window] { return std::make_unique<Rep_form>(window.data()); });
    registry.add(QStringLiteral("Input_Output_Block"), [&state, &main, window] {
        return std::make_unique<Input_Output_Block>(state.blocks, state.catalogue, state.run, state.scan, state.alg,
                                                    &main.Block_ImageList, window.data());
    });
    main.scanContext().inspectorHook = [&registry](uint8_t n) {
        if (Form* f = registry.find(QStringLiteral("Input_Output_Block")))
            if (auto* w = dynamic_cast<Input_Output_Block*>(f))
                w->Input_Output_BLOCK_ind(n);
    };
    registry.add(QStringLiteral("Object"), [] { return std::make_unique<Object>(); });
    registry.add(QStringLiteral("SIMULIATOR"),
                 [&state] { return std::make_unique<SIMULIATOR>(state.plant, state.project); });
}

} // namespace tolmar
