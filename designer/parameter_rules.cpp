/*
 * Supports the parameter dialog. parameterSourceItems fills the output or set-point list for the
 * typed block number, taking the block's type from BlockModel and its pin and set-point counts
 * from CatalogueTables and DesignerTables. checkParameterEntry checks every box at Ok and packs
 * the values into the byte and integer fields a parameter stores. parameterPlaceholder gives the
 * eights an element shows before it has a value. A bad list comes back ending in "0", and a bad
 * entry as a refusal text.
 */
#include "designer/parameter_rules.h"

#include "designer/element_rules.h"
#include "model/block_model.h"
#include "model/catalogue_tables.h"
#include "model/designer_tables.h"
#include "model/number_text.h"
#include "model/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tolmar {

namespace {

// Output indexes past 32 stop the list, so it holds at most 33 numbers.
constexpr int kLastListedOutput = 32;

QString blankNumber(int n)
{
    return QLatin1Char(' ') + QString::number(n);
}

QStringList failure(QStringList items = {})
{
    // The "0" goes after whatever entries were already listed.
    items << QStringLiteral("0");
    return items;
}

QStringList setPointItems(int type, const CatalogueTables& cat)
{
    // The loop runs from 0 to n, so n + 1 entries follow. A Type_Max_SP of 3 gives " 1" to " 4".
    const int n = std::abs(static_cast<int>(cat.Type_Max_SP(type)));
    QStringList items;
    for (int p = 0; p <= n; ++p)
        items << blankNumber(p + 1);
    // Types 31 and 45 get their extra entries after the numbers.
    if (type == 31)
        for (int k = 1; k <= 3; ++k)
            items << QStringLiteral("PAR%1(ADR_SP)").arg(k);
    if (type == 45)
        for (int k = 1; k <= 32; ++k)
            items << QStringLiteral(" SI(SP%1)").arg(k);
    return items;
}

QStringList outputItems(int type, const CatalogueTables& cat, const DesignerTables& d)
{
    // Types 1 and 3 list one output more than the others.
    const int k = type == 1 || type == 3 ? 0 : 1;
    // The pin tables are indexed by type - 1, but Out_Num_Table by type. For type 2 with pins 10
    // to 14, |14 - 10 - 1| = 3, giving four entries.
    const int last = std::abs(cat.Type_End_OUT_Pin(type - 1) - cat.Type_First_OUT_Pin(type - 1) - k);
    QStringList items;
    for (int j = 0; j <= last; ++j) {
        if (j > kLastListedOutput)
            return failure(items);
        items << blankNumber(d.Out_Num_Table(type, j));
    }
    return items;
}

} // namespace

QStringList parameterSourceItems(const QString& blockText, bool setPoint, const BlockModel& blocks,
                                 const CatalogueTables& catalogue, const DesignerTables& d)
{
    const std::optional<int> b = readTypedWhole(blockText, 0, 100);
    if (!b)
        return failure();
    const int type = blocks.Block_Type(*b);
    if (setPoint)
        return type >= 0 && type <= 50 ? setPointItems(type, catalogue) : failure();
    return type >= 1 && type <= 50 ? outputItems(type, catalogue, d) : failure();
}

QString parameterPlaceholder(int characters)
{
    // The clamp makes a negative count give an empty text and cuts above ten eights.
    return QStringLiteral("8888888888").left(std::clamp(characters, 0, 10));
}

ParameterCheck checkParameterEntry(const ParameterEntry& e)
{
    ParameterCheck c;
    const std::optional<int16_t> x = typedInteger(e.x);
    const std::optional<int16_t> y = typedInteger(e.y);
    if (!x || !y) {
        c.refusal = QStringLiteral("Координата має бути від -32768 до 32767!");
        return c;
    }
    const std::optional<double> typedBlock = readTypedDouble(e.block);
    // A block box with no number becomes 256 so that it fails. abs makes "-5" count as block 5.
    const double block = typedBlock ? std::abs(roundHalfEven(*typedBlock)) : 256.0;
    // The negated test also catches NaN.
    if (!(block <= 255.0)) {
        c.refusal = QStringLiteral("Номер блоку має бути від 0 до 255!");
        return c;
    }
    if (e.position < 0) {
        c.refusal = e.setPoint ? QStringLiteral("Виберіть номер задавача!") : QStringLiteral("Виберіть номер виходу!");
        return c;
    }
    if (e.position > 127) {
        // The stored position keeps seven bits.
        c.refusal = e.setPoint ? QStringLiteral("Номер задавача більше 128!") : QStringLiteral("Номер виходу більше 128!");
        return c;
    }
    // Width and height are each stored in one byte.
    if (e.preview.width() < 0 || e.preview.height() < 0 || e.preview.width() > 255 || e.preview.height() > 255) {
        c.refusal = QStringLiteral("Параметр більший за 255 x 255 пікселів: зменшіть шрифт або кількість знаків!");
        return c;
    }
    ParameterFields f;
    f.x = *x;
    f.y = *y;
    f.block = static_cast<uint8_t>(block);
    // Position 5 chosen as a set-point is stored as 133.
    f.out = static_cast<uint8_t>(e.position | (e.setPoint ? 128 : 0));
    // The size is rounded half to even and clamped into a byte: 10.5 points gives 10.
    f.fontSize = static_cast<uint8_t>(std::clamp(roundHalfEven(e.fontPoints), 0.0, 255.0));
    f.width = static_cast<uint8_t>(e.preview.width());
    f.height = static_cast<uint8_t>(e.preview.height());
    c.fields = f;
    return c;
}

} // namespace tolmar
