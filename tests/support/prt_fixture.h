#pragma once
#include "link/link_settings.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"
#include "model/netlist_items.h"
#include "model/project_tables.h"
#include "model/run_state.h"
#include "model/screen_tables.h"
#include "model/trend_tables.h"
#include "project/netlist_compiler.h"
#include "project/project_model.h"
#include "project/prt_format.h"
#include "project/prt_layout.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <memory>

namespace tolmar {

// Writes project files for tests (Windows-1251, CR LF), every section at the line count
// the reader expects. Sections and records a test does not give are filled with "0".
struct PrtFixture {
    int prtClass = 0;            // 0, 1, 3, 5 or 6
    int screens = 8;             // 8 or 16
    QString formatLine;          // empty: "2", "1", "3", "5" or "6" by class, ";16" added for 16 screens
    QString projectName = QStringLiteral("Test");
    QString numCom = QStringLiteral("1");
    QString tcpHost = QStringLiteral("127.0.0.1");
    QString tcpPort = QStringLiteral("502");
    QString numNet = QStringLiteral("1");
    QString schemaLine = QStringLiteral("\\scheme.net");

    // Lines of sections 2 to 13 in place of the filler (a test gives them whole).
    std::map<PrtSection, QStringList> sections;
    // Block list: type of blocks 1..99.
    std::array<int, 100> blockTypes{};
    // Lines k = 0.. of a block's parameter record (after its ignored line).
    std::map<int, QStringList> parameterLines;
    // The report record of the first REP block: rounding line, then 17 names.
    QString reportRound = QStringLiteral("0");
    QStringList reportNames;
    // Text lines k = 1.. of a block's text record (after its ignored line).
    std::map<int, QStringList> textLines;

    QString headerLine1() const;
    // The class entries the layout follows.
    FormatState format() const;
    // Line number (1-based) of the first line of the block list.
    long long blockListLine() const;
    QStringList lines(const Catalogue& cat) const;
    bool write(const QString& path, const Catalogue& cat, QString* error = nullptr) const;
};

// Writes lines as a Windows-1251, CR LF file.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// A scheme netlist "scheme.net" that compiles quietly: U01 without a part name, U03 a SUM8.
QStringList sumSchemeNetlist();

// The shared tables with their start-up values, for loading projects without windows.
struct StartedTables {
    StartedTables();

    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
    std::unique_ptr<RunState> run = std::make_unique<RunState>();
    std::unique_ptr<ProjectTables> project = std::make_unique<ProjectTables>();
    std::unique_ptr<NetlistItems> netlist = std::make_unique<NetlistItems>();
    std::unique_ptr<LinkSettings> link = std::make_unique<LinkSettings>();
    std::unique_ptr<TrendTables> trends = std::make_unique<TrendTables>();
    std::unique_ptr<ScreenTables> screens = std::make_unique<ScreenTables>();
    std::unique_ptr<DesignerTables> designer = std::make_unique<DesignerTables>();
    std::unique_ptr<NetlistCompilerState> compiler = std::make_unique<NetlistCompilerState>();

    ProjectModel model()
    {
        return ProjectModel{*blocks, *catalogue, *run, *project, *netlist, *link, *trends, *screens, *designer, *compiler};
    }
};

} // namespace tolmar
