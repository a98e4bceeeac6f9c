#include "windows.h"

#include "platform/window_registry.h"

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
    {"Rep_Par", "Параметр"},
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

} // namespace tolmar
