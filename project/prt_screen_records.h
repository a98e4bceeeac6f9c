#pragma once
#include "model/screen_tables.h"
#include "project/prt_layout.h"
#include "project/prt_reading.h"

#include <QString>

#include <cstdint>
#include <type_traits>

namespace tolmar {

// The records of the screen sections of a project file (sections 2, 3 and 5 to 12), each
// described once: its lines in file order, each with the column of the screen tables it
// lands in, how it is read and what it must hold. The reader, the commit and whatever
// compares the tables walk these descriptions.
//
// A column's element type is the field's: int16_t an Integer, int32_t a Long, uint8_t a
// Byte, QString a text. A record is read at a place (row, item): a column indexed by screen
// and item takes (row, item), one indexed by screen or record takes row, a single value
// is itself. A description calls its walker `f` once a line:
//   f(column)            a strict number, or a text, into the column at the place;
//   f(column, check)     the same, then `check` on the staged tables at the place;
//   f.lenient(column, index...)  a lenient number, at the place or at the index given;
//   f.ignored()          a line that carries nothing;
//   f.unused(type, reading)      a number that is read and not used;
//   f.tabCaption(k), f.backColour()  a line that lands in no table: the window applies it.

// How a number line is read.
enum class Reading { Strict, Lenient };

// Why a field just read may not stand (empty when it may), from the staged tables at the
// record's place.
using FieldCheck = QString (*)(const ScreenTables& t, int row, int item);

// The cell of `table` at the place (row, item), or at `index` when one is given.
template <class Table, class... Index>
constexpr auto& cellAt(Table& table, int row, int item, Index... index)
{
    using Column = std::remove_cv_t<Table>;
    if constexpr (sizeof...(Index) > 0)
        return table(index...);
    else if constexpr (requires { Column::lo1; })
        return table(row, item);
    else if constexpr (requires { Column::lo; })
        return table(row);
    else
        return table;
}

// What the screen sections give that lands in no table: the window applies it.
struct ScreenExtras {
    bool hasEquipment = false;                         // section 6 is in the file (every class but 1)
    Array1<QString, 0, 15> tabCaptions{"tabCaptions"}; // equipment record (0, 1), tab k
    Array1<int32_t, 0, 15> backColours{"backColours"}; // section 8, screens 0..N-1
};

// A signal indicator's symbol code: (H / 64) * 4 + (W / 64), division toward zero.
constexpr int signalSymbol(int16_t w, int16_t h)
{
    return (h / 64) * 4 + (w / 64);
}

// Lines 10 to 25 of every equipment record, the screen-settings lines.
constexpr int kScreenSettingsLines = 16;

// A label's border style: 0 none, 1 single line; a label takes no other.
QString labelBorderFault(int16_t exist, uint8_t border);
// The symbol code of an existing signal indicator must fit a Byte.
QString signalSymbolFault(int16_t exist, int16_t w, int16_t h);
// The shape control takes the kinds 0..5 and outline widths from 0.
QString shapeKindFault(int16_t exist, int16_t shape);
QString shapeWidthFault(int16_t exist, int16_t width);

namespace screen_records {

using T = ScreenTables;

// Columns one after the other, each a strict number or a text.
template <class F, class... Column>
constexpr void fields(F& f, Column T::*... columns)
{
    (f(columns), ...);
}

// Columns one after the other, each a lenient number.
template <class F, class... Column>
constexpr void leniently(F& f, Column T::*... columns)
{
    (f.lenient(columns), ...);
}

template <class F>
constexpr void valueLabel(F& f)
{
    f.ignored();
    fields(f, &T::Parametr_Exist, &T::Parametr_X, &T::Parametr_Y, &T::Parametr_ForeColor, &T::Parametr_BackColor);
    f(&T::Parametr_Border,
      [](const T& t, int s, int j) { return labelBorderFault(t.Parametr_Exist(s, j), t.Parametr_Border(s, j)); });
    fields(f, &T::Parametr_FontSize, &T::Parametr_Digits, &T::Parametr_Block, &T::Parametr_Out);
}

template <class F>
constexpr void signalIndicator(F& f)
{
    f.ignored();
    fields(f, &T::Signal_Exist, &T::Signal_X, &T::Signal_Y, &T::Signal_W);
    f(&T::Signal_H, [](const T& t, int s, int j) {
        return signalSymbolFault(t.Signal_Exist(s, j), t.Signal_W(s, j), t.Signal_H(s, j));
    });
    fields(f, &T::Signal_Color_OFF, &T::Signal_Color_ON, &T::Signal_Border);
    f.unused(FieldType::Byte, Reading::Strict);
    fields(f, &T::Signal_Block, &T::Signal_Out);
}

template <class F>
constexpr void textSignal(F& f)
{
    f.ignored();
    fields(f, &T::Text_Signal_Exist, &T::Text_Signal_X, &T::Text_Signal_Y, &T::Text_Signal_FontSize,
           &T::Text_Signal_ForeColor, &T::Text_Signal_BackColor, &T::Text_Signal_OFF, &T::Text_Signal_ON);
    f(&T::Text_Signal_Border,
      [](const T& t, int s, int j) { return labelBorderFault(t.Text_Signal_Exist(s, j), t.Text_Signal_Border(s, j)); });
    f.unused(FieldType::Byte, Reading::Strict);
    fields(f, &T::Text_Signal_Block, &T::Text_Signal_Out);
}

template <class F>
constexpr void levelBar(F& f)
{
    f.ignored();
    fields(f, &T::Level_Exist, &T::Level_X, &T::Level_Y, &T::Level_W, &T::Level_H, &T::Level_Scale, &T::Level_Color_A,
           &T::Level_Color_B, &T::Level_Mode, &T::Level_Block, &T::Level_Out);
}

template <class F>
constexpr void goLabel(F& f)
{
    f.ignored();
    fields(f, &T::Go_Exist, &T::Go_X, &T::Go_Y, &T::Go_Target, &T::Go_SP);
}

template <class F>
constexpr void shape(F& f)
{
    f.ignored();
    fields(f, &T::Contora_Exist, &T::Contora_X, &T::Contora_Y, &T::Contora_W, &T::Contora_H, &T::Contora_BorderColor);
    f(&T::Contora_Shape,
      [](const T& t, int s, int j) { return shapeKindFault(t.Contora_Exist(s, j), t.Contora_Shape(s, j)); });
    f(&T::Contora_BorderWidth,
      [](const T& t, int s, int j) { return shapeWidthFault(t.Contora_Exist(s, j), t.Contora_BorderWidth(s, j)); });
}

// Lines 1 to 9 of an equipment record; the screen-settings lines follow.
template <class F>
constexpr void mechanism(F& f)
{
    f.ignored();
    fields(f, &T::Vent_Exist, &T::Vent_X, &T::Vent_Y, &T::Vent_W, &T::Vent_H, &T::Vent_Kind, &T::Vent_Block,
           &T::Vent_Out);
}

template <class F>
constexpr void textLabel(F& f)
{
    f.ignored();
    fields(f, &T::Text_Label_Exist, &T::Text_Label_X, &T::Text_Label_Y, &T::Text_Label_ForeColor,
           &T::Text_Label_Caption, &T::Text_Label_FontName, &T::Text_Label_Bold, &T::Text_Label_Italic,
           &T::Text_Label_FontSize);
}

template <class F>
constexpr void backColour(F& f)
{
    f.ignored();
    f.backColour();
}

template <class F>
constexpr void trendPicture(F& f)
{
    f.ignored();
    fields(f, &T::Grafik_Image_Exist, &T::Grafik_Image_X, &T::Grafik_Image_Y, &T::Grafik_Image_W, &T::Grafik_Image_H);
    f.unused(FieldType::Byte, Reading::Strict);
}

template <class F>
constexpr void screenClock(F& f)
{
    f.ignored();
    fields(f, &T::Clock_Exist, &T::Clock_X, &T::Clock_Y);
}

template <class F>
constexpr void operatorControl(F& f)
{
    f.ignored();
    fields(f, &T::Control_Exist, &T::Control_X, &T::Control_Y, &T::Control_Block, &T::Control_Out);
    f.ignored(); // a text that is not used
    fields(f, &T::Control_W, &T::Control_H, &T::Control_Kind);
}

template <class F>
constexpr void menuButton(F& f)
{
    f.ignored();
    fields(f, &T::Menu_Exist, &T::Menu_X, &T::Menu_Y, &T::Menu_Caption, &T::Menu_Target);
}

// Lines 10 to 25 of equipment record (row, item): in records (0, 0) to (0, 5) settings of
// the whole project, line k = 0..15 of them for screen k; ignored in every other record.
template <class F>
constexpr void screenSettingsLines(int row, int item, F& f)
{
    int k = 0;
    if (row == 0) {
        switch (item) {
        case 0:
            for (; k < kScreenSettingsLines; ++k)
                f.lenient(&T::Num_Net_Screen, k);
            break;
        case 1:
            for (; k < kScreenSettingsLines; ++k)
                f.tabCaption(k);
            break;
        case 2:
            for (; k < kScreenSettingsLines; ++k)
                f.lenient(&T::Vent_Mask, k, 0); // items 1..16
            break;
        case 3:
            f.unused(FieldType::Long, Reading::Lenient);
            k = 1;
            break;
        case 4:
            for (; k < kScreenSettingsLines; ++k)
                f.lenient(&T::Vent_Mask, k, 1); // items 17..32
            break;
        case 5: // the warning line
            leniently(f, &T::Varning_Screen, &T::Varning_X, &T::Varning_Y, &T::Varning_ForeColor,
                      &T::Varning_BackColor, &T::Varning_Block, &T::Varning_Out);
            k = 7;
            break;
        default: break;
        }
    }
    for (; k < kScreenSettingsLines; ++k)
        f.ignored();
}

} // namespace screen_records

// Items of a screen, as the tables hold them: elements 0..32, text labels 0..64, menu
// buttons 0..8.
constexpr int kItemsPerScreen = static_cast<int>(ScreenTables::PerItem<int16_t>::hi2) + 1;
constexpr int kTextLabelsPerScreen = static_cast<int>(ScreenTables::PerItem64<int16_t>::hi2) + 1;
constexpr int kMenuButtonsPerScreen = static_cast<int>(ScreenTables::PerButton<int16_t>::hi2) + 1;

// The places of a section's records in file order: rows 0..rows-1, within each row items
// 0..items-1.
struct SectionPlaces {
    int rows = 0;
    int items = 0;
};

// The places of a screen section for the format class and N screens; none for a section
// that is not a screen section or that the class does not have.
constexpr SectionPlaces sectionPlaces(PrtSection section, int prtClass, int screens)
{
    const int all = screens + 1; // screen blocks 0..N
    switch (section) {
    case PrtSection::PictureNames: return {2 * screens, 1};
    case PrtSection::ScreenFlags: return {all, 1};
    case PrtSection::ElementsI: return {all, kItemsPerScreen};
    case PrtSection::Equipment: return {prtClass == 1 ? 0 : all, kItemsPerScreen};
    case PrtSection::TextLabels: return {all, kTextLabelsPerScreen};
    case PrtSection::BackColours: return {screens, 1};
    case PrtSection::TrendPictures: return {all, 1};
    case PrtSection::Clocks: return {all, 1};
    case PrtSection::OperatorControls: return {all, kItemsPerScreen};
    case PrtSection::MenuButtons: return {all, kMenuButtonsPerScreen};
    default: return {};
    }
}

// The records a screen section holds at the place (row, item), in file order.
template <class F>
constexpr void sectionRecords(PrtSection section, int row, int item, F& f)
{
    namespace r = screen_records;
    switch (section) {
    case PrtSection::PictureNames: f(&ScreenTables::Screen_Picture_Name); break;
    case PrtSection::ScreenFlags: f.lenient(&ScreenTables::Screen_Used); break;
    case PrtSection::ElementsI:
        r::valueLabel(f);
        r::signalIndicator(f);
        r::textSignal(f);
        r::levelBar(f);
        r::goLabel(f);
        r::shape(f);
        break;
    case PrtSection::Equipment:
        r::mechanism(f);
        r::screenSettingsLines(row, item, f);
        break;
    case PrtSection::TextLabels: r::textLabel(f); break;
    case PrtSection::BackColours: r::backColour(f); break;
    case PrtSection::TrendPictures: r::trendPicture(f); break;
    case PrtSection::Clocks: r::screenClock(f); break;
    case PrtSection::OperatorControls: r::operatorControl(f); break;
    case PrtSection::MenuButtons: r::menuButton(f); break;
    default: break;
    }
}

// The screen sections whose records these describe, in file order.
constexpr PrtSection kScreenRecordSections[] = {
    PrtSection::PictureNames,  PrtSection::ScreenFlags,      PrtSection::ElementsI,
    PrtSection::Equipment,     PrtSection::TextLabels,       PrtSection::BackColours,
    PrtSection::TrendPictures, PrtSection::Clocks,           PrtSection::OperatorControls,
    PrtSection::MenuButtons,
};

// Every line of every record that lands in a table, each column at least once: for walks
// over whole tables.
template <class F>
constexpr void everyScreenRecord(F& f)
{
    for (const PrtSection section : kScreenRecordSections)
        sectionRecords(section, 1, 0, f);
    for (int item = 0; item < kItemsPerScreen; ++item)
        screen_records::screenSettingsLines(0, item, f);
}

// Counts the lines of what it walks.
struct LineCount {
    int lines = 0;

    template <class C>
    constexpr void operator()(C ScreenTables::*, FieldCheck = nullptr) { ++lines; }
    template <class C, class... Index>
    constexpr void lenient(C ScreenTables::*, Index...) { ++lines; }
    constexpr void ignored() { ++lines; }
    constexpr void unused(FieldType, Reading) { ++lines; }
    constexpr void tabCaption(int) { ++lines; }
    constexpr void backColour() { ++lines; }
};

// Lines of one record of a screen section: every place of a section has as many.
constexpr int recordLines(PrtSection section)
{
    LineCount count;
    sectionRecords(section, 1, 0, count);
    return count.lines;
}

} // namespace tolmar
