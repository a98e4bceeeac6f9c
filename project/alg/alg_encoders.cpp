/*
 * Encodes the text of an algorithm block's steps into small integer codes in the fields of the
 * current step's row: a condition with operands A and B, output and flag lists, and actions with
 * their operands. encodeAlgCondition and ALGORITM_OPERATION split their text and pass each operand
 * to ALGORITM_OPERAND, which writes a code field followed by an index field. Text is cut with the
 * alg helpers, whose positions count from 1, with 0 for not found. All calls share one
 * AlgEncodeContext, which also gathers initial set-point values. Unknown forms are reported and
 * set ALG_Step_Num to 0; structural faults throw Fault.
 */
#include "alg_encoders.h"
#include "alg_text.h"

#include "model/numeric.h"
#include "platform/reporter.h"

#include <cstdlib>
#include <initializer_list>

namespace tolmar {

namespace alg {

namespace {
QString stepText(int step) { return QString::number(step); }
} // namespace

// "А" and "В" after "умова" are Cyrillic; the A, Y and N after "крок" and "шаг" are Latin.
QString badOperandMessage(int step)
{
    return QStringLiteral("Помилка у блоку <АЛГОРИТМ> умова В>") + QStringLiteral("  крок A") + stepText(step);
}

QString timerUnitMessage(int step)
{
    return QStringLiteral("Помилка TIMER_S_M_H крок A ") + stepText(step);
}

// ALGORITM_OPERATION passes First_Field + 2 to ALGORITM_OPERAND, so a THEN or ELSE action field
// plus 2 identifies that action's operand, and ALG_F_B_CODE identifies the condition's operand B.
// Any other field gives an empty text, which the caller does not show.
QString operandBracketMessage(int First_Field, int step)
{
    switch (First_Field) {
    case ALG_F_B_CODE:
        return QStringLiteral("Помилка у блоку <АЛГОРИТМ> умова В") + QStringLiteral("  крок A") + stepText(step);
    case ALG_F_THEN_ACTION1 + 2:
    case ALG_F_THEN_ACTION2 + 2:
        return QStringLiteral("Помилка у блоку <АЛГОРИТМ> ") + QStringLiteral("  крок Y") + stepText(step);
    case ALG_F_ELSE_ACTION1 + 2:
    case ALG_F_ELSE_ACTION2 + 2:
        return QStringLiteral("Помилка у блоку <АЛГОРИТМ> ") + QStringLiteral("  крок N") + stepText(step);
    default:
        return QString();
    }
}

QString badOperationMessage(int step)
{
    return QStringLiteral("Помилка операції у блоку <АЛГОРИТМ>") + QStringLiteral("  крок A") + stepText(step);
}

QString noOperatorMessage(int step)
{
    return QStringLiteral("Помилка умови у блоку <АЛГОРИТМ>") + QStringLiteral("  шаг A") + stepText(step);
}

QString badOperandAMessage(int step)
{
    return QStringLiteral("Помилка умови у блоку <АЛГОРИТМ>") + QStringLiteral("  крок A") + stepText(step);
}

QString operandABracketMessage(int step)
{
    return QStringLiteral("Помилка у блоку <АЛГОРИТМ> умова А") + QStringLiteral("  крок A") + stepText(step);
}

} // namespace alg

using alg::beginsWith;
using alg::findFrom;
using alg::found;
using alg::leadingValue;
using alg::mid;
using alg::midToEnd;

namespace {

// The value of a slice as a whole number (halves to even); too large a value faults.
int whole(const QString& slice) { return toInt32(leadingValue(slice)); }
// The value of a slice minus 1, as a whole number.
int less1(const QString& slice) { return toInt32(leadingValue(slice) - 1.0); }

// Widest second numbers of the two-number forms (field widths 6 and 4 bits).
constexpr int SECOND_6_BITS = 63;
constexpr int SECOND_4_BITS = 15;

bool hasBracket(const QString& t)
{
    return found(t, QStringLiteral("SP(")) || found(t, QStringLiteral("INP(")) || found(t, QStringLiteral("OUT("));
}

// Every rejected form ends here, so each is both shown and marks the step by setting ALG_Step_Num
// to 0.
void report(AlgEncodeContext& ctx, const QString& text)
{
    ctx.reporter.showMessage(text, MsgIcon::Critical);
    ctx.steps.ALG_Step_Num = 0;
}

struct Operator {
    const char16_t* text;
    int code;
};

// Code of the first operator of the list found in t, or -1.
int operatorCode(const QString& t, std::initializer_list<Operator> ops)
{
    // List order decides when several operators appear. The blanks around each operator keep " = "
    // from matching inside " += ".
    for (const Operator& op : ops)
        if (found(t, QString::fromUtf16(op.text)))
            return op.code;
    return -1;
}

} // namespace

// Each branch tests a prefix or a contained key, and order decides. The plain INP, SP and SI(SP
// forms exclude texts with +, -, * or /, so those fall through to the two-number forms below. All
// FB texts are settled before the "_SP", "*SP" and "/SP" forms are tried. Codes step by 8, and the
// low three bits of a code carry the high bits of the first number.
void ALGORITM_OPERAND(AlgEncodeContext& ctx, const QString& Operand_Text, int First_Field)
{
    AlgSteps& st = ctx.steps;
    const QString& t = Operand_Text;
    const int F = First_Field;
    auto write = [&](long long code, long long index) {
        st.setField(F, static_cast<double>(code));
        st.setField(F + 1, static_cast<double>(index));
    };
    auto bw = [&](const char* key) { return beginsWith(t, QString::fromLatin1(key)); };
    auto f = [&](const char* key) { return found(t, QString::fromLatin1(key)); };
    // The value of the two characters after the first `key`, minus 1.
    auto after = [&](const char* key) {
        const QString k = QString::fromLatin1(key);
        return less1(mid(t, findFrom(t, k) + k.size(), 2));
    };

    bool bad = false;
    int setPointIndex = -1;  // set when the "SP" n form decided
    // Two-number forms: first number a, second b (each minus 1).
    auto pair64 = [&](int base, int a, int b) {
        if (b > SECOND_6_BITS) {
            bad = true;
            return;
        }
        write(base + ((a / 4) & 7), (a & 3) * 64 + (b & 63));
    };
    // This follows the same scheme with a four-bit second number. For "FB03_OUT05", a = 2 and b =
    // 4, so code 120 + 0 = 120 and index 2 * 16 + 4 = 36.
    auto pair16 = [&](int base, int a, int b) {
        if (b > SECOND_4_BITS) {
            bad = true;
            return;
        }
        write(base + ((a / 16) & 7), static_cast<long long>(a & 15) * 16 + b);
    };

    if (t.isEmpty()) {
        write(0, 0);
    } else if ((t[0] >= u'0' && t[0] <= u'9') || t[0] == u'-') {
        // A literal keeps its sign in bit 2 of the code and a ten-bit magnitude split over code
        // and index. For -300, m = 300, so code 8 + 1 + 4 = 13 and index 300 & 255 = 44. Fractions
        // are rounded by whole().
        const long long v = whole(t);
        const long long m = std::llabs(v);
        write(8 + ((m / 256) & 3) + (v < 0 ? 4 : 0), m & 255);
    } else if (bw("INP") && !t.contains(u'+') && !t.contains(u'-')) {
        write(16, less1(midToEnd(t, 4)));
    } else if (bw("OUT")) {
        write(24, less1(midToEnd(t, 4)));
    } else if (bw("SP") && !f("_SP") && !f("+SP") && !f("-SP") && !f("*SP") && !f("/SP")) {
        // For "SP5 = 2.5" the index is 4; setPointIndex lets the check after the chain gather 2.5
        // as that set-point's initial value.
        setPointIndex = less1(midToEnd(t, 3));
        write(32, setPointIndex);
    } else if (bw("SI(INP")) {
        write(40, less1(midToEnd(t, 7)));
    } else if (bw("SI(SP") && !t.contains(u'+') && !t.contains(u'-') && !t.contains(u'*') && !t.contains(u'/')) {
        write(48, less1(midToEnd(t, 6)));
    } else if (bw("INI(INP")) {
        write(56, less1(midToEnd(t, 8)));
    } else if (bw("INI(SP")) {
        write(64, less1(midToEnd(t, 7)));
    } else if (f("+SP") && bw("INP")) {
        pair64(72, less1(mid(t, 4, 2)), after("+SP"));
    } else if (f("-SP") && bw("INP")) {
        pair64(80, less1(mid(t, 4, 2)), after("-SP"));
    } else if (f("+SP") && bw("SP")) {
        pair64(88, less1(mid(t, 3, 2)), after("+SP"));
    } else if (f("-SP") && bw("SP")) {
        pair64(96, less1(mid(t, 3, 2)), after("-SP"));
    } else if (bw("SI(SP") && f("+SP")) {
        pair64(104, less1(mid(t, 6, 2)), after("+SP"));
    } else if (bw("SI(SP") && f("-SP")) {
        pair64(112, less1(mid(t, 6, 2)), after("-SP"));
    } else if (bw("FB") && f("_OUT")) {
        pair16(120, less1(mid(t, 3, 2)), after("_OUT"));
    } else if (bw("FB") && t.startsWith(QStringLiteral("FB")) && f("_SP")) {
        pair16(128, less1(mid(t, 3, 2)), after("_SP"));
    } else if (bw("FB") && f("_OUI(SP")) {
        pair16(136, less1(mid(t, 3, 2)), after("_OUI(SP"));
    } else if (bw("FB") && f("_SI(SP")) {
        pair16(144, less1(mid(t, 3, 2)), after("_SI(SP"));
    } else if (bw("FB")) {
        bad = true;  // another block named in none of its forms
    } else if (f("_SP") && t.startsWith(QStringLiteral("SP"))) {
        bad = true;  // "SP" a "_SP" b: no operand of the step program
    } else if (f("*SP") && bw("SP")) {
        pair64(160, less1(mid(t, 3, 2)), after("*SP"));
    } else if (f("/SP") && bw("SP")) {
        pair64(168, less1(mid(t, 3, 2)), after("/SP"));
    } else if (bw("SI(SP") && f("*SP")) {
        pair64(176, less1(mid(t, 6, 2)), after("*SP"));
    } else if (bw("SI(SP") && f("/SP")) {
        pair64(184, less1(mid(t, 6, 2)), after("/SP"));
    } else if (bw("TIMER")) {
        const int a = less1(mid(t, 6, 2));
        // q is the 1-based position of the first "_" (indexOf counts from 0), and the unit letter
        // is the character after it. With no "_", position 1 is taken, the "T" of TIMER, which is
        // no unit. For "TIMER02_M": a = 1 and unit 1, so code 192 and index 1 * 64 + 1 = 65.
        const int q = static_cast<int>(t.indexOf(u'_')) + 1;
        const QString unitLetter = mid(t, q == 0 ? 1 : q + 1, 1);
        int unit = 0;
        if (unitLetter == QLatin1String("M"))
            unit = 1;
        else if (unitLetter == QLatin1String("H"))
            unit = 2;
        else if (unitLetter != QLatin1String("S"))
            ctx.reporter.showMessage(alg::timerUnitMessage(st.ALG_Step_Num), MsgIcon::Critical);
        // An unknown unit is only shown, not reported: ALG_Step_Num keeps its value and the step
        // is written with unit 0, the code of S.
        write(192 + ((a / 4) & 7), (a & 3) * 64 + unit);
    } else if (bw("ABS_SP")) {
        write(200, less1(midToEnd(t, 7)));
    } else if (bw("SQRT_SP")) {
        write(208, less1(midToEnd(t, 8)));
    } else if (bw("LOCK_")) {
        // The single digit at position 6 is written as it is, without the minus 1 that the other
        // forms apply.
        write(216, whole(mid(t, 6, 1)));
    } else if (bw("MIN_SP") || bw("MAX_SP") || bw("SUM_SP")) {
        const int base = bw("MIN_SP") ? 224 : bw("MAX_SP") ? 232 : 240;
        // The search starts at 6 to skip the "_" inside the key. For "MIN_SP10_05": a = 9, q = 9
        // and b = 4, so code 224 and index 9 * 16 + 4 = 148.
        const int q = findFrom(t, QStringLiteral("_"), 6);
        pair16(base, less1(mid(t, 7, 3)), less1(mid(t, q + 1, 2)));
    } else if (bw("BYTE")) {
        // The digit after "BYTE" is added to the code, and the three characters from position 7
        // are the index, both without minus 1.
        write(248LL + whole(mid(t, 5, 1)), whole(mid(t, 7, 3)));
    } else {
        bad = true;
    }

    if (bad) {
        report(ctx, alg::badOperandMessage(st.ALG_Step_Num));
    } else if (setPointIndex >= 0) {
        // Only an accepted SP form followed by " = " gives an initial value. The cell is counted
        // from the target block's base, so "SP5 = 2.5" in a block based at 100 stores 2.5 under
        // cell 105. A later value for the same cell replaces the earlier one. Index 127, set-point
        // 128, is the highest accepted.
        const int q = findFrom(t, QStringLiteral(" = "));
        if (q > 0) {
            if (setPointIndex > 127)
                throw Fault(Fault::Kind::BadValue, "initial value for a set-point above 128");
            const long long cell = static_cast<long long>(ctx.blocks.Block_Base(ctx.target)) + 1 + setPointIndex;
            (void)ctx.blocks.Block_Value(cell);  // a cell outside the memory faults here
            ctx.setPoints[static_cast<int>(cell)] = toSingle(leadingValue(midToEnd(t, q + 3)));
        }
    }

    // This is checked whatever the outcome above, so an accepted operand with a bracket still
    // warns; the warning leaves ALG_Step_Num unchanged.
    if (hasBracket(t)) {
        const QString warning = alg::operandBracketMessage(F, st.ALG_Step_Num);
        if (!warning.isEmpty())
            ctx.reporter.showMessage(warning, MsgIcon::Critical);
    }
}

// Each listed number from 1 to 32 takes two bits, and four numbers share one field, giving eight
// fields. Bits are ORed in and nothing here clears them first, so they build on what the row
// already holds.
void ALGORITM_BITS(AlgEncodeContext& ctx, int Item_Offset, int Text_Column, int First_Field, int End_Offset,
                   int List_Kind, int Scan_Start)
{
    AlgSteps& st = ctx.steps;
    const QString& line = st.ALG_Net_Items(static_cast<long long>(st.ALG_Item_Num) + Item_Offset);
    const int p = findFrom(line, QStringLiteral("(pt "));
    // The list runs from Text_Column up to the "(pt " attribute; a line without it, or with it
    // before the column, throws.
    if (p == 0 || p < Text_Column)
        throw Fault(Fault::Kind::BadValue, "list attribute without its position");
    const QString list = mid(line, Text_Column, static_cast<long long>(p) - End_Offset);
    // For example, List_Kind 0 and 1 give codes 1 and 2, and a number on both lists ends as 3.
    const int code = List_Kind + 1;

    // A number listed more than once, or on both lists of a pair, is combined, not added.
    auto mark = [&](int k) {
        if (k > 31)
            throw Fault(Fault::Kind::BadValue, "list number above 32");
        // For listed number 10, k = 9: field First_Field + 2, shifted left by 2.
        const int f = First_Field + k / 4;
        st.setField(f, st.field(f) | (code << (2 * (k % 4))));
    };
    auto markRange = [&](int from, int to) {
        if (to > 31)
            throw Fault(Fault::Kind::BadValue, "list range ending above 32");
        for (int k = from; k <= to; ++k)
            mark(k);
    };

    // A number is read after each blank, as the next two characters minus 1; values of 0 or less
    // give a negative n and are skipped. i < 1 keeps list[i - 1] in range when Scan_Start is 0 or
    // less.
    for (long long i = Scan_Start; i <= list.size(); ++i) {
        if (i < 1 || list[i - 1] != u' ')
            continue;
        const int n = less1(mid(list, i + 1, 2));
        if (n < 0)
            continue;
        mark(n);
        // A range is recognised by "-" right after a one- or two-digit number: " 3-5" marks 3,
        // then 4 and 5. A range whose end is below its start marks only its first number.
        if (mid(list, i + 2, 1) == QLatin1String("-"))
            markRange(n + 1, less1(mid(list, i + 3, 2)));
        else if (mid(list, i + 3, 1) == QLatin1String("-"))
            markRange(n + 1, less1(mid(list, i + 4, 2)));
    }

    int bit = 0;
    // Each of the four groups owns one bit of ALG_F_FLAGS; the bit is cleared, then set again if
    // any of the group's eight fields is nonzero. Any other First_Field gives bit 0, which only
    // masks the flags to eight bits.
    switch (First_Field) {
    case ALG_F_THEN_OUTPUTS: bit = 1; break;
    case ALG_F_THEN_FLAGS: bit = 2; break;
    case ALG_F_ELSE_OUTPUTS: bit = 16; break;
    case ALG_F_ELSE_FLAGS: bit = 32; break;
    default: break;
    }
    st.setField(ALG_F_FLAGS, st.field(ALG_F_FLAGS) & (255 - bit));
    for (int f = First_Field; f < First_Field + 8; ++f) {
        if (st.field(f) != 0) {
            st.setField(ALG_F_FLAGS, st.field(ALG_F_FLAGS) | bit);
            break;
        }
    }
}

void ALGORITM_OPERATION(AlgEncodeContext& ctx, int Item_Offset, int Text_Column, int Flag_Bit, int Flag_Mask,
                        int First_Field)
{
    AlgSteps& st = ctx.steps;
    const QString& line = st.ALG_Net_Items(static_cast<long long>(st.ALG_Item_Num) + Item_Offset);
    // The search for " (pt" starts at position 16; with no match there p is 0 and the line throws.
    const int p = findFrom(line, QStringLiteral(" (pt"), 16);
    if (p == 0 || p < Text_Column)
        throw Fault(Fault::Kind::BadValue, "action attribute without its position");
    const QString text = mid(line, Text_Column, static_cast<long long>(p) - Text_Column - 1);
    const int blank = findFrom(text, QStringLiteral(" "));
    if (blank == 0)
        throw Fault(Fault::Kind::BadValue, "action text without a blank");
    // The destination d is the text before the first blank, and the operand is the text after the
    // second blank; the operator lies between them. "SP3 += INP2" gives d "SP3", operator "+=" and
    // operand "INP2". Without a second blank the operand is empty and encodes as 0, 0.
    const QString d = alg::left(text, blank - 1);
    const int operandBlank = findFrom(text, QStringLiteral(" "), d.size() + 2);
    const QString operand = operandBlank > 0 ? midToEnd(text, operandBlank + 1) : QString();
    const int F = First_Field;

    // A destination without a number means no action. The flag bit is cleared with Flag_Mask and
    // all four fields are zeroed; the operand below is still encoded into F + 2 and F + 3.
    if (beginsWith(text, QStringLiteral("OUT =")) || beginsWith(text, QStringLiteral("SP ="))) {
        st.setField(ALG_F_FLAGS, st.field(ALG_F_FLAGS) & Flag_Mask);
        for (int f = F; f < F + 4; ++f)
            st.setField(f, 0);
    } else {
        st.setField(ALG_F_FLAGS, st.field(ALG_F_FLAGS) | Flag_Bit);
        auto bw = [&](const char* key) { return beginsWith(d, QString::fromLatin1(key)); };
        long long code = -1;
        long long dest = 0;
        bool bad = false;
        // Another block's set-point a, s: a in the code's low bits and the destination's high half.
        auto blockPair = [&](int base, int a, int s) {
            if (s > SECOND_4_BITS) {
                bad = true;
                return;
            }
            code = base + ((a / 16) & 7);
            dest = static_cast<long long>(a & 15) * 16 + s;
        };

        if (bw("OUT")) {
            dest = less1(midToEnd(d, 4));
            // Each destination has its own operator codes; an operator missing from its list
            // rejects the step.
            code = operatorCode(text, {{u" = ", 8}, {u" += ", 16}, {u" -= ", 24}, {u" *= ", 32}, {u" /= ", 40}});
            bad = code < 0;
        } else if (bw("OUI(INP")) {
            dest = less1(midToEnd(d, 8));
            code = 48;
        } else if (bw("OUI(SP")) {
            dest = less1(midToEnd(d, 7));
            code = 56;
        } else if (bw("SP")) {
            dest = less1(midToEnd(d, 3));
            code = operatorCode(text, {{u" = ", 64}, {u" += ", 72}, {u" -= ", 80}, {u" *= ", 88}, {u" /= ", 96},
                                       {u" &= ", 224}, {u" |= ", 232}});
            bad = code < 0;
        } else if (bw("SI(INP")) {
            dest = less1(midToEnd(d, 7));
            code = 104;
        } else if (bw("SI(SP")) {
            dest = less1(midToEnd(d, 6));
            code = operatorCode(text, {{u" = ", 112}, {u" += ", 120}, {u" -= ", 128}, {u" *= ", 136}, {u" /= ", 144}});
            bad = code < 0;
        } else if (bw("FB")) {
            const int b = less1(mid(d, 3, 2));
            if (const int q = findFrom(d, QStringLiteral("_SP")); q > 0)
                blockPair(152, b, less1(mid(d, q + 3, 2)));
            else if (const int q2 = findFrom(d, QStringLiteral("_SI(SP")); q2 > 0)
                blockPair(160, b, less1(mid(d, q2 + 6, 2)));
            else
                bad = true;
        } else if (bw("TIMER")) {
            dest = less1(midToEnd(d, 6));
            code = 168;
        } else if (bw("WR_SP")) {
            dest = less1(mid(d, 6, 3));
            code = 176;
        } else if (bw("RD_SP") || bw("CLR_SP")) {
            const bool read = bw("RD_SP");
            // Searching from position 5 skips the "_SP" inside "RD_SP" and "CLR_SP", so q finds
            // the second one.
            const int q = findFrom(d, QStringLiteral("_SP"), 5);
            if (q == 0)
                bad = true;
            else
                blockPair(read ? 184 : 192, less1(mid(d, read ? 6 : 7, 3)), less1(mid(d, q + 3, 2)));
        } else if (bw("ROUND_SP")) {
            dest = less1(mid(d, 9, 3));
            code = 200;
        } else if (bw("LIM_MIN_SP")) {
            dest = less1(mid(d, 11, 3));
            code = 208;
        } else if (bw("LIM_MAX_SP")) {
            dest = less1(mid(d, 11, 3));
            code = 216;
        } else {
            bad = true;  // "SUM_SP" included: no set-point action of that name
        }

        if (bad) {
            report(ctx, alg::badOperationMessage(st.ALG_Step_Num));
        } else {
            st.setField(F, static_cast<double>(code));
            st.setField(F + 1, static_cast<double>(dest));
        }
    }

    // This runs on every path, rejected actions and the no-action case included, so fields F + 2
    // and F + 3 always get the operand's code.
    ALGORITM_OPERAND(ctx, operand, F + 2);
}

namespace {

// Operand A of a condition into fields 0 and 1.
void encodeOperandA(AlgEncodeContext& ctx, const QString& a)
{
    AlgSteps& st = ctx.steps;
    auto at = [&](const char* key) { return beginsWith(a, QString::fromLatin1(key)); };
    auto f = [&](const char* key) { return found(a, QString::fromLatin1(key)); };
    // A null index writes only the code; the index field keeps what the row already held.
    auto put = [&](int code, const int* index) {
        st.setField(ALG_F_A_CODE, code);
        if (index)
            st.setField(ALG_F_A_INDEX, *index);
    };
    auto numbered = [&](int code, int from) {
        const int index = less1(midToEnd(a, from));
        put(code, &index);
    };

    // "No" is matched anywhere in the text and tested first, so it wins over every prefix.
    if (f("No")) {
        put(0, nullptr);
    } else if (at("INP")) {
        numbered(8, 4);
    } else if (at("OUT")) {
        numbered(16, 4);
    } else if (at("FLAG")) {
        numbered(24, 5);
    } else if (at("TIMER")) {
        numbered(32, 6);
    } else if (at("SP")) {
        numbered(40, 3);
    } else if (at("INI(SP")) {
        numbered(48, 7);
    } else if (at("OUI(SP")) {
        numbered(56, 7);
    } else if (at("SI(SP")) {
        numbered(64, 6);
    } else if (at("INI(INP")) {
        numbered(72, 8);
    } else if (at("OUI(INP")) {
        numbered(80, 8);
    } else if (at("SI(INP")) {
        numbered(88, 7);
    } else if (at("FB")) {
        const int b = less1(mid(a, 3, 2));
        struct Form {
            const char* key;
            int base;
        };
        // The first key present decides. "FB02_SP07" gives b = 1 and x = 6, so code 104 + 0 and
        // index 1 * 16 + 6 = 22. An x above 15 stops the search and reports, as does a text with
        // none of the keys.
        const Form forms[] = {{"_OUT", 96}, {"_SP", 104}, {"_OUI(SP", 112}, {"_SI(SP", 120}};
        for (const Form& form : forms) {
            const QString key = QString::fromLatin1(form.key);
            const int q = findFrom(a, key);
            if (q == 0)
                continue;
            const int x = less1(mid(a, q + key.size(), 2));
            if (x > SECOND_4_BITS)
                break;
            const int index = (b & 15) * 16 + x;
            put(form.base + ((b / 16) & 7), &index);
            return;
        }
        report(ctx, alg::badOperandAMessage(st.ALG_Step_Num));
    } else if (f("RDY_PROG")) {
        put(128, nullptr);
    } else if (at("CALL")) {
        // CALL and RET write index 0, whereas "No", RDY_PROG and GO_SI leave the index field
        // untouched.
        const int zero = 0;
        put(136, &zero);
    } else if (at("RET")) {
        const int zero = 0;
        put(144, &zero);
    } else if (f("LOCK_SP")) {
        numbered(152, 8);
    } else if (f("LOCK_SI(SP")) {
        numbered(160, 11);
    } else if (f("D_INP")) {
        numbered(168, 6);
    } else if (f("GO_SI")) {
        put(176, nullptr);
    } else {
        report(ctx, alg::badOperandAMessage(st.ALG_Step_Num));
    }
}

} // namespace

void encodeAlgCondition(AlgEncodeContext& ctx, const QString& condition)
{
    AlgSteps& st = ctx.steps;
    struct Cond {
        const char16_t* text;
        int code;
        int tail;  // characters of the operator after the first blank; -1: no operand B
    };
    // The first entry found wins. The comparison operators carry blanks on both sides, so " = "
    // cannot match inside " <= ". CALL and RET are found anywhere in the text and have no operand
    // B. tail is the operator's length without its leading blank.
    static const Cond conds[] = {
        {u" = ", 0, 2},   {u" < ", 1, 2},   {u" > ", 2, 2},   {u" <= ", 3, 3},  {u" >= ", 4, 3}, {u" <> ", 5, 3},
        {u" AND ", 6, 4}, {u" OR ", 7, 3},  {u" XOR ", 8, 4}, {u"CALL", 9, -1}, {u"RET", 10, -1},
    };
    const Cond* cond = nullptr;
    for (const Cond& c : conds) {
        if (found(condition, QString::fromUtf16(c.text))) {
            cond = &c;
            break;
        }
    }
    if (!cond) {
        report(ctx, alg::noOperatorMessage(st.ALG_Step_Num));
        st.setField(ALG_F_COND, 0);  // step 0 has no row: this ends the import
        throw Fault(Fault::Kind::BadValue, "condition without an operator");
    }
    st.setField(ALG_F_COND, cond->code);

    // Operand A is taken as the text before the first blank, and B as what follows that blank and
    // the operator. "INP3 >= 10" has size 10, blank at 5 and tail 3, so B is the last 2
    // characters, "10", and A is "INP3".
    const int blank = findFrom(condition, QStringLiteral(" "));
    if (blank == 0)
        throw Fault(Fault::Kind::BadValue, "condition text without a blank");
    // For CALL and RET, operand B is the literal "0", which encodes as code 8, index 0.
    const QString operandB = cond->tail < 0
        ? QStringLiteral("0")
        : alg::right(condition, static_cast<long long>(condition.size()) - blank - cond->tail);
    const QString operandA = alg::left(condition, blank - 1);

    // Operand A is encoded first even when it gets reported, and B is still written. A has its own
    // bracket warning, since operandBracketMessage covers only operand B and action operands.
    encodeOperandA(ctx, operandA);
    if (hasBracket(operandA))
        ctx.reporter.showMessage(alg::operandABracketMessage(st.ALG_Step_Num), MsgIcon::Critical);
    ALGORITM_OPERAND(ctx, operandB, ALG_F_B_CODE);
}

} // namespace tolmar
