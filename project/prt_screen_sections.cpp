#include "project/prt_screen_sections.h"

#include "model/designer_tables.h"
#include "model/screen_tables.h"
#include "project/project_model.h"
#include "project/prt_reading.h"
#include "project/staged_project.h"

#include <algorithm>
#include <type_traits>

namespace tolmar {

namespace {

// Reads each line of a record into the staged tables at the walker's place.
struct FieldReader {
    PrtLineReader& in;
    ScreenTables& t;
    ScreenExtras& extras;
    int row = 0;
    int item = 0;

    template <class C>
    void operator()(C ScreenTables::* column, FieldCheck check = nullptr)
    {
        read(cellAt(t.*column, row, item), Reading::Strict);
        if (check) {
            const QString why = check(t, row, item);
            if (!why.isEmpty())
                in.fail(why);
        }
    }
    template <class C, class... Index>
    void lenient(C ScreenTables::* column, Index... index)
    {
        read(cellAt(t.*column, row, item, index...), Reading::Lenient);
    }
    void ignored() { in.ignore(); }
    void unused(FieldType type, Reading reading) { (void)number(type, reading); }
    void tabCaption(int k) { extras.tabCaptions(k) = in.text(); }
    void backColour() { extras.backColours(row) = in.strict(FieldType::Long); }

private:
    int32_t number(FieldType type, Reading reading)
    {
        return reading == Reading::Strict ? in.strict(type) : in.lenient(type);
    }
    void read(int16_t& v, Reading r) { v = static_cast<int16_t>(number(FieldType::Integer, r)); }
    void read(int32_t& v, Reading r) { v = number(FieldType::Long, r); }
    void read(uint8_t& v, Reading r) { v = static_cast<uint8_t>(number(FieldType::Byte, r)); }
    void read(QString& v, Reading) { v = in.text(); }
};

// The cells of a column at all of a section's places, from one table into another: rows
// 0..rows-1, of a column indexed by screen and item each row's items 0..items-1.
template <class Column>
void copyPlaces(const Column& from, Column& to, SectionPlaces places)
{
    // std::copy moves a slice of numbers as one block (std::ranges::copy, here, one by one).
    const auto copy = [](auto source, auto target) { std::copy(source.begin(), source.end(), target.begin()); };
    if constexpr (requires { Column::lo1; }) {
        for (int row = 0; row < places.rows; ++row)
            copy(from.slice(row, 0, places.items), to.slice(row, 0, places.items));
    } else {
        copy(from.slice(0, places.rows), to.slice(0, places.rows));
    }
}

// Copies what a section staged into the shared tables. Every place of a section holds the
// same columns: each is copied at all places at once, when the first place is walked; a
// cell that a record names by its index is copied where it is named.
struct SectionCopier {
    const ScreenTables& from;
    ScreenTables& to;
    SectionPlaces places;
    int row = 0;
    int item = 0;

    template <class C>
    void operator()(C ScreenTables::* column, FieldCheck = nullptr)
    {
        if (row == 0 && item == 0)
            copyPlaces(from.*column, to.*column, places);
    }
    template <class C, class... Index>
    void lenient(C ScreenTables::* column, Index... index)
    {
        if constexpr (sizeof...(Index) > 0 || std::is_arithmetic_v<C>)
            cellAt(to.*column, row, item, index...) = cellAt(from.*column, row, item, index...);
        else
            (*this)(column);
    }
    void ignored() {}
    void unused(FieldType, Reading) {}
    void tabCaption(int) {}
    void backColour() {}
};

// Every equipment record has as many lines, whatever its settings lines carry: the records
// after it are found by count.
constexpr bool settingsLinesAlike()
{
    for (int row = 0; row <= 1; ++row) {
        for (int item = 0; item < kItemsPerScreen; ++item) {
            LineCount count;
            screen_records::screenSettingsLines(row, item, count);
            if (count.lines != kScreenSettingsLines)
                return false;
        }
    }
    return true;
}
static_assert(settingsLinesAlike());

// Walks the records of a section at each of its places, in file order.
template <class Walker>
void walkSection(PrtSection section, const FormatState& format, Walker& walker)
{
    const SectionPlaces places = sectionPlaces(section, format.PRT_Class, format.Screens_Max);
    for (int row = 0; row < places.rows; ++row) {
        for (int item = 0; item < places.items; ++item) {
            walker.row = row;
            walker.item = item;
            sectionRecords(section, row, item, walker);
        }
    }
}

} // namespace

QString labelBorderFault(int16_t exist, uint8_t border)
{
    if (exist == 1 && border > 1)
        return QStringLiteral("рамка напису може бути 0 або 1, а не %1").arg(border);
    return {};
}

QString signalSymbolFault(int16_t exist, int16_t w, int16_t h)
{
    const int symbol = signalSymbol(w, h);
    if (exist == 1 && (symbol < 0 || symbol > 255))
        return QStringLiteral("код символу сигналу %1 не вміщується в Byte (0..255)").arg(symbol);
    return {};
}

QString shapeKindFault(int16_t exist, int16_t shape)
{
    if (exist == 1 && (shape < 0 || shape > 5))
        return QStringLiteral("вид фігури може бути від 0 до 5, а не %1").arg(shape);
    return {};
}

QString shapeWidthFault(int16_t exist, int16_t width)
{
    if (exist == 1 && width < 0)
        return QStringLiteral("товщина контуру не може бути від'ємною (%1)").arg(width);
    return {};
}

void readScreenSection(PrtSection section, PrtLineReader& in, StagedProject& out)
{
    if (section == PrtSection::Equipment)
        out.screenExtras.hasEquipment = out.format.PRT_Class != 1;
    FieldReader reader{in, out.screens, out.screenExtras};
    walkSection(section, out.format, reader);
}

void commitScreenSection(PrtSection section, const StagedProject& staged, ProjectModel& model)
{
    ScreenTables& t = model.screens;
    const int n = staged.format.Screens_Max;
    switch (section) {
    case PrtSection::PictureNames: t.Screens_Max = staged.format.Screens_Max; break;
    case PrtSection::Equipment:
        t.Screens_Max = staged.format.Screens_Max;
        t.Vent_State.fill(0);
        if (!staged.screenExtras.hasEquipment) {
            for (int s = 0; s <= n; ++s) {
                for (int j = 0; j < kItemsPerScreen; ++j) {
                    t.Vent_Exist(s, j) = 0;
                    t.Vent_X(s, j) = 0;
                    t.Vent_Y(s, j) = 0;
                }
            }
            return;
        }
        break;
    default: break;
    }
    SectionCopier copier{staged.screens, t, sectionPlaces(section, staged.format.PRT_Class, n)};
    walkSection(section, staged.format, copier);
}

void readGridSettings(PrtSection, PrtLineReader& in, StagedProject& out)
{
    in.ignore();
    for (int16_t& v : out.grid)
        v = in.strictInteger();
}

void commitGridSettings(PrtSection, const StagedProject& staged, ProjectModel& model)
{
    const auto& g = staged.grid;
    model.designer.Setka_Step(0) = g[0];
    model.designer.Setka_Step(1) = g[1];
    model.designer.Setka_Step2 = g[2];
}

std::optional<QString> captionFromPictureName(const QString& name)
{
    if (name.size() < 5)
        return std::nullopt;
    return name.mid(1, name.size() - 5);
}

QString defaultTabCaption(int tab)
{
    return QStringLiteral("Сторінка %1").arg(tab + 1);
}

std::optional<QString> valueLabelPlaceholder(int item, int digits)
{
    if (digits < 0 || digits > 4)
        return std::nullopt;
    return QStringLiteral("%1").arg(item, digits + 2, 10, QLatin1Char('0'));
}

Box signalBox(int16_t x, int16_t y, int16_t w, int16_t h)
{
    return Box{x, y & 511, w & 63, h & 63};
}

int textSignalTop(int16_t y)
{
    return y & 511;
}

Box goLabelBox(int16_t exist, int16_t x, int16_t y)
{
    return Box{x - 10, y - 15, exist == 1 ? 40 : 100, 60};
}

bool ventMaskBit(int32_t word0, int32_t word1, int item)
{
    // Only the low 16 bits of each word belong to items.
    const auto low = [](int32_t w) { return static_cast<uint32_t>(w) & 0xFFFFu; };
    if (item >= 1 && item <= 16)
        return (low(word0) >> (item - 1)) & 1u;
    if (item >= 17 && item <= 32)
        return (low(word1) >> (item - 17)) & 1u;
    return false;
}

} // namespace tolmar
