/*
 * Imports a flowchart netlist into the program area of an ALG block in two stages.
 * importAlgFlowchart reads the file. importAlgFlowchartData splits the text into items and checks
 * that the block's program area fits in Block_Text. The Import class then works on the shared
 * AlgSteps tables: scan fills ALG_Step_Links from nets and ALG_Step_Table from components, layOut
 * gives each step an offset and a size, and linkAndCopy copies the steps and their successor
 * offsets into a staged AlgProgramArea. commit writes the staged entries and the set-point values
 * to the block model only when all of that ends without a message.
 */
#include "alg_import.h"
#include "alg_encoders.h"
#include "alg_text.h"

#include "model/numeric.h"
#include "platform/reporter.h"
#include "platform/text_file.h"

#include <QFile>

namespace tolmar {

using alg::leadingValue;
using alg::mid;

namespace {

QString fileReadMessage() { return QStringLiteral("Помилка зчитування файлу!!!"); }
QString fileNameMessage() { return QStringLiteral("Помилка ім'я файлу!!!"); }
QString connectionMessage() { return QStringLiteral("Помилка з'єднання виходів!!!"); }
QString attributesMessage() { return QStringLiteral("Помилка -Attributes- блок "); }

// Block-map icons of blocks 1..96.
constexpr int FIRST_BLOCK_ICON = 9;
constexpr int LAST_BLOCK_ICON = 104;
// Icons map to blocks by subtracting the shift, so icon 9 is block 1 and icon 104 is block 96.
constexpr int ICON_BLOCK_SHIFT = 8;

// The encoder calls for an action box, THEN and ELSE box values side by side.
struct BitsCall {
    // Each row drives one ALGORITM_BITS call per action box, and firstThen or firstElse is chosen
    // by whether the box is a Y or an N component.
    int itemOffset, textColumn, endOffset, scanStart, listKind, firstThen, firstElse;
};
constexpr BitsCall kBitsCalls[] = {
    {4, 25, 27, 7, 0, ALG_F_THEN_OUTPUTS, ALG_F_ELSE_OUTPUTS},  // outputs to switch on
    {5, 26, 28, 8, 1, ALG_F_THEN_OUTPUTS, ALG_F_ELSE_OUTPUTS},  // outputs to switch off
    {8, 31, 33, 6, 0, ALG_F_THEN_FLAGS, ALG_F_ELSE_FLAGS},      // flags to set
    {9, 29, 31, 6, 1, ALG_F_THEN_FLAGS, ALG_F_ELSE_FLAGS},      // flags to clear
};
struct OperationCall {
    int itemOffset, textColumn, bitThen, bitElse, firstThen, firstElse;
};
// bitThen and bitElse are single flag bits, and the call also gets 255 minus the bit as a mask.
// For example, bit 4 gives 251 and bit 128 gives 127.
constexpr OperationCall kOperationCalls[] = {
    {6, 21, 4, 64, ALG_F_THEN_ACTION1, ALG_F_ELSE_ACTION1},  // first set-point action
    {7, 23, 8, 128, ALG_F_THEN_ACTION2, ALG_F_ELSE_ACTION2}, // second set-point action
};
// The step's condition follows its component item at this distance.
constexpr int CONDITION_ITEM = 4;
// The condition text starts at this character of the condition item and runs up to the " (pt" that
// follows it.
constexpr int CONDITION_COLUMN = 16;
// Nodes of a net examined at most.
constexpr int NET_NODES_MAX = 129;

bool isAlgBlock(const BlockModel& blocks, int b)
{
    // The range test comes first, so Block_Type is asked only for block numbers 1..MAX_BLOCK.
    return b >= 1 && b <= MAX_BLOCK && blocks.Block_Type(b) == ALG;
}

// One node of a net: letter and number name the flowchart symbol, and pin is the connection on it,
// which examineNet reads as entry 1 or exits 2 and 3.
struct Node {
    QString letter;
    int number = 0;
    int pin = 0;
};

class Import {
public:
    // area_ starts as lines entries of "0", so every entry no step writes is committed as "0".
    Import(AlgImportModel& m, int target, int lines)
        : m_(m), st_(m.steps), ctx_{m.steps, m.blocks, m.reporter, target, {}}, area_(lines), lines_(lines)
    {
    }

    // Runs the import over the items; false when it ended with a message.
    bool run(const QStringList& items)
    {
        // The tables are reset on each run, so links and steps from an earlier import do not carry
        // into this one.
        clearWorkingTables(items);
        try {
            if (!scan(static_cast<int>(items.size())))
                return false;
            // A fault inside compileComponent leaves current_ holding the component name for the
            // message. Faults after the scan name no component.
            current_.clear();
            layOut();
            linkAndCopy();
        } catch (const Fault&) {
            m_.reporter.showMessage(attributesMessage() + current_);
            return false;
        }
        return true;
    }

    void commit(int target)
    {
        // Staged entry k goes to Block_Text(base + k). importAlgFlowchartData has already checked
        // that base + lines - 1 lies within Block_Text.
        const long long base = m_.blocks.Block_Text_Base(target);
        const std::vector<QString>& entries = area_.entries();
        for (std::size_t k = 0; k < entries.size(); ++k)
            m_.blocks.Block_Text(base + static_cast<long long>(k)) = entries[k];
        for (const auto& [cell, value] : ctx_.setPoints)
            m_.blocks.Block_Value(cell) = value;
        if (m_.clearProgramLines)
            m_.clearProgramLines(lines_);
    }

private:
    void clearWorkingTables(const QStringList& items)
    {
        // Items become entries 1..size, and the rest up to ALG_NET_ITEMS_MAX + 1 are blanked. This
        // way scan, which starts one past the last item, and the reads at offsets beyond a
        // component see empty text.
        for (long long k = 1; k <= ALG_NET_ITEMS_MAX + 1; ++k)
            st_.ALG_Net_Items(k) = k <= items.size() ? items[k - 1] : QString();
        st_.ALG_Comp_Name.clear();
        for (int r = 0; r <= ALG_LAID_OUT_STEPS; ++r) {
            st_.ALG_Step_Layout(r, 0) = 0;
            st_.ALG_Step_Layout(r, 1) = 0;
            for (int f = 0; f < ALG_STEP_FIELDS - 1; ++f)
                st_.ALG_Step_Table(r, f) = 0;
        }
        st_.ALG_Step_Links.fill(0);
    }

    // Examines the items from the last to the first; false after a connection error.
    bool scan(int count)
    {
        // Going from the end, a net item is examined before any component item that precedes it.
        // So ALG_Step_Links already holds the box links that compileComponent looks up for Y and N
        // boxes.
        for (int item = count + 1; item >= 1; --item) {
            // compileComponent reads the condition item at a fixed distance from the item recorded
            // here.
            st_.ALG_Item_Num = static_cast<int16_t>(item);
            const QString& text = st_.ALG_Net_Items(item);
            if (text.startsWith(QStringLiteral("(net "))) {
                if (!examineNet(item))
                    return false;
            } else if (text.startsWith(QStringLiteral("(compInst"))) {
                compileComponent(text);
            }
        }
        return true;
    }

    Node readNode(const QString& s) const
    {
        Node node;
        // Fixed columns are used: the letter is character 8, the number starts in characters
        // 9..11, and the pin comes from the last three characters. For example, "A12 " in
        // characters 8..11 gives letter A and number 12.
        node.letter = mid(s, 8, 1);
        node.number = toInt16(leadingValue(mid(s, 9, 3)));
        node.pin = toInt32(leadingValue(alg::right(s, 3)));
        return node;
    }

    bool examineNet(int d)
    {
        std::vector<Node> nodes;
        // Reading stops at the closing ")" item or after NET_NODES_MAX items, whichever comes
        // first.
        for (int i = 1; i <= NET_NODES_MAX; ++i) {
            const QString& s = st_.ALG_Net_Items(static_cast<long long>(d) + i);
            if (s == QLatin1String(")"))
                break;
            nodes.push_back(readNode(s));
        }

        // The entry (pin 1) the net's exits lead to; entries of "S" symbols may share it.
        const Node* dest = nullptr;
        QString before;
        int entries = 0;
        bool clash = false;
        // dest ends as the last pin-1 node. The count restarts after every S entry, so A followed
        // by A clashes, while A followed by S, or S followed by A, does not. Every clash is
        // reported before the net is rejected.
        for (const Node& node : nodes) {
            if (node.pin != 1)
                continue;
            dest = &node;
            const QString name = node.letter + QString::number(node.number);
            if (++entries > 1 && node.letter != QLatin1String("S")) {
                m_.reporter.showMessage(connectionMessage() + name + QStringLiteral(" и ") + before + QLatin1Char(' ') +
                            st_.ALG_Net_Items(d));
                clash = true;
            }
            if (node.letter == QLatin1String("S"))
                entries = 0;
            before = name;
        }
        if (clash)
            return false;
        if (!dest)
            return true;  // no entry: the net links nothing

        // Each exit stores dest's number in the row of the exit's own step number and in the
        // column of the exit kind.
        auto link = [&](const Node& from, int entry) {
            st_.ALG_Step_Links(from.number, entry) = toByte(dest->number);
        };
        // Pin 2 of an A is an ELSE link: to a step when dest is an A, to a box when dest is an N.
        // Pin 2 of a Y or N box is its onward link. Pin 3 is a THEN link: to a step for an A dest,
        // to a box for a Y dest. Other combinations store nothing.
        for (const Node& node : nodes) {
            if (node.pin == 2 && node.letter == QLatin1String("A")) {
                if (dest->letter == QLatin1String("A"))
                    link(node, ALG_L_ELSE_STEP);
                else if (dest->letter == QLatin1String("N"))
                    link(node, ALG_L_ELSE_BOX);
            } else if (node.pin == 2 && node.letter == QLatin1String("Y")) {
                link(node, ALG_L_THEN_NEXT);
            } else if (node.pin == 2 && node.letter == QLatin1String("N")) {
                link(node, ALG_L_ELSE_NEXT);
            } else if (node.pin == 3) {
                if (dest->letter == QLatin1String("A"))
                    link(node, ALG_L_THEN_STEP);
                else if (dest->letter == QLatin1String("Y"))
                    link(node, ALG_L_THEN_BOX);
            }
        }
        return true;
    }

    void compileComponent(const QString& text)
    {
        current_.clear();
        // current_ takes the text from character 12 up to, but not including, its last character.
        // Its first character is the kind letter, and the value from character 2 is the component
        // number.
        current_ = mid(text, 12, static_cast<long long>(text.size()) - 12);
        st_.ALG_Comp_Name.append(current_);
        const QString kind = mid(current_, 1, 1);
        const int number = toInt16(leadingValue(alg::midToEnd(current_, 2)));

        if (kind == QLatin1String("A")) {
            st_.ALG_Step_Num = static_cast<int16_t>(number);
            // findFrom returns 0 when " (pt" does not occur at or after the condition column, and
            // that is a fault.
            const QString& attr = st_.ALG_Net_Items(static_cast<long long>(st_.ALG_Item_Num) + CONDITION_ITEM);
            const int p = alg::findFrom(attr, QStringLiteral(" (pt"), CONDITION_COLUMN);
            if (p == 0)
                throw Fault(Fault::Kind::BadValue, "condition attribute without its position");
            // With " (pt" found at p = 40, the slice is 23 characters long, covering columns
            // 16..38.
            encodeAlgCondition(ctx_, mid(attr, CONDITION_COLUMN, static_cast<long long>(p) - 1 - CONDITION_COLUMN));
        } else if (kind == QLatin1String("Y") || kind == QLatin1String("N")) {
            const bool then = kind == QLatin1String("Y");
            // Every step whose exit leads to the box takes its actions.
            std::vector<int> steps;
            // Y boxes are matched through THEN_BOX links and N boxes through ELSE_BOX links, as
            // examineNet stored them.
            for (int s = 0; s <= ALG_LAID_OUT_STEPS; ++s)
                if (st_.ALG_Step_Links(s, then ? ALG_L_THEN_BOX : ALG_L_ELSE_BOX) == number)
                    steps.push_back(s);
            // A box that no step leads to is still encoded, into the row one past those that
            // layOut and linkAndCopy use.
            if (steps.empty())
                steps.push_back(ALG_LAID_OUT_STEPS + 1);
            for (int s : steps) {
                st_.ALG_Step_Num = static_cast<int16_t>(s);
                for (const BitsCall& c : kBitsCalls)
                    ALGORITM_BITS(ctx_, c.itemOffset, c.textColumn, then ? c.firstThen : c.firstElse, c.endOffset,
                                  c.listKind, c.scanStart);
                for (const OperationCall& c : kOperationCalls) {
                    const int bit = then ? c.bitThen : c.bitElse;
                    ALGORITM_OPERATION(ctx_, c.itemOffset, c.textColumn, bit, 255 - bit,
                                       then ? c.firstThen : c.firstElse);
                }
            }
        }
        current_.clear();
    }

    void layOut()
    {
        // Steps are packed back to back. With sizes 10 and 12, step 1 gets offset 0, step 2 offset
        // 10, and step 3 offset 22. Each size depends on the step's flags, which scan has already
        // set.
        int offset = 0;
        for (int s = 1; s <= ALG_LAID_OUT_STEPS; ++s) {
            const int size = algStepFieldCount(m_.catalogue, st_.ALG_Step_Table(s - 1, ALG_F_FLAGS));
            st_.ALG_Step_Layout(s - 1, 0) = static_cast<int16_t>(offset);
            st_.ALG_Step_Layout(s - 1, 1) = static_cast<int16_t>(size);
            offset += size;
        }
    }

    // Step an exit of step s leads to, directly or through its action box; -1: no exit.
    int exitTarget(int s, int stepEntry, int boxEntry, int nextEntry) const
    {
        // A direct step link wins. Otherwise a box link k yields that box's onward link, which is
        // 0 when the box leads nowhere. For example, THEN_STEP 0 and THEN_BOX 3 return
        // ALG_Step_Links(3, THEN_NEXT).
        if (const int t = st_.ALG_Step_Links(s, stepEntry); t != 0)
            return t;
        if (const int k = st_.ALG_Step_Links(s, boxEntry); k != 0)
            return st_.ALG_Step_Links(k, nextEntry);
        return -1;
    }

    void writeSuccessor(int s, int highEntry, int t)
    {
        // Step 0 does not exist: a box that leads nowhere faults here.
        const int offset = st_.ALG_Step_Layout(t - 1, 0);
        if (offset + st_.ALG_Step_Layout(t - 1, 1) > lines_)
            throw Fault(Fault::Kind::Index, "successor beyond the program area");
        const long long p = st_.ALG_Step_Layout(s - 1, 0);
        // The offset is stored high byte first, then low byte: offset 300 gives 1 and 44. Entries
        // outside the area fault in AlgProgramArea::set.
        area_.set(p + highEntry, offset / 256);
        area_.set(p + highEntry + 1, offset & 255);
    }

    void linkAndCopy()
    {
        for (int s = 1; s <= ALG_LAID_OUT_STEPS; ++s) {
            // The flag is reset per step, so Save_parametr_NAME can tell whether an ELSE copy
            // follows a THEN copy of the same step.
            st_.ALG_Then_Done = 0;
            if (const int t = exitTarget(s, ALG_L_THEN_STEP, ALG_L_THEN_BOX, ALG_L_THEN_NEXT); t >= 0) {
                Save_parametr_NAME(st_, m_.catalogue, area_, s, 0);
                writeSuccessor(s, ALG_E_THEN_HIGH, t);
            }
            // When both exits exist the step is copied twice, and the ELSE call continues where
            // the THEN call stopped.
            if (const int t = exitTarget(s, ALG_L_ELSE_STEP, ALG_L_ELSE_BOX, ALG_L_ELSE_NEXT); t >= 0) {
                Save_parametr_NAME(st_, m_.catalogue, area_, s, 1);
                writeSuccessor(s, ALG_E_ELSE_HIGH, t);
            }
        }
    }

    AlgImportModel& m_;
    AlgSteps& st_;
    AlgEncodeContext ctx_;
    AlgProgramArea area_;
    int lines_;
    QString current_;  // the component being compiled, named in the fault message
};

} // namespace

QString algFlowchartFilter()
{
    return QStringLiteral("P-CAD file|*.net");
}

int algImportTarget(RunState& run, const BlockModel& blocks, int Index, bool rightButton)
{
    // Anything outside icons 9..104, or a press that is not a right press, yields 0 and changes
    // nothing.
    if (!rightButton || Index < FIRST_BLOCK_ICON || Index > LAST_BLOCK_ICON)
        return 0;
    const int b = Index - ICON_BLOCK_SHIFT;
    if (!isAlgBlock(blocks, b))
        return 0;
    run.IO_Block_Num = static_cast<uint8_t>(b);
    return b;
}

AlgImportResult importAlgFlowchart(AlgImportModel& m, int target, const QString& path)
{
    if (!isAlgBlock(m.blocks, target))
        return AlgImportResult::Ignored;
    // IO_Block_Num is set before the empty-path test, so a cancelled dialog still selects the
    // block.
    m.run.IO_Block_Num = static_cast<uint8_t>(target);
    if (path.isEmpty())
        return AlgImportResult::Cancelled;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m.reporter.showMessage(fileReadMessage());
        return AlgImportResult::Failed;
    }
    const QByteArray bytes = file.readAll();
    // A read error sets SYS_Start, as importAlgFlowchartData does, and reports the file-name
    // message.
    if (file.error() != QFileDevice::NoError) {
        m.run.SYS_Start = 1;
        m.reporter.showMessage(fileNameMessage());
        return AlgImportResult::Failed;
    }
    return importAlgFlowchartData(m, target, bytes);
}

AlgImportResult importAlgFlowchartData(AlgImportModel& m, int target, const QByteArray& bytes)
{
    if (!isAlgBlock(m.blocks, target))
        return AlgImportResult::Ignored;
    m.run.IO_Block_Num = static_cast<uint8_t>(target);
    // SYS_Start is set before parsing, so it is 1 after any of the failures below as well as after
    // an import.
    m.run.SYS_Start = 1;

    alg::NetItems net;
    try {
        // A fault while reading the netlist is treated as a missing netlist.
        net = alg::readNetItems(decode1251(bytes), ALG_NET_ITEMS_MAX);
    } catch (const Fault&) {
        net.status = alg::NetItems::Status::NoNetlist;
    }
    const int lines = m.catalogue.Type_Texts(ALG);
    const long long base = m.blocks.Block_Text_Base(target);
    // The whole area must fit: base 1000 with 200 lines needs Block_Text's upper bound to be at
    // least 1199.
    const bool areaFits = lines >= 0 && base >= 0 && base + lines - 1 <= decltype(m.blocks.Block_Text)::hi;
    if (net.status != alg::NetItems::Status::Ok || !areaFits) {
        m.reporter.showMessage(fileNameMessage());
        return AlgImportResult::Failed;
    }

    Import import(m, target, lines);
    // The block model is untouched unless run succeeds, and only then does commit follow.
    if (!import.run(net.items))
        return AlgImportResult::Failed;
    import.commit(target);
    return AlgImportResult::Imported;
}

// A negative line count gives an empty area, in which every set faults.
AlgProgramArea::AlgProgramArea(int lines) : entries_(static_cast<std::size_t>(std::max(lines, 0)), QStringLiteral("0"))
{
}

void AlgProgramArea::set(long long entry, long long value)
{
    if (entry < 0 || entry >= static_cast<long long>(entries_.size()))
        throw Fault(Fault::Kind::Index, "step beyond the program area");
    entries_[static_cast<std::size_t>(entry)] = QString::number(value);
}

void Save_parametr_NAME(AlgSteps& steps, const CatalogueTables& cat, AlgProgramArea& area, int cnt_BLOK,
                        int YES_NO)
{
    const int row = cnt_BLOK - 1;
    const long long p = steps.ALG_Step_Layout(row, 0);
    // Head fields A_CODE..COND land at the same offsets from p as in the table row; the flags and
    // the row number follow at their own entries.
    for (int f = ALG_F_A_CODE; f <= ALG_F_COND; ++f)
        area.set(p + f, steps.ALG_Step_Table(row, f));
    const int flags = steps.ALG_Step_Table(row, ALG_F_FLAGS);
    area.set(p + ALG_E_FLAGS, flags);
    area.set(p + ALG_E_STEP, row);
    // With no flag bits there are no action groups to copy.
    if (flags == 0)
        return;

    int firstBit = 0;
    // THEN uses flag bits 0..3 and starts right after the head. ELSE uses bits 4..7: without a
    // prior THEN copy it skips the THEN columns of the table, and after one it keeps position and
    // skip, packing the ELSE groups after the THEN groups.
    if (YES_NO == 0) {
        steps.ALG_Then_Done = 1;
        steps.ALG_Copy_Pos = ALG_STEP_HEAD;
        steps.ALG_Copy_Skip = 0;
    } else {
        firstBit = 4;
        if (steps.ALG_Then_Done == 0) {
            steps.ALG_Copy_Pos = ALG_STEP_HEAD;
            steps.ALG_Copy_Skip = ALG_F_ELSE_OUTPUTS - ALG_F_THEN_OUTPUTS;
        }
    }
    // Present groups are copied packed, and an absent group's length is added to the skip. With
    // lengths 3 and 2 and only the second bit set, the skip becomes 3, so entries H and H+1 take
    // table columns H+2 and H+3, where H is ALG_STEP_HEAD.
    for (int bit = firstBit; bit < firstBit + 4; ++bit) {
        const int len = cat.ALG_Action_Len(bit);
        if (flags & (1 << bit)) {
            for (int j = 0; j < len; ++j) {
                area.set(p + steps.ALG_Copy_Pos, steps.ALG_Step_Table(row, steps.ALG_Copy_Pos + steps.ALG_Copy_Skip - 1));
                ++steps.ALG_Copy_Pos;
            }
        } else {
            steps.ALG_Copy_Skip = static_cast<int16_t>(steps.ALG_Copy_Skip + len);
        }
    }
}

} // namespace tolmar
