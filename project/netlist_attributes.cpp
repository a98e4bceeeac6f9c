// The attribute step of the netlist compiler: each present block's "(attr" items,
// read by position, become initial cell values, names and variant codes.
#include "netlist_compiler.h"

#include "model/fault.h"
#include "model/number_text.h"
#include "model/numeric.h"
#include "netlist_text.h"
#include "platform/reporter.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace tolmar {

namespace {

constexpr int ALG_PARAMETERS = 128;
constexpr int REP_NAMES = 16;

[[noreturn]] void fail(const char* what)
{
    throw Fault(Fault::Kind::BadValue, what);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Keyword -> code, compared with the whole symbol name.
using Keywords = std::initializer_list<std::pair<const char*, int>>;

class BlockAttributes {
public:
    BlockAttributes(NetlistCompilation& cx, int b)
        : cx_(cx), m_(cx.model), cat_(cx.catalogue), st_(cx.state), b_(b), t_(cx.model.Block_Type(b)),
          start_(cx.state.Attr_Start(b))
    {
    }

    void run()
    {
        st_.Attr_Pos = 0;
        st_.Attr_Text_Pos = 0;
        switch (t_) {
        case A_I: analogInput(); break;
        case A_O: analogOutput(); break;
        case D_I: digitalInput(); break;
        case D_O: digitalOutput(); break;
        case RS4: serialNetwork(); break;
        case MUL:
        case DIV:
        case SQR: numbers(4); break;
        case SUM:
            code(9, {{"SUM2_4", 0}, {"SUM2_3", 1}, {"SUM8_1", 2}});
            numbers(9);
            break;
        case AND: code(0, {{"AND2_4", 0}, {"AND4_2", 1}, {"AND8_1", 2}}); break;
        case OR_: code(0, {{"OR_2_4", 0}, {"OR_4_2", 1}, {"OR_8_1", 2}}); break;
        case REG: edgeRegister(); break;
        case S_P: setPoints(); break;
        case PID:
            code(0, {{"PID_ANALOG1", 0}, {"PID_ANALOG2", 1}, {"PID_IMPULS", 2}, {"PID_IMPULS1", 3}, {"PID_RELAY", 4}});
            numbers(11);
            break;
        case MUX: code(0, {{"MUX1_6", 0}, {"MUX2_3", 1}, {"MUXD1_8", 2}, {"MUXD2_4", 3}}); break;
        case PRO: modeAndTable(136, 128); break;
        case PAN: panel(); break;
        case RTC:
        case CMP: numbers(6); break;
        case COD: modeAndTable(0, 96); break;
        case MIN: code(0, {{"MIN_MAX_MIN", 0}, {"MIN_MAX_MAX", 1}}); break;
        case LIM: numbers(4); break;
        case TIM: timer(); break;
        case COU: numbers(3); break;
        case OSC: generator(); break;
        case GRA:
        case JUR: pensOrEvents(); break;
        case LOG: logic(); break;
        case ALG: algorithm(); break;
        case UNI: universal(); break;
        case REP: report(); break;
        case TOU: touchInputs(); break;
        default: break; // no attributes
        }
    }

private:
    // ---- items and cells ----

    // Item i, checked against Netlist_Item.
    const QString& attrItem(long long i) const { return cx_.items.Netlist_Item(i - 1); }
    // The value column; 0 means none was ever found.
    int column() const
    {
        if (st_.Attr_Col <= 0)
            fail("no value column");
        return st_.Attr_Col;
    }
    float& cell(int k) { return m_.Block_Value(static_cast<long long>(m_.Block_Base(b_)) + k); }
    void store(int k, double v) { cell(k) = toSingle(v); }
    bool hasItems() const { return start_ > 0; }

    // ---- the four routines ----

    // Value column of the item at `pos`: the character after its third double quote.
    // A failure shows its message and leaves Attr_Col as it was.
    void searchColumn(int pos, bool numeric)
    {
        try {
            const long long i = static_cast<long long>(start_) + pos;
            if (numeric && textChars(attrItem(i - 1), 16, 20) == QLatin1String("TOUCH"))
                return;
            const QString& item = attrItem(i);
            int quotes = 0;
            for (int k = 5; k <= item.size(); ++k) {
                if (item.at(k - 1) == u'"' && ++quotes == 3) {
                    st_.Attr_Col = toInt16(k + 1);
                    return;
                }
            }
            fail("no value in the attribute item");
        } catch (const Fault&) {
            const char* text = numeric ? "Помилка параметра!!!Блок U" : "Ошибка параметра!!!Блок U";
            cx_.reporter.showMessage(QString::fromUtf8(text) + QString::number(b_), MsgIcon::Critical);
        }
    }
    void Attr_Pos_NUM() { searchColumn(st_.Attr_Pos, true); }
    void Attr_Pos_TEXT() { searchColumn(st_.Attr_Text_Pos, false); }

    // Numeric attribute at Attr_Pos: 7 characters from the column into the cell that
    // Type_Attr_Cell gives.
    void Attr_NUM()
    {
        const QString& item = attrItem(static_cast<long long>(start_) + st_.Attr_Pos);
        const int col = column();
        const float v = toSingle(leadingNumber(textChars(item, col, col + 6), kNetlistReading));
        cell(cat_.Type_Attr_Cell(t_, st_.Attr_Pos)) = v;
        ++st_.Attr_Pos;
    }

    // Text attribute at Attr_Text_Pos: the characters from the column up to the closing
    // quote, set-point, panel and report names cut to 15 when they have 18 or more.
    QString Attr_TEXT()
    {
        const QString& item = attrItem(static_cast<long long>(start_) + st_.Attr_Text_Pos);
        const int col = column();
        const qsizetype close = col <= item.size() ? item.indexOf(u'"', col - 1) : -1;
        if (close < 0)
            fail("text attribute without its closing quote");
        QString text = item.mid(col - 1, close - (col - 1));
        if ((t_ == S_P || t_ == PAN || t_ == REP) && text.size() >= 18)
            text.truncate(15);
        m_.Block_Text(static_cast<long long>(m_.Block_Text_Base(b_)) + cat_.Type_Attr_Text(t_, st_.Attr_Text_Pos)) = text;
        ++st_.Attr_Text_Pos;
        return text;
    }

    // ---- reads of the cases; a block without attribute items reads nothing ----

    // N: numeric attribute at Attr_Pos.
    void num()
    {
        if (!hasItems())
            return;
        Attr_Pos_NUM();
        Attr_NUM();
    }
    void numbers(int n)
    {
        for (int p = 0; p < n; ++p)
            num();
    }
    // N into a chosen cell (PAN, OSC and UNI write their Type_Attr_Cell row first).
    void numInto(int k)
    {
        cat_.Type_Attr_Cell(t_, st_.Attr_Pos) = static_cast<uint8_t>(k);
        num();
    }
    // T: text attribute at Attr_Text_Pos.
    std::optional<QString> text()
    {
        if (!hasItems())
            return std::nullopt;
        Attr_Pos_TEXT();
        return Attr_TEXT();
    }
    // Direct read: the first n characters at the value column of the item at Attr_Pos
    // (fewer when the item ends). Attr_Pos is left for the case to advance.
    std::optional<QString> direct(int n)
    {
        if (!hasItems())
            return std::nullopt;
        Attr_Pos_NUM();
        const QString& item = attrItem(static_cast<long long>(start_) + st_.Attr_Pos);
        const int col = column();
        return textChars(item, col, col + n - 1);
    }
    // The digit at the value column, minus 1.
    std::optional<int> digitMinus1()
    {
        const std::optional<QString> s = direct(1);
        if (!s)
            return std::nullopt;
        if (s->isEmpty() || !isDigit(s->at(0)))
            fail("digit expected");
        return s->at(0).unicode() - u'0' - 1;
    }
    std::optional<double> valueOf(int n)
    {
        const std::optional<QString> s = direct(n);
        if (!s)
            return std::nullopt;
        return leadingNumber(*s, kNetlistReading);
    }

    // Stores the code of the first keyword equal to the symbol name; false for none.
    bool code(int k, Keywords keywords)
    {
        const QString& name = st_.Netlist_Comp(b_).symbolName;
        for (const auto& [word, value] : keywords) {
            if (name == QLatin1String(word)) {
                store(k, value);
                return true;
            }
        }
        return false;
    }
    bool named(const char* keyword) const { return st_.Netlist_Comp(b_).symbolName == QLatin1String(keyword); }

    // ---- inputs, outputs, arithmetic and logic ----

    // Module number as written, minus 1, into cell 0.
    void moduleNumber()
    {
        if (const std::optional<double> v = valueOf(3))
            store(0, *v - 1);
        ++st_.Attr_Pos;
    }

    void analogInput()
    {
        if (const std::optional<int> d = digitMinus1())
            store(cat_.Type_Attr_Cell(A_I, 0), *d);
        ++st_.Attr_Pos;
        for (int c = 0; c < 4; ++c) {
            // Sensor type by its first three characters.
            if (const std::optional<QString> s = direct(3)) {
                if (const std::optional<int> j = sensorCode(cat_, *s))
                    store(cat_.Type_Attr_Cell(A_I, st_.Attr_Pos), *j);
            }
            ++st_.Attr_Pos;
            numbers(6);
        }
    }

    void analogOutput()
    {
        moduleNumber();
        store(1, named("A_OUT") ? 0 : 1);
    }

    void digitalInput()
    {
        moduleNumber();
        const bool encoder = named("D_INPUT_ENCODER");
        if (encoder || named("D_INPUT_ENCODER1")) {
            for (int k = 1; k <= 5; ++k)
                store(k, 0);
            if (encoder) {
                for (int k = 6; k <= 8; ++k)
                    store(k, 1);
            } else {
                store(6, 2);
            }
        } else {
            store(6, 0);
        }
    }

    void digitalOutput()
    {
        moduleNumber();
        for (int p = 1; p <= 7; ++p) {
            if (const std::optional<QString> s = direct(6)) {
                const int k = cat_.Type_Attr_Cell(D_O, st_.Attr_Pos);
                const QString word = s->left(4);
                std::optional<int> mode;
                if (word == u"Реле")
                    mode = 0;
                else if (word == u"Импу")
                    mode = 1;
                else if (word == u"Унив")
                    mode = 2;
                else if (word == u"Шаго" || word == u"Крок" || word == u"3")
                    mode = 3;
                if (mode)
                    store(k, *mode);
                if (p >= 2) {
                    if (s->isEmpty())
                        fail("D_O attribute without a value");
                    store(k, leadingNumber(QStringView(*s).left(s->size() - 1), kNetlistReading));
                }
            }
            ++st_.Attr_Pos;
        }
    }

    void serialNetwork()
    {
        moduleNumber();
        code(1, {{"RS485_CONTROL", 0}, {"RS485_WLQ_01", 1}, {"RS485", 2}});
        // Baud rate by its first four digits.
        if (const std::optional<double> v = valueOf(4)) {
            const double rates[] = {9600, 1920, 3840, 5760, 1152, 2304};
            for (int k = 0; k < 6; ++k)
                if (*v == rates[k])
                    store(2, k);
        }
        ++st_.Attr_Pos;
        if (cx_.project.PRT_Class == 5 || cx_.project.PRT_Class == 6)
            cx_.Prog_Text_Count += 48;
    }

    void edgeRegister()
    {
        if (const std::optional<QString> s = direct(5))
            store(0, *s == u"Фронт" ? 0 : 1);
        ++st_.Attr_Pos;
    }

    // ---- control types ----

    void setPoints()
    {
        st_.Attr_Pos = 2;
        for (int j = 0; j < 8; ++j) {
            num();
            ++st_.Attr_Pos;
        }
        text();
        for (int j = 0; j < 8; ++j) {
            text();
            ++st_.Attr_Text_Pos;
        }
        cx_.Prog_Text_Count += 9;
    }

    // PRO and COD: the mode digit minus 1 (0..3, else 0), then the table numbers.
    void modeAndTable(int modeCell, int tableNumbers)
    {
        if (const std::optional<int> d = digitMinus1())
            store(modeCell, *d < 0 || *d > 3 ? 0 : *d);
        ++st_.Attr_Pos;
        numbers(tableNumbers);
    }

    void panel()
    {
        code(0, {{"PAN_OFF_ON", 0}, {"PAN_OFF_ON2", 1}, {"PAN_HAND_AUT", 2}, {"PAN_INC_DEC", 4}, {"PAN_INC_DEC_REG", 5}});
        if (named("PAN_INC_DEC")) {
            st_.Attr_Pos = 5;
            for (int k = 10; k <= 13; ++k)
                numInto(k);
        } else if (named("PAN_INC_DEC_REG")) {
            st_.Attr_Pos = 5;
            for (int k = 0; k < 4; ++k) {
                numInto(2 + 2 * k);
                store(1 + 2 * k, 1);
            }
            store(9, 1); // channel 4 starts automatic like channels 1 to 3
            for (int k = 10; k <= 13; ++k)
                numInto(k);
        } else if (named("PAN_HAND_AUT")) {
            for (int k : {3, 5, 7, 9})
                store(k, 1);
        }
        for (int p = 0; p < 5; ++p)
            text();
        cx_.Prog_Text_Count += 5;
    }

    void timer()
    {
        if (named("TIMER_2")) {
            store(0, 1);
            numbers(2);
        } else if (named("TIMER_4")) {
            store(0, 0);
            numbers(4);
        }
    }

    void generator()
    {
        struct Variant {
            const char* name;
            std::initializer_list<int> cells;
        };
        const Variant variants[] = {{"OSC4_ONE", {1, 3, 5, 7}},
                                    {"OSC4_GEN", {1, 2, 3, 4, 5, 6, 7, 8}},
                                    {"OSC2_ONE", {1, 3}},
                                    {"OSC2_GEN", {1, 2, 3, 4}}};
        for (int v = 0; v < 4; ++v) {
            if (!named(variants[v].name))
                continue;
            store(0, v);
            for (int k : variants[v].cells)
                numInto(k);
        }
    }

    // GRA and JUR: a whole number at position 0, two numbers and a text for each of the
    // 32 pens or events, and a text at position 1.
    void pensOrEvents()
    {
        if (const std::optional<double> v = valueOf(3))
            store(cat_.Type_Attr_Cell(t_, 0), *v);
        st_.Attr_Pos = 2;
        for (int k = 0; k < 32; ++k) {
            num();
            num();
            ++st_.Attr_Pos;
        }
        st_.Attr_Text_Pos = 1;
        for (int k = 0; k < 33; ++k) {
            text();
            st_.Attr_Text_Pos += 2;
        }
    }

    void logic()
    {
        for (int g = 0; g < 3; ++g) {
            if (const std::optional<QString> s = direct(5))
                store(g, s->startsWith(u"SP") ? 0 : 1);
            ++st_.Attr_Pos;
            num();
            num();
        }
    }

    void algorithm()
    {
        ProjectTables& prj = cx_.project;
        num();
        for (int k = 1; k <= ALG_PARAMETERS; ++k) {
            const std::optional<double> v = readRecordNumber(prj.ALG_PRT_Par(0, k));
            if (!v)
                fail("ALG parameter line is not a number");
            store(k, *v);
        }
        const int lines = prj.ALG_Lines;
        const int first = cx_.Prog_Text_Count;
        if (lines < 0 || lines - 1 > decltype(prj.ALG_PRT_Text)::hi1 ||
            static_cast<long long>(first) + lines - 1 > decltype(m_.Block_Text)::hi)
            fail("ALG program beyond Block_Text");
        for (int line = 0; line < lines; ++line)
            m_.Block_Text(first + line) = prj.ALG_PRT_Text(line, 0);
        prj.ALG_Text_Start = toInt16(first);
        cx_.Prog_Text_Count += lines;
    }

    void universal()
    {
        const bool known = code(0, {{"UNI_STEP_OFF_ON", 0},
                                    {"UNI_MENU", 1},
                                    {"UNI_IF_THEN", 2},
                                    {"UNI_IF_THEN_ELSE", 3},
                                    {"UNI_ZARIADKA_GA", 4},
                                    {"UNI_DEC_HEX", 5},
                                    {"UNI_REVERS", 6},
                                    {"UNI_SHIBER_KLAPAN", 7},
                                    {"UNI_RTC", 8},
                                    {"UNI_FILTER_4", 9},
                                    {"UNI_GRAPH_START_STOP", 10},
                                    {"UNI_ALG_INP", 11},
                                    {"UNI_ALG_OUT", 12},
                                    {"UNI_SYS", 13}});
        if (!known)
            return;
        // Parameters P1..P8 at positions 0..7 into cells 1..8.
        for (int s = 0; s < 8; ++s)
            numInto(s + 1);
    }

    void report()
    {
        for (int k = 0; k < REP_NAMES; ++k)
            if (const std::optional<QString> name = text())
                cx_.project.REPORT_Names(k + 1) = *name;
        cx_.Prog_Text_Count += 16;
    }

    // Touch inputs start released: the block's own cells only.
    void touchInputs()
    {
        for (int k = 0; k < cat_.Type_Cells(TOU); ++k)
            store(k, 0);
    }

    NetlistCompilation& cx_;
    BlockModel& m_;
    Catalogue& cat_;
    NetlistCompilerState& st_;
    const int b_;
    const int t_;
    const int start_; // Attr_Start(b): item number of attribute position 0; 0 = none
};

} // namespace

// Attribute step of one present block. Attribute position p of block b is item
// Attr_Start(b) + p; a block without attribute items (Attr_Start(b) = 0) reads none
// but still stores what its symbol name selects and advances Prog_Text_Count.
// Column search failures show their message and the step goes on; any other fault
// ends the compilation through the error exit.
void compileBlockAttributes(NetlistCompilation& cx, int b)
{
    BlockAttributes(cx, b).run();
}

} // namespace tolmar
