/*
 * Tests includeLayerProblems on throwaway trees written into a temporary folder: a four-row table,
 * a tree that obeys it, and variants that plant one bad include, add circles or drop a folder.
 * Each test builds its own Tree, so cases never share files.
 */
#include "include_layers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <utility>

namespace fs = std::filesystem;
using tolmar::tools::includeLayerProblems;
using tolmar::tools::LayerTable;

namespace {

// A small tree: app above {mimic, trends} above platform above model.
const LayerTable kLayers{{"app"}, {"mimic", "trends"}, {"platform"}, {"model"}};

// Each Tree owns its temporary folder, which goes away with the Tree.
struct Tree {
    QTemporaryDir dir;
    fs::path root() const { return fs::path(dir.path().toStdString()); }
    void write(const std::string& file, const std::string& text) const
    {
        const fs::path p = root() / file;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::vector<std::string> problems() const { return includeLayerProblems(root(), kLayers); }
};

// Every folder of the table with a header that includes downward only.
void writeGoodTree(const Tree& t)
{
    t.write("model/cells.h", "#pragma once\n");
    t.write("model/gen/names.h", "#include \"model/cells.h\"\n");
    // Mixes a name beside the file, an angle-bracket include that is ignored, and a relative
    // sub-folder name.
    t.write("model/cells.cpp", "#include \"cells.h\"\n#include <vector>\n#include \"gen/names.h\"\n");
    // surface.moc exists nowhere, so it is passed over as a generated file.
    t.write("platform/surface.h", "#include \"model/cells.h\"\n#include \"surface.moc\"\n");
    // Spaces around # and include must still match.
    t.write("mimic/screen.h", "  #  include \"platform/surface.h\"\n");
    // ../screen.h resolves from mimic/ui to mimic/screen.h, the same folder, so it passes.
    t.write("mimic/ui/view.cpp", "#include \"../screen.h\"\n#include \"model/gen/names.h\"\n");
    t.write("trends/chart.h", "#include \"platform/surface.h\"\n");
    t.write("app/main.cpp", "#include \"mimic/screen.h\"\n#include \"trends/chart.h\"\n");
}

} // namespace

TEST(IncludeLayers, TreeIncludingDownwardPasses)
{
    Tree t;
    writeGoodTree(t);
    EXPECT_EQ(t.problems(), std::vector<std::string>{});
}

// One planted include on top of the good tree, and the problem it must raise.
TEST(IncludeLayers, PlantedIncludeIsFound)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        // upward, one row and several rows
        {"platform/surface.cpp", "mimic/screen.h"},
        {"model/cells.cpp", "app/main.cpp"},
        // upward through a relative name
        {"model/gen/more.h", "../../platform/surface.h"},
        // a peer of the same row
        {"trends/chart.cpp", "mimic/screen.h"},
        // from a sub-folder
        {"mimic/ui/view.h", "app/main.cpp"},
    };
    for (const auto& [file, include] : cases) {
        SCOPED_TRACE(file + " -> " + include);
        Tree t;
        writeGoodTree(t);
        t.write(file, "// planted\n\n#include \"" + include + "\"\n");
        const auto problems = t.problems();
        // Exactly one problem: the planted edge breaks a layer but closes no circle.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].rfind(file + ":3: includes ", 0), 0u) << problems[0];
    }
}

TEST(IncludeLayers, IncludeCirclesAreFound)
{
    Tree t;
    writeGoodTree(t);
    // b.h is named beside the file and c.h from root; both resolve to the same graph names. All
    // three files lie in mimic, so only the circle is reported.
    t.write("mimic/a.h", "#include \"b.h\"\n");
    t.write("mimic/b.h", "#include \"mimic/c.h\"\n");
    t.write("mimic/c.h", "#include \"a.h\"\n");
    // A file that includes itself is a one-file circle.
    t.write("model/self.h", "#include \"self.h\"\n");
    EXPECT_EQ(t.problems(), (std::vector<std::string>{
                                "include circle: mimic/a.h -> mimic/b.h -> mimic/c.h -> mimic/a.h",
                                "include circle: model/self.h -> model/self.h",
                            }));
}

TEST(IncludeLayers, MissingFolderOfTheTableIsAProblem)
{
    Tree t;
    writeGoodTree(t);
    // Only the missing folder is reported: app/main.cpp's include of trends/chart.h now resolves
    // to nothing and is dropped.
    fs::remove_all(t.root() / "trends");
    EXPECT_EQ(t.problems(), std::vector<std::string>{"trends: no such folder"});
}
