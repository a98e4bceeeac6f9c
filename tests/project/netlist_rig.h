/*
 * Test rig for the netlist compiler. NetlistText accumulates component and net blocks as text
 * lines and wraps them in a header, a blank line, the "(netlist" line and a closing bracket.
 * CompilerRig::compile encodes lines from NetlistText or fixtureLines, collects the items into its
 * NetlistItems and runs NETLIST_COMPILE over its own model, catalogue, state and project tables.
 * It keeps the item count, the outcome and the reported messages for the test to inspect.
 */
#pragma once
// Builds scheme netlists in the writer's layout and compiles them through the item
// collection, as opening a project does.
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/netlist_items.h"
#include "model/project_tables.h"
#include "platform/reporter.h"
#include "platform/text_file.h"
#include "project/netlist_collect.h"
#include "project/netlist_compiler.h"

#include <QFile>
#include <QStringList>
#include <initializer_list>
#include <memory>

namespace tolmar::testing {

// Netlist text in the P-CAD ASCII layout. Nodes are written "U05.12" (reference.pin).
class NetlistText {
public:
    NetlistText& comp(const QString& ref, const QString& symbol, std::initializer_list<QString> attrs = {})
    {
        return compList(ref, symbol, QStringList(attrs));
    }
    NetlistText& compList(const QString& ref, const QString& symbol, const QStringList& attrs)
    {
        // Attribute names are numbered from zero in order, so {"x", "y"} gives A0 "x" and A1 "y";
        // compRef repeats the instance reference.
        body_ << QStringLiteral("  (compInst \"%1\"").arg(ref) << QStringLiteral("    (compRef \"%1\")").arg(ref)
              << QStringLiteral("    (originalName \"%1\")").arg(symbol);
        for (int k = 0; k < attrs.size(); ++k)
            body_ << QStringLiteral("    (attr \"A%1\" \"%2\")").arg(k).arg(attrs.at(k));
        body_ << QStringLiteral("  )");
        return *this;
    }
    // A component line as it is, for attributes with names of one's own.
    NetlistText& line(const QString& text)
    {
        body_ << text;
        return *this;
    }
    NetlistText& net(const QStringList& nodes)
    {
        // Nets are named N1, N2 and so on in call order through the pre-incremented counter. Each
        // node must contain a dot because part.at(1) is read, so "U05.12" becomes (node "U05"
        // "12").
        body_ << QStringLiteral("  (net \"N%1\"").arg(++nets_);
        for (const QString& n : nodes) {
            const QStringList part = n.split(u'.');
            body_ << QStringLiteral("    (node \"%1\" \"%2\")").arg(part.at(0), part.at(1));
        }
        body_ << QStringLiteral("  )");
        return *this;
    }
    QStringList lines() const
    {
        QStringList all{QStringLiteral("ACCEL_ASCII \"t.net\""), QString(), QStringLiteral("(netlist \"t\"")};
        all << body_ << QStringLiteral(")");
        return all;
    }

private:
    QStringList body_;
    int nets_ = 0;
};

// Windows-1251 bytes with CR LF line ends.
inline QByteArray netlistBytes(const QStringList& lines) { return encode1251(lines.join(QStringLiteral("\r\n")) + "\r\n"); }

// Lines of a fixture file, optionally with more lines before its closing bracket.
inline QStringList fixtureLines(const QString& name, const QStringList& extra = {})
{
    QFile f(QStringLiteral(TOLMAR_FIXTURES "/netlist/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Splitting text that ends in CR LF leaves an empty last element. The loop below removes it so
    // that extra lines land before the closing bracket, not after it.
    QStringList lines = decode1251(f.readAll()).split(QStringLiteral("\r\n"));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString& e : extra)
        lines.insert(lines.size() - 1, e);
    return lines;
}

struct CompilerRig {
    std::unique_ptr<BlockModel> model = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    std::unique_ptr<NetlistItems> items = std::make_unique<NetlistItems>();
    std::unique_ptr<NetlistCompilerState> state = std::make_unique<NetlistCompilerState>();
    std::unique_ptr<ProjectTables> project = projectAtStartUp();
    RecordingReporter messages;
    int count = 0;
    CompileOutcome outcome = CompileOutcome::Compiled;

    // The ALG parameter lines hold "0" from start-up.
    static std::unique_ptr<ProjectTables> projectAtStartUp()
    {
        auto p = std::make_unique<ProjectTables>();
        for (int k = 1; k <= 129; ++k)
            p->ALG_PRT_Par(0, k) = QStringLiteral("0");
        return p;
    }

    void compile(const QStringList& lines, AttributeStep step = compileBlockAttributes)
    {
        TextLineReader reader;
        reader.setData(netlistBytes(lines));
        // Messages are cleared before each run so texts() holds only the latest compile's reports.
        // The item count from collection is kept in count and handed to NETLIST_COMPILE.
        messages.messages.clear();
        count = collectNetlistItems(reader, *items);
        outcome = NETLIST_COMPILE(count, *model, *cat, *items, *state, *project, messages, step);
    }
    void compile(const NetlistText& n, AttributeStep step = compileBlockAttributes) { compile(n.lines(), step); }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : messages.messages)
            out << m.text;
        return out;
    }
};

} // namespace tolmar::testing
