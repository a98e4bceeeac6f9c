#include "app/windows.h"
#include "platform/window_registry.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace tolmar;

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
    WindowRegistry reg;
    registerStandardWindows(reg);
    EXPECT_EQ(reg.names(), exitUnloadOrder());
    ASSERT_EQ(exitUnloadOrder().size(), 23);
    for (const auto& [name, caption] : windows) {
        SCOPED_TRACE(name);
        Form& f = reg.show(QString::fromLatin1(name));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(caption));
        EXPECT_EQ(f.parentWidget(), nullptr);
        reg.unload(QString::fromLatin1(name));
        EXPECT_FALSE(reg.isLoaded(QString::fromLatin1(name)));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
