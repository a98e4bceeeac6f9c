/*
 * Loads project files built by PrtFixture into freshly started tables and checks three things:
 * where the equipment section's records land, what a class 1 file, which has no equipment, clears
 * and keeps, and that a bad line fails at its line number and leaves the tables as they were. Each
 * fixture test runs with a temporary directory as the current directory, which holds scheme.net;
 * TearDown restores the previous directory. load writes the fixture and runs the full loadProject.
 * stagedBlockType only parses into a StagedProject. loadLines loads raw lines, so a single line
 * can be replaced.
 */
#include "project/project_load.h"
#include "platform/reporter.h"
#include "project/prt_screen_sections.h"
#include "tests/support/prt_fixture.h"
#include "tests/support/prt_records.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

const QStringList kEquipmentNetlist = {
    QStringLiteral("(netlist \"scheme\""),
    QStringLiteral("  (compInst \"U01\""),
    QStringLiteral(")"),
};

// Returns count consecutive numbers as text starting at from, e.g. numbers(0, 16) gives "0" to
// "15"; a count of 0 or less gives an empty list.
QStringList numbers(int from, int count)
{
    QStringList out;
    for (int k = 0; k < count; ++k)
        out << QString::number(from + k);
    return out;
}

class EquipmentRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ASSERT_TRUE(writeLines(dir.filePath("scheme.net"), kEquipmentNetlist));
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    bool load(const PrtFixture& f, QString* message = nullptr)
    {
        const QString path = dir.filePath("p.prt");
        // The file is written with the started tables' catalogue, and loadProject fills the tables
        // behind tables.model(), which the tests then read through t().
        EXPECT_TRUE(f.write(path, *tables.catalogue));
        ProjectModel m = tables.model();
        RecordingReporter reporter;
        return loadProject(path, m, reporter, message);
    }
    // The block list as read (the compiler rewrites Block_Type from the netlist).
    int stagedBlockType(const PrtFixture& f, int block)
    {
        const QString path = dir.filePath("staged.prt");
        EXPECT_TRUE(f.write(path, *tables.catalogue));
        auto staged = std::make_unique<StagedProject>();
        QString message;
        // Parsing into a StagedProject stops short of loadProject, so blocks.types holds the types
        // as they stand in the file.
        EXPECT_TRUE(parseProject(path, tables.model(), *staged, &message)) << message.toStdString();
        return staged->blocks.types[block];
    }
    bool loadLines(const QStringList& lines, QString* message)
    {
        const QString path = dir.filePath("p.prt");
        // Unlike load, the lines go to disk exactly as given, so a test can corrupt one line of an
        // otherwise good file.
        EXPECT_TRUE(writeLines(path, lines));
        ProjectModel m = tables.model();
        RecordingReporter reporter;
        return loadProject(path, m, reporter, message);
    }
    ScreenTables& t() { return *tables.screens; }

    QTemporaryDir dir;
    QString previousDir;
    StartedTables tables;
};

} // namespace

TEST_F(EquipmentRecordsTest, EquipmentRecordsAndTheSettingsOfScreenZero)
{
    // Every Vent_State over screens 0 to 16 and items 0 to 32 starts at 3, so the final loop
    // proves the load sets all of them to 0, including rows above the 8 screens.
    for (int s = 0; s <= 16; ++s)
        for (int j = 0; j <= 32; ++j)
            t().Vent_State(s, j) = 3;
    t().Vent_Exist(9, 4) = 1; // a row above N stays

    PrtFixture f;
    SectionLines eq(PrtSection::Equipment, 0, 8, kEquipmentLines);
    eq.set(equipmentRecord(0, 0), 10, numbers(0, 16));
    QStringList captions;
    for (char c = 'A'; c <= 'P'; ++c)
        captions << QString(QChar::fromLatin1(c));
    eq.set(equipmentRecord(0, 1), 10, captions);
    // Mask words read leniently: "&H10000" is hexadecimal 65536, and " 7 " loses its blanks.
    eq.set(equipmentRecord(0, 2), 10, {"16", "&H10000", " 7 "});
    eq.set(equipmentRecord(0, 3), 10, "x");  // read, not used
    // "abc" reads as 0 for Vent_Mask(1, 1), the lenient value for a line with no number.
    eq.set(equipmentRecord(0, 4), 10, {"1", "abc"});
    // Seven values fill Varning_Screen through Varning_Out in order; the eighth line, "junk", does
    // not fail the load.
    eq.set(equipmentRecord(0, 5), 10, {"2", "100", "20", "255", "65535", "7", "1", "junk"});
    eq.set(equipmentRecord(1, 5), 10, "99999");   // settings lines of other records are ignored
    eq.set(equipmentRecord(0, 5), 1, {"x", "1", "100", "50", "60", "60", "11", "3", "4"});
    // Last item of the last screen: X of -5 shows that values are signed, and 255 is the top of
    // Block's Byte range.
    eq.set(equipmentRecord(8, 32), 2, {"1", "-5", "7", "1", "2", "30", "255", "0"});
    f.sections[PrtSection::Equipment] = eq.lines;

    QString message;
    ASSERT_TRUE(load(f, &message)) << message.toStdString();

    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(t().Num_Net_Screen(k), k);
    }
    EXPECT_EQ(t().Vent_Mask(0, 0), 16);
    EXPECT_EQ(t().Vent_Mask(1, 0), 0x10000);
    EXPECT_EQ(t().Vent_Mask(2, 0), 7);
    EXPECT_EQ(t().Vent_Mask(0, 1), 1);
    EXPECT_EQ(t().Vent_Mask(1, 1), 0);
    EXPECT_EQ(t().Varning_Screen, 2);
    EXPECT_EQ(t().Varning_X, 100);
    EXPECT_EQ(t().Varning_Y, 20);
    EXPECT_EQ(t().Varning_ForeColor, 255);
    EXPECT_EQ(t().Varning_BackColor, 65535);
    EXPECT_EQ(t().Varning_Block, 7);
    EXPECT_EQ(t().Varning_Out, 1);

    EXPECT_EQ(t().Vent_Exist(0, 5), 1);
    EXPECT_EQ(t().Vent_X(0, 5), 100);
    EXPECT_EQ(t().Vent_Y(0, 5), 50);
    EXPECT_EQ(t().Vent_W(0, 5), 60);
    EXPECT_EQ(t().Vent_Kind(0, 5), 11);
    EXPECT_EQ(t().Vent_Block(0, 5), 3);
    EXPECT_EQ(t().Vent_Out(0, 5), 4);
    EXPECT_EQ(t().Vent_X(8, 32), -5);
    EXPECT_EQ(t().Vent_Kind(8, 32), 30); // stored, though no such kind
    EXPECT_EQ(t().Vent_Block(8, 32), 255);
    EXPECT_EQ(t().Vent_Exist(9, 4), 1);
    for (int s = 0; s <= 16; ++s)
        for (int j = 0; j <= 32; ++j)
            ASSERT_EQ(t().Vent_State(s, j), 0) << s << "," << j;
}

TEST_F(EquipmentRecordsTest, ClassOneHasNoEquipmentAndKeepsTheSettings)
{
    // Presets a row on a screen in range, a row on screen 9, and some settings, to show what a
    // class 1 load clears and what it keeps.
    t().Vent_Exist(3, 7) = 1;
    t().Vent_X(3, 7) = 11;
    t().Vent_Y(3, 7) = 12;
    t().Vent_W(3, 7) = 13;
    t().Vent_Exist(9, 7) = 1;
    t().Num_Net_Screen(4) = 6;
    t().Vent_Mask(2, 1) = 5;
    t().Varning_Screen = 3;

    PrtFixture f;
    f.prtClass = 1;
    SectionLines labels(PrtSection::TextLabels, 1, 8, kTextLabelLines);
    labels.set(textLabelRecord(0, 0), 1, {"ignored", "1", "12", "34", "255", "Котел", "Arial", "1", "0", "12"});
    f.sections[PrtSection::TextLabels] = labels.lines;
    f.blockTypes[2] = SUM;

    QString message;
    ASSERT_TRUE(load(f, &message)) << message.toStdString();
    EXPECT_EQ(t().Text_Label_Exist(0, 0), 1);
    EXPECT_EQ(t().Text_Label_X(0, 0), 12);
    EXPECT_EQ(t().Text_Label_Caption(0, 0), QStringLiteral("Котел"));
    EXPECT_EQ(t().Text_Label_FontSize(0, 0), 12);
    EXPECT_EQ(stagedBlockType(f, 2), SUM);

    // Exist, X and Y of item (3, 7) are cleared, while W, the screen-9 row, Num_Net_Screen,
    // Vent_Mask and Varning_Screen keep their preset values.
    EXPECT_EQ(t().Vent_Exist(3, 7), 0);
    EXPECT_EQ(t().Vent_X(3, 7), 0);
    EXPECT_EQ(t().Vent_Y(3, 7), 0);
    EXPECT_EQ(t().Vent_W(3, 7), 13);
    EXPECT_EQ(t().Vent_Exist(9, 7), 1);
    EXPECT_EQ(t().Num_Net_Screen(4), 6);
    EXPECT_EQ(t().Vent_Mask(2, 1), 5);
    EXPECT_EQ(t().Varning_Screen, 3);
}

// The last record of every section carries values, and the block list still reads right.
TEST_F(EquipmentRecordsTest, SectionsSevenToTwelveAlign)
{
    // Both classes, with and without equipment, must put the last record of each later section and
    // the block list on the right lines.
    for (const int prtClass : {0, 1}) {
        SCOPED_TRACE(prtClass);
        PrtFixture f;
        f.prtClass = prtClass;
        SectionLines labels(PrtSection::TextLabels, prtClass, 8, kTextLabelLines);
        labels.set(textLabelRecord(8, 64), 2, {"1", "5", "6", "16711680", "Last", "Courier New", "0", "-1", "8"});
        SectionLines colours(PrtSection::BackColours, prtClass, 8, kBackColourLines);
        colours.set(7, 2, "65280");
        SectionLines trends(PrtSection::TrendPictures, prtClass, 8, kTrendPictureLines);
        trends.set(8, 2, {"1", "10", "20", "300", "200", "255"});
        SectionLines clocks(PrtSection::Clocks, prtClass, 8, kClockLines);
        clocks.set(1, 2, {"1", "10", "20"});
        clocks.set(0, 2, {"1", "5", "5"}); // record 0 belongs to no screen: stored
        SectionLines controls(PrtSection::OperatorControls, prtClass, 8, kControlLines);
        controls.set(controlRecord(8, 32), 2, {"1", "100", "100", "40", "3", "text", "40", "40", "22"});
        SectionLines menus(PrtSection::MenuButtons, prtClass, 8, kMenuLines);
        menus.set(menuRecord(8, 8), 2, {"1", "200", "100", "Котел", "16"});
        f.sections[PrtSection::TextLabels] = labels.lines;
        f.sections[PrtSection::BackColours] = colours.lines;
        f.sections[PrtSection::TrendPictures] = trends.lines;
        f.sections[PrtSection::Clocks] = clocks.lines;
        f.sections[PrtSection::OperatorControls] = controls.lines;
        f.sections[PrtSection::MenuButtons] = menus.lines;
        f.blockTypes[1] = ABS;
        f.blockTypes[99] = JUR;
        // The block list line is pinned for each class, so any change in a section's line count
        // fails here before the load.
        EXPECT_EQ(f.blockListLine(), prtClass == 0 ? 35595 : 28170);

        QString message;
        ASSERT_TRUE(load(f, &message)) << message.toStdString();
        EXPECT_EQ(t().Text_Label_Exist(8, 64), 1);
        EXPECT_EQ(t().Text_Label_ForeColor(8, 64), 16711680);
        EXPECT_EQ(t().Text_Label_FontName(8, 64), QStringLiteral("Courier New"));
        EXPECT_EQ(t().Text_Label_Italic(8, 64), -1);
        EXPECT_EQ(t().Grafik_Image_Exist(8), 1);
        EXPECT_EQ(t().Grafik_Image_W(8), 300);
        EXPECT_EQ(t().Grafik_Image_H(8), 200);
        EXPECT_EQ(t().Clock_Exist(1), 1);
        EXPECT_EQ(t().Clock_X(1), 10);
        EXPECT_EQ(t().Clock_Y(1), 20);
        EXPECT_EQ(t().Clock_Exist(0), 1);
        EXPECT_EQ(t().Control_Exist(8, 32), 1);
        EXPECT_EQ(t().Control_Block(8, 32), 40);
        EXPECT_EQ(t().Control_Out(8, 32), 3);
        EXPECT_EQ(t().Control_W(8, 32), 40);
        EXPECT_EQ(t().Control_Kind(8, 32), 22);
        EXPECT_EQ(t().Menu_Exist(8, 8), 1);
        EXPECT_EQ(t().Menu_X(8, 8), 200);
        EXPECT_EQ(t().Menu_Caption(8, 8), QStringLiteral("Котел"));
        EXPECT_EQ(t().Menu_Target(8, 8), 16);
        EXPECT_EQ(stagedBlockType(f, 1), ABS);
        EXPECT_EQ(stagedBlockType(f, 99), JUR);
    }
}

TEST_F(EquipmentRecordsTest, ABadLineFailsAtItsLineAndChangesNothing)
{
    t().Menu_Exist(0, 3) = 1;
    t().Num_Net_Screen(2) = 9;
    PrtFixture f;
    // eqStart is the line before the equipment section: the sum of the fixed lengths of the five
    // sections ahead of it. So eqStart + n is line n of its first record.
    const long long eqStart = fixedSectionLines(PrtSection::Header, 0, 8) + fixedSectionLines(PrtSection::PictureNames, 0, 8)
                              + fixedSectionLines(PrtSection::ScreenFlags, 0, 8) + fixedSectionLines(PrtSection::Grid, 0, 8)
                              + fixedSectionLines(PrtSection::ElementsI, 0, 8);
    const long long labelsStart = eqStart + fixedSectionLines(PrtSection::Equipment, 0, 8);
    // Counting back from the block list over the menu section and one more line gives the line
    // before the menu section.
    const long long menusStart = f.blockListLine() - 1 - fixedSectionLines(PrtSection::MenuButtons, 0, 8);
    struct Case {
        const char* what;
        long long line; // 1-based
        const char* text;
    };
    const Case cases[] = {
        {"Vent_Exist not a number", eqStart + 2, "x"},
        {"Vent_X empty", eqStart + 3, ""},
        {"Vent_Kind beyond Long", eqStart + 7, "3000000000"},
        {"Vent_Block beyond Byte", eqStart + 8, "256"},
        {"Num_Net_Screen beyond Integer", eqStart + 10, "40000"},
        {"Varning_ForeColor beyond Long", eqStart + 5 * 25 + 13, "1e10"},
        {"text label bold with text after it", labelsStart + 8, "1x"},
        {"text label font size beyond Byte", labelsStart + 10, "300"},
        {"menu target negative", menusStart + 6, "-1"},
    };
    const QStringList good = f.lines(*tables.catalogue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList lines = good;
        lines[c.line - 1] = QString::fromLatin1(c.text);
        QString message;
        EXPECT_FALSE(loadLines(lines, &message));
        // The message must name the 1-based line; the preset Menu_Exist and Num_Net_Screen show
        // that nothing read before the failure reached the tables.
        EXPECT_TRUE(message.contains(QStringLiteral("рядок %1:").arg(c.line))) << message.toStdString();
        EXPECT_EQ(t().Menu_Exist(0, 3), 1);
        EXPECT_EQ(t().Num_Net_Screen(2), 9);
    }

    // A file that ends inside the menu buttons.
    QStringList shortFile = good.mid(0, static_cast<qsizetype>(menusStart + 10));
    QString message;
    // Cut at menusStart + 10, the file ends inside the menu buttons; the load fails and the preset
    // menu item remains.
    EXPECT_FALSE(loadLines(shortFile, &message));
    EXPECT_EQ(t().Menu_Exist(0, 3), 1);
}

// Items 1 to 16 are bits 0 to 15 of word0, and items 17 to 32 are bits 0 to 15 of word1. For
// example, word0 = 16 sets bit 4, so item 5 is set and item 4 is not. Items 0 and 33 have no bit
// even when every bit is set.
TEST(VentMaskBit, ItemsOneToSixteenInWordZeroTheRestInWordOne)
{
    struct Case {
        int32_t word0, word1;
        int item;
        bool set;
    };
    const Case cases[] = {
        {-1, -1, 0, false},          // item 0 has no bit
        {1, 0, 1, true},
        {16, 0, 5, true},
        {16, 0, 4, false},
        {0x8000, 0, 16, true},
        {0x10000, 0, 17, false},     // bits above 15 are not used
        {0, 1, 17, true},
        {0, 0x8000, 32, true},
        {0, 0x10000, 32, false},
        {-1, 0, 33, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ventMaskBit(c.word0, c.word1, c.item), c.set) << c.word0 << " " << c.word1 << " item " << c.item;
}
