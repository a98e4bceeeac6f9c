/*
 * Fills the catalogue tables at start-up and derives net pin outputs, sensor codes and ALGORITM
 * step layouts from them. The build zeroes every table before the generated lists write theirs,
 * and the other functions only read the tables. Bad indexes raise Fault(Index) from the checked
 * arrays, and outputs outside int raise Fault(Overflow).
 */
#include "catalogue_tables.h"

#include "type_codes.h"

#include <climits>

namespace tolmar {

namespace {

constexpr int ALG_STEP_HEAD_FIELDS = 11;

// Callers compute in long long so p - 1 or end - p - 1 cannot wrap; p = INT_MIN, giving INT_MIN -
// 1, throws here.
int narrowOutput(long long v)
{
    if (v < INT_MIN || v > INT_MAX)
        throw Fault(Fault::Kind::Overflow, "output number of pin " + std::to_string(v) + " out of range");
    return static_cast<int>(v);
}

void checkActionFlags(int flags)
{
    if (flags < 0 || flags > 255)
        throwIndexFault("action flags", flags, 0, 255);
}

} // namespace

void buildCatalogueTables(CatalogueTables& c)
{
    // Zeroing first keeps every entry the generated lists skip at 0.
    c.Type_PRT_Lines.fill(0);
    c.Type_Attr_Cell.fill(0);
    c.Type_Attr_Text.fill(0);
    c.Type_First_OUT_Pin.fill(0);
    c.Type_End_OUT_Pin.fill(0);
    c.SCA_Pin.fill(0);
    c.Sensor_Name.fill(QString());
    c.ALG_Action_Len.fill(0);
    c.Type_SP_Cell.fill(0);
    c.Type_Max_SP.fill(0);
    c.ALG_AI_Cell.fill(0);
    c.ALG_Then_Size.fill(0);
    c.DO_Step_Div.fill(0);
    c.PID_SP_Cell.fill(0);
    c.Panel_Key_Kind.fill(0);

    detail::fillCatalogueLists(c);

    // Data line i of the journal page file holds byte i + 1 of the page image.
    for (int i = 0; i < JURNAL_LINES; ++i)
        c.JURNAL_Order(i) = static_cast<int16_t>(i + 1);
}

bool isDrivingPin(const CatalogueTables& c, int t, int p)
{
    if (t == 0 || t == SCA) {
        // Each 34-pin section owns two SCA_Pin entries: p = 40 gives section 1 and checks
        // SCA_Pin(2) and SCA_Pin(3), while p = 273 reaches index 16 and faults.
        const long long section = (static_cast<long long>(p) - 1) / 34; // truncates toward zero
        return p == c.SCA_Pin(2 * section) || p == c.SCA_Pin(2 * section + 1);
    }
    return p >= c.Type_First_OUT_Pin(static_cast<long long>(t) - 1);
}

std::optional<int> outputOfPin(const CatalogueTables& c, int t, int p)
{
    if (!isDrivingPin(c, t, p))
        return std::nullopt;
    return linkOutputOfPin(c, t, p);
}

int linkOutputOfPin(const CatalogueTables& c, int t, int p)
{
    switch (t) {
    case 0:
    case A_I:
    case A_O:
    case D_I:
    case TOU:
        return narrowOutput(static_cast<long long>(p) - 1);
    case SCA:
        for (int k = 0; k <= 7; ++k)
            if (c.SCA_Pin(k) == p)
                return k;
        return narrowOutput(static_cast<long long>(p) - 1);
    default:
        // Output numbers count down from the end pin: end pin 20 and p = 18 give output 1.
        return narrowOutput(static_cast<long long>(c.Type_End_OUT_Pin(static_cast<long long>(t) - 1)) - p - 1);
    }
}

std::optional<int> sensorCode(const CatalogueTables& c, const QString& x)
{
    for (int j = 0; j <= 14; ++j)
        if (c.Sensor_Name(j).left(x.size()) == x)
            return j;
    return std::nullopt;
}

int algStepFieldCount(const CatalogueTables& c, int flags)
{
    checkActionFlags(flags);
    int fields = ALG_STEP_HEAD_FIELDS;
    // Each set bit adds its action's length: flags 5 adds ALG_Action_Len(0) and ALG_Action_Len(2)
    // to the 11 head fields.
    for (int b = 0; b < 8; ++b)
        if (flags & (1 << b))
            fields += c.ALG_Action_Len(b);
    return fields;
}

int algElseDataStart(const CatalogueTables& c, int flags)
{
    checkActionFlags(flags);
    // Only the low four bits pick the THEN size, so flags 0x25 uses entry 5.
    return ALG_STEP_HEAD_FIELDS + c.ALG_Then_Size(flags % 16);
}

} // namespace tolmar
