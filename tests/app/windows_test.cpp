#include "app/windows.h"
#include "tests/app/main_window_rig.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace tolmar;
using namespace tolmar::test;

TEST(StandardWindows, EachLoadsShowsAndUnloadsWithItsCaption)
{
    const std::pair<const char*, const char*> windows[] = {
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
        {"Rep_Par", "Параметр"},
        {"Text_Input", "Текст"},
        {"ALGORITM_Step", "Програма АЛГОРИТМ"},
        {"SIMULIATOR", "СИМУЛЯТОР ОБ'ЄКТА"},
        {"Debug_ALG", "Налагодження АЛГОРИТМ"},
        {"Object", "Об'єкт"},
        {"Grafik_NEW_Z7_IO", "Графік Z7_IO - QLM -"},
    };
    MainWindowRig rig;
    const WindowCatalogue& catalogue = *rig.program.windows;
    QStringList exit;
    for (const auto& [name, caption] : windows) {
        exit << QString::fromLatin1(name);
        EXPECT_EQ(catalogue.caption(QString::fromLatin1(name)), QString::fromUtf8(caption)) << name;
    }
    EXPECT_EQ(catalogue.exitOrder(), exit);
    EXPECT_EQ(rig.windows.names().mid(0, exit.size()), exit);
    EXPECT_TRUE(catalogue.caption(QStringLiteral("Unknown")).isEmpty());

    // Every window of the catalogue, the exit's and the dialogs after them, shows the
    // caption its row gives.
    ASSERT_EQ(catalogue.rows.size(), 27u);
    for (const WindowRow& row : catalogue.rows) {
        SCOPED_TRACE(row.name.toStdString());
        Form& f = rig.windows.show(row.name);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.windowTitle(), row.caption);
        EXPECT_EQ(f.parentWidget(), nullptr);
        rig.windows.unload(row.name);
        EXPECT_FALSE(rig.windows.isLoaded(row.name));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shown above the window that opens them, the dialogs and fixed-border windows ask the window
// manager for a title and a close box only; the sizeable windows for the minimise and
// maximise buttons too.
TEST(StandardWindows, EachShowsTheFrameButtonsItsWindowHas)
{
    const std::pair<const char*, bool> windows[] = {
        // name, sizeable
        {"Config_Project", false}, {"GO", false},          {"Go_Jurnal", false},        {"Set_SP_US1", false},
        {"Input_Output_Block", false}, {"Report", false},  {"Find_GRAFIK_DATA", false}, {"Find_JURNAL_DATA", false},
        {"Name_sobytie", false},   {"JURNAL_sheet", false}, {"GRAFIK_sheet", false},    {"Rep_Image", false},
        {"Line_Rep", false},       {"Rep_form", false},     {"Rep_Par", false},         {"SIMULIATOR", false},
        {"Debug_ALG", false},      {"Object", false},       {"Num_Net_Z7", false},      {"Rep_Grafik", false},
        {"Tablycia", false},       {"Coord_Setka", false},  {"Text_Input", true},       {"ALGORITM_Step", true},
        {"Grafik_NEW_Z7_IO", true},
    };
    MainWindowRig rig;
    for (const auto& [name, sizeable] : windows) {
        SCOPED_TRACE(name);
        Form& f = rig.windows.show(QString::fromLatin1(name));
        const Qt::WindowFlags flags = f.windowFlags();
        EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
        EXPECT_EQ(flags.testFlags(Qt::WindowMinimizeButtonHint), sizeable);
        EXPECT_EQ(flags.testFlags(Qt::WindowMaximizeButtonHint), sizeable);
        rig.windows.unload(QString::fromLatin1(name));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
