#include "netlist_compiler.h"

#include "model/fault.h"
#include "model/number_text.h"
#include "model/numeric.h"
#include "netlist_text.h"
#include "platform/reporter.h"

#include <QHash>
#include <QStringList>
#include <optional>
#include <utility>

namespace tolmar {

namespace {

constexpr int MAX_COUNT = 10001; // 10,000 stored items plus the empty item after them
constexpr int MAX_CELLS = 8191;
constexpr int MAX_TEXTS = 20001;

const QString kInvertor = QStringLiteral("INVERTOR");

[[noreturn]] void fail(const char* what)
{
    throw Fault(Fault::Kind::BadValue, what);
}

bool isComponentItem(const QString& s) { return s.startsWith(QLatin1String("(compInst")); }
bool isSymbolItem(const QString& s) { return s.startsWith(QLatin1String("(originalName")); }
bool isAttributeItem(const QString& s) { return s.startsWith(QLatin1String("(attr")); }
bool isNetItem(const QString& s) { return s.startsWith(QLatin1String("(net ")); }
bool isNodeItem(const QString& s) { return s.startsWith(QLatin1String("(node ")); }

// Node items: letter at character 8, block number from characters 9..10.
QChar nodeLetter(const QString& s) { return s.size() >= 8 ? s.at(7) : QChar(); }
int nodeBlock(const QString& s) { return textWhole(textChars(s, 9, 10)); }

// Pin: the value of the last 5 characters, else of the last 4, else of the last 3.
int nodePin(const QString& s)
{
    for (int n : {5, 4})
        if (const double v = leadingNumber(textLast(s, n), kNetlistReading); v != 0)
            return toInt16(v);
    return textWhole(textLast(s, 3));
}

// The whole reference of a node: from character 8 up to the closing double quote.
QString nodeReference(const QString& s)
{
    if (s.size() < 8)
        return QString();
    const qsizetype close = s.indexOf(u'"', 7);
    return close < 0 ? s.mid(7) : s.mid(7, close - 7);
}

// An inverter's node: letter "D"; pin 1 is its input, pin 2 its output.
bool isInverterNode(const QString& s) { return nodeLetter(s) == u'D'; }

class Compiler {
public:
    explicit Compiler(NetlistCompilation& cx) : cx_(cx), m_(cx.model), cat_(cx.catalogue), st_(cx.state) {}

    void run(AttributeStep attributeStep)
    {
        if (cx_.count < 0 || cx_.count > MAX_COUNT)
            fail("item count outside the item table");
        clear();
        componentPass();
        typing();
        layout(attributeStep);
        if (cx_.cellTotal > MAX_CELLS)
            fail("cell total above 8191");
        if (cx_.textTotal > MAX_TEXTS)
            fail("text total above 20001");
        sourceFirstOrdering();
        inversionMarking();
        inverterFolding();
        linkPass();
    }

    // The error exit's text: the source block of the net being linked, once one was met.
    QString errorText() const
    {
        QString text = QStringLiteral("Помилка netLIST!!! Вихід блоку №");
        if (sourceMet_)
            text += QString::number(source_);
        return text;
    }

private:
    void clear()
    {
        for (int e = 1; e <= 100; ++e) {
            st_.Netlist_Comp(e) = NetlistComponent();
            st_.Attr_Start(e) = 0;
        }
        for (int b = 1; b <= 104; ++b)
            m_.Input_Invert(b) = 0;
        // Links are rebuilt from nothing, so a compilation that ends early leaves no
        // link of an earlier project on the new layout.
        clearLinks();
    }

    void clearLinks()
    {
        for (int b = 0; b <= 99; ++b)
            for (int row = 0; row <= 15; ++row)
                m_.Link_Table(row, b) = 0;
        m_.Link_ALG_REP.fill(0);
        m_.Link_GRA.fill(0);
        m_.Link_JUR.fill(0);
    }

    // Components: reference and mnemonic by order of appearance; symbol name and
    // first attribute item under the block number of the component item.
    void componentPass()
    {
        int n = 1;
        for (int i = 1; i <= cx_.count; ++i) {
            const QString it = cx_.item(i);
            if (isComponentItem(it))
                st_.Netlist_Comp(n).reference = textChars(it, 12, 14);
            if (isSymbolItem(it) && textChars(it, 16, 18) != QLatin1String("INV")) {
                if (i <= 2)
                    fail("symbol item without its component item");
                if (it.size() < 17)
                    fail("symbol item too short");
                st_.Netlist_Comp(n).mnemonic = textChars(it, 16, 18);
                const QString comp = cx_.item(i - 2);
                st_.Netlist_Comp(textWhole(textChars(comp, 13, 14))).symbolName = it.mid(15, it.size() - 17);
                ++n;
                if (isAttributeItem(cx_.item(i + 1))) {
                    int a = textWhole(textLast(comp, 3));
                    if (a == 0)
                        a = textWhole(textLast(comp, 2));
                    st_.Attr_Start(a) = static_cast<int16_t>(i + 1);
                }
            }
        }
    }

    void typing()
    {
        for (int b = 1; b <= 99; ++b)
            m_.Block_Type(b) = 0;
        for (int j = 1; j <= 99; ++j) {
            const NetlistComponent& e = st_.Netlist_Comp(j);
            const std::optional<int> k = cat_.typeCodeOf(e.mnemonic);
            if (!k)
                continue;
            const int v = textWhole(textLast(e.reference, 2));
            if (v == 0)
                fail("block number 0");
            m_.Block_Type(v) = static_cast<int16_t>(*k);
        }
        m_.Block_Type(BLOCK_SCA) = SCA;
        m_.Block_Type(BLOCK_GRA) = GRA;
        m_.Block_Type(BLOCK_JUR) = JUR;
    }

    // Present blocks packed in ascending number. After a fault the remaining present
    // blocks still get their bases, then the fault goes on to the error exit.
    void layout(AttributeStep attributeStep)
    {
        cx_.cellTotal = 0;
        cx_.textTotal = 0;
        cx_.Prog_Text_Count = 0;
        std::optional<Fault> fault;
        for (int b = 1; b <= 99; ++b) {
            m_.Block_Base(b) = 0;
            m_.Block_Text_Base(b) = 0;
            const int t = m_.Block_Type(b);
            if (t <= 0)
                continue;
            try {
                m_.Block_Base(b) = toInt16(cx_.cellTotal);
                m_.Block_Text_Base(b) = toInt16(cx_.textTotal);
                if (!fault)
                    attributeStep(cx_, b);
            } catch (const Fault& f) {
                if (!fault)
                    fault = f;
            }
            cx_.cellTotal += cat_.Type_Cells(t);
            cx_.textTotal += cat_.Type_Texts(t);
        }
        if (fault)
            throw *fault;
    }

    void swapItems(int a, int b)
    {
        if (a != b)
            std::swap(cx_.itemRef(a), cx_.itemRef(b));
    }

    // Moves the node that drives each net (an output pin of a block, or an
    // inverter's output) to the net's first node position.
    void sourceFirstOrdering()
    {
        int v = 0; // nodes taken as inputs since the last reset
        for (int i = 2; i <= cx_.count; ++i) {
            const QString it = cx_.item(i);
            if (!isNodeItem(it)) {
                v = 0;
                continue;
            }
            const QChar letter = nodeLetter(it);
            if (letter == u'U') {
                const int t = m_.Block_Type(nodeBlock(it));
                if (isDrivingPin(cat_, t, nodePin(it))) {
                    swapItems(i, i - v);
                    v = 0;
                } else {
                    ++v;
                }
            } else if (letter == u'D') {
                const int p = nodePin(it);
                if (p == 1) {
                    ++v;
                } else if (p == 2) {
                    swapItems(i, i - v);
                    v = 0;
                } else {
                    v = 0;
                }
            } else {
                // A node of another element at pin 2 that closes its net moves up one place.
                v = 0;
                if (textWhole(textLast(it, 3)) == 2 && cx_.item(i + 1) == QLatin1String(")"))
                    swapItems(i, i - 1);
            }
        }
    }

    // The inverter whose output node is item i drives its net when it stands first.
    bool isInverterOutputNet(int i) const
    {
        const QString it = cx_.item(i);
        return isNodeItem(it) && isInverterNode(it) && isNetItem(cx_.item(i - 1)) && nodePin(it) == 2;
    }

    // Sets the inversion bit of every input that an inverter output feeds.
    void inversionMarking()
    {
        for (int k = 0; k <= 3; ++k)
            m_.Input_Invert_JUR(k) = 0;
        for (int i = 2; i <= cx_.count; ++i) {
            if (!isInverterOutputNet(i))
                continue;
            for (int j = i + 1; isNodeItem(cx_.item(j)); ++j) {
                const QString fed = cx_.item(j);
                if (isInverterNode(fed))
                    fail("inverter output feeds an inverter");
                const int b = nodeBlock(fed);
                const int u = nodePin(fed) - 1;
                if (m_.Block_Type(b) == JUR && u >= 0 && u <= 31) {
                    m_.Input_Invert_JUR(u / 8) |= static_cast<uint8_t>(1u << (u % 8));
                } else {
                    if (u < 0 || u > 7)
                        fail("inverted input outside 0..7");
                    m_.Input_Invert(b) |= static_cast<uint8_t>(1u << u);
                }
            }
        }
    }

    // Each inverter output net is replaced by "INVERTOR" items; the inputs it fed are
    // linked, in the link pass, in place of the inverter's input node.
    void inverterFolding()
    {
        folded_.clear();
        for (int i = 2; i <= cx_.count; ++i) {
            if (!isInverterOutputNet(i))
                continue;
            QStringList& fed = folded_[nodeReference(cx_.item(i))];
            cx_.itemRef(i) = kInvertor;
            for (int j = i + 1; isNodeItem(cx_.item(j)); ++j) {
                fed.append(cx_.item(j));
                cx_.itemRef(j) = kInvertor;
            }
        }
    }

    // False (after its message) when a fixed block's type sits at another number.
    bool blockNumberOk(int x, int t)
    {
        const char* text = nullptr;
        if (t == GRA && x != BLOCK_GRA)
            text = "Номер блока ГРАФИК не равен 98";
        else if (t == JUR && x != BLOCK_JUR)
            text = "Номер блока ЖУРНАЛ не равен 99";
        else if (t == SCA && x != BLOCK_SCA)
            text = "Номер блока SCADA не равен 97";
        if (!text)
            return true;
        cx_.reporter.showMessage(QString::fromUtf8(text));
        return false;
    }

    // Links one destination node to the current source; false ends the link pass.
    bool linkDestination(const QString& node)
    {
        const int d = nodeBlock(node);
        const int p = nodePin(node);
        const int t = m_.Block_Type(d);
        const bool ok = blockNumberOk(d, t);
        switch (t) {
        case GRA:
            m_.Link_GRA(2 * (p - 1)) = toByte(output_);
            m_.Link_GRA(2 * (p - 1) + 1) = toByte(source_);
            break;
        case JUR:
            m_.Link_JUR(2 * (p - 1)) = toByte(output_);
            m_.Link_JUR(2 * (p - 1) + 1) = toByte(source_);
            break;
        case SCA:
            break; // the SCA block's inputs are not linked
        case ALG:
        case REP: {
            const int u = p >= 35 ? (p % 34) - 1 : p - 1;
            const int c = t == ALG ? 2 : 0;
            m_.Link_ALG_REP(c, 2 * u) = toByte(output_);
            m_.Link_ALG_REP(c, 2 * u + 1) = toByte(source_);
            break;
        }
        default:
            m_.Link_Table(2 * (p - 1), d) = toByte(output_);
            m_.Link_Table(2 * (p - 1) + 1, d) = toByte(source_);
            break;
        }
        return ok;
    }

    void linkPass()
    {
        for (int i = 2; i <= cx_.count; ++i) {
            const QString it = cx_.item(i);
            if (!isNodeItem(it))
                continue;
            const QString prev = cx_.item(i - 1);
            if (isNetItem(prev)) {
                if (isInverterNode(it)) {
                    sourceMet_ = false; // an inverter's number is no block number
                    fail("net driven by an inverter that cannot be folded");
                }
                source_ = nodeBlock(it);
                sourceMet_ = true;
                const int p = nodePin(it);
                const int t = m_.Block_Type(source_);
                if (!blockNumberOk(source_, t))
                    return;
                if (t != 0 && !isDrivingPin(cat_, t, p))
                    fail("net without a driving node");
                output_ = linkOutputOfPin(cat_, t, p);
            } else if (isNodeItem(prev)) {
                if (isInverterNode(it)) {
                    const auto f = folded_.constFind(nodeReference(it));
                    if (f == folded_.constEnd() || nodePin(it) != 1)
                        fail("inverter node that cannot be folded");
                    for (const QString& fed : *f)
                        if (!linkDestination(fed))
                            return;
                } else if (!linkDestination(it)) {
                    return;
                }
            }
        }
    }

    NetlistCompilation& cx_;
    BlockModel& m_;
    Catalogue& cat_;
    NetlistCompilerState& st_;
    QHash<QString, QStringList> folded_; // inverter reference -> the inputs its output fed
    int source_ = 0;                     // source block of the net being linked
    int output_ = 0;                     // its output number
    bool sourceMet_ = false;
};

} // namespace

CompileOutcome NETLIST_COMPILE(int count, BlockModel& model, Catalogue& catalogue, NetlistItems& items,
                               NetlistCompilerState& state, ProjectTables& project, Reporter& reporter,
                               AttributeStep attributeStep)
{
    NetlistCompilation cx{model, catalogue, items, state, project, count, reporter};
    Compiler compiler(cx);
    try {
        compiler.run(attributeStep);
    } catch (const Fault&) {
        reporter.showMessage(compiler.errorText());
        return CompileOutcome::Failed;
    }
    return CompileOutcome::Compiled;
}

} // namespace tolmar
