/*
 * Loads project files whose screen sections come from PrtFixture and ElementSectionLines, and
 * checks several things: element records land in the screen tables by screen, item and kind;
 * picture names, flags and grid read under their rules; a 16-screen class 6 file stays aligned
 * through to the parameter records after the screens; and a value that does not convert fails at
 * its line. The last test calls the layout helpers directly: value label placeholders, captions
 * from picture names, and the boxes and symbols derived from signal positions and sizes.
 */
#include "project/project_load.h"
#include "platform/reporter.h"
#include "project/prt_reading.h"
#include "project/prt_screen_sections.h"
#include "tests/support/element_section_lines.h"
#include "tests/support/prt_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

using E = ElementSectionLines;

// Runs each test with a temporary current directory holding an almost empty netlist; load writes
// the fixture to p.prt and runs loadProject into the started tables.
class ScreenSections : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ASSERT_TRUE(writeLines(dir.filePath("scheme.net"), {QStringLiteral("(netlist \"s\""), QStringLiteral(")")}));
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    bool load(const PrtFixture& f, QString* message = nullptr)
    {
        const QString path = dir.filePath(QStringLiteral("p.prt"));
        EXPECT_TRUE(f.write(path, *tables.catalogue));
        ProjectModel m = tables.model();
        RecordingReporter reporter;
        return loadProject(path, m, reporter, message);
    }

    QTemporaryDir dir;
    QString previousDir;
    StartedTables tables;
};

} // namespace

TEST_F(ScreenSections, RecordsLandInTheirTablesByScreenAndItem)
{
    PrtFixture f;
    E section(8);
    // Values follow field order from Exist. The TextSignal's "&HFF" reads as 255, and the Shape's
    // -2147483648 is the bottom of the Long range.
    section.set(0, 7, E::Value, {"1", "-5", "20", "255", "16777215", "1", "18", "2", "3", "133"})
        .set(1, 0, E::Signal, {"1", "10", "600", "222", "94", "65280", "255", "1", "9", "4", "6"})
        .set(8, 32, E::TextSignal, {"1", "30", "3172", "12", "&HFF", "65535", "Стоп", " Пуск ", "0", "0", "5", "129"})
        .set(2, 5, E::Level, {"0", "1", "2", "-3", "40", "100000", "255", "16711680", "3", "7", "8"})
        .set(3, 32, E::Go, {"2", "200", "100", "150", "-2"})
        .set(4, 1, E::Shape, {"1", "5", "6", "70", "80", "-2147483648", "4", "3"});
    f.sections[PrtSection::ElementsI] = section.lines();
    QString message;
    ASSERT_TRUE(load(f, &message)) << message.toStdString();

    const ScreenTables& t = *tables.screens;
    EXPECT_EQ(t.Parametr_Exist(0, 7), 1);
    EXPECT_EQ(t.Parametr_X(0, 7), -5);
    EXPECT_EQ(t.Parametr_Y(0, 7), 20);
    EXPECT_EQ(t.Parametr_ForeColor(0, 7), 255);
    EXPECT_EQ(t.Parametr_BackColor(0, 7), 16777215);
    EXPECT_EQ(t.Parametr_Border(0, 7), 1);
    EXPECT_EQ(t.Parametr_FontSize(0, 7), 18);
    EXPECT_EQ(t.Parametr_Digits(0, 7), 2);
    EXPECT_EQ(t.Parametr_Block(0, 7), 3);
    EXPECT_EQ(t.Parametr_Out(0, 7), 133);

    EXPECT_EQ(t.Signal_Exist(1, 0), 1);
    EXPECT_EQ(t.Signal_Y(1, 0), 600);
    EXPECT_EQ(t.Signal_W(1, 0), 222);
    EXPECT_EQ(t.Signal_H(1, 0), 94);
    EXPECT_EQ(t.Signal_Color_OFF(1, 0), 65280);
    EXPECT_EQ(t.Signal_Color_ON(1, 0), 255);
    EXPECT_EQ(t.Signal_Border(1, 0), 1);
    EXPECT_EQ(t.Signal_Block(1, 0), 4); // the line before it is not used
    EXPECT_EQ(t.Signal_Out(1, 0), 6);
    EXPECT_EQ(t.Signal_Exist(0, 32), 0); // the neighbouring item of the previous screen

    EXPECT_EQ(t.Text_Signal_Y(8, 32), 3172);
    EXPECT_EQ(t.Text_Signal_FontSize(8, 32), 12);
    EXPECT_EQ(t.Text_Signal_ForeColor(8, 32), 255);
    EXPECT_EQ(t.Text_Signal_OFF(8, 32), "Стоп");
    EXPECT_EQ(t.Text_Signal_ON(8, 32), " Пуск ");
    EXPECT_EQ(t.Text_Signal_Block(8, 32), 5);
    EXPECT_EQ(t.Text_Signal_Out(8, 32), 129);

    // A record of an element that does not exist is stored all the same.
    EXPECT_EQ(t.Level_Exist(2, 5), 0);
    EXPECT_EQ(t.Level_W(2, 5), -3);
    EXPECT_EQ(t.Level_Scale(2, 5), 100000);
    EXPECT_EQ(t.Level_Color_B(2, 5), 16711680);
    EXPECT_EQ(t.Level_Mode(2, 5), 3);
    EXPECT_EQ(t.Level_Out(2, 5), 8);

    // Exist is stored as read, so 2 stays 2 rather than becoming a flag.
    EXPECT_EQ(t.Go_Exist(3, 32), 2);
    EXPECT_EQ(t.Go_Target(3, 32), 150);
    EXPECT_EQ(t.Go_SP(3, 32), -2);

    EXPECT_EQ(t.Contora_BorderColor(4, 1), INT32_MIN);
    EXPECT_EQ(t.Contora_Shape(4, 1), 4);
    EXPECT_EQ(t.Contora_BorderWidth(4, 1), 3);
}

TEST_F(ScreenSections, PictureNamesFlagsAndGrid)
{
    PrtFixture f;
    QStringList names;
    for (int i = 0; i < 16; ++i)
        names << QStringLiteral("\\p%1.bmp").arg(i);
    f.sections[PrtSection::PictureNames] = names;
    f.sections[PrtSection::ScreenFlags] = {"1", " 2 5", "&HFF", "abc", "0", "0", "0", "0", "7"};
    // The grid's first line "x" is never converted. The next three lines give Setka_Step(0),
    // Setka_Step(1) and Setka_Step2, and the fifth is not checked.
    f.sections[PrtSection::Grid] = {"x", " 5 ", "7", "3", "9"};
    QString message;
    ASSERT_TRUE(load(f, &message)) << message.toStdString();

    const ScreenTables& t = *tables.screens;
    EXPECT_EQ(t.Screens_Max, 8);
    EXPECT_EQ(t.Screen_Picture_Name(0), "\\p0.bmp");
    EXPECT_EQ(t.Screen_Picture_Name(15), "\\p15.bmp"); // read, not used
    // Lenient flags: blanks skipped, "&H" read as hexadecimal, no number gives 0.
    EXPECT_EQ(t.Screen_Used(0), 1);
    EXPECT_EQ(t.Screen_Used(1), 25);
    EXPECT_EQ(t.Screen_Used(2), 255);
    EXPECT_EQ(t.Screen_Used(3), 0);
    EXPECT_EQ(t.Screen_Used(8), 7);
    EXPECT_EQ(tables.designer->Setka_Step(0), 5);
    EXPECT_EQ(tables.designer->Setka_Step(1), 7);
    EXPECT_EQ(tables.designer->Setka_Step2, 3);
}

TEST_F(ScreenSections, ScreenSixteenIsReadAndStored)
{
    PrtFixture f;
    // Class 6 with 16 screens lengthens every per-screen section; the value at (16, 32) and the
    // ALG text after the screens show the reading stays in step to the end.
    f.prtClass = 6;
    f.screens = 16;
    f.blockTypes[2] = ALG; // its parameter record after the screens reads in step
    f.parameterLines[2] = QStringList{"0", "after the screens"};
    E section(16);
    section.set(16, 32, E::Value, {"1", "30", "40"});
    f.sections[PrtSection::ElementsI] = section.lines();
    QString message;
    ASSERT_TRUE(load(f, &message)) << message.toStdString();
    EXPECT_EQ(tables.screens->Parametr_Exist(16, 32), 1);
    EXPECT_EQ(tables.screens->Parametr_Y(16, 32), 40);
    EXPECT_EQ(tables.project->ALG_PRT_Par(0, 1), "after the screens");
}

TEST_F(ScreenSections, LinesThatDoNotConvertFailAtTheirLine)
{
    // Section 5 starts after the header (7), 16 names, 9 flags and the grid (5).
    const long long elements = 7 + 16 + 9 + 5 + 1;
    struct Case {
        const char* what;
        PrtSection section;
        QStringList lines;
        long long failLine; // 0: loads
    };
    // The offsets treat each item as 63 lines, with Value at 0, Signal at 11, TextSignal at 23,
    // Level at 36, Go at 48 and Shape at 54, followed by the field's own 1-based line. For
    // example, Go of item 2 is at 2 * 63 + 48 + 2. A Signal's symbol code fails at its H line: W 0
    // and H 4160 give 0 + 4 * 65 = 260.
    const Case cases[] = {
        {"grid value with a letter", PrtSection::Grid, {"x", "5x"}, 7 + 16 + 9 + 2},
        {"empty grid value", PrtSection::Grid, {"x", "5", ""}, 7 + 16 + 9 + 3},
        {"flag beyond a Byte", PrtSection::ScreenFlags, {"1", "256"}, 7 + 16 + 2},
        {"value label border 2", PrtSection::ElementsI, E().set(0, 0, E::Value, {"1", "0", "0", "0", "0", "2"}).lines(),
         elements + 6},
        {"border 2 of no element", PrtSection::ElementsI, E().set(0, 0, E::Value, {"0", "0", "0", "0", "0", "2"}).lines(), 0},
        {"text signal border 3", PrtSection::ElementsI,
         E().set(0, 1, E::TextSignal, {"1", "0", "0", "0", "0", "0", "a", "b", "3"}).lines(), elements + 63 + 23 + 9},
        {"symbol code 260", PrtSection::ElementsI, E().set(0, 0, E::Signal, {"1", "0", "0", "0", "4160"}).lines(),
         elements + 11 + 5},
        {"negative symbol code", PrtSection::ElementsI, E().set(0, 0, E::Signal, {"1", "0", "0", "-64", "0"}).lines(),
         elements + 11 + 5},
        {"symbol code 255", PrtSection::ElementsI, E().set(0, 0, E::Signal, {"1", "0", "0", "192", "4032"}).lines(), 0},
        {"shape kind 6", PrtSection::ElementsI, E().set(0, 0, E::Shape, {"1", "0", "0", "0", "0", "0", "6"}).lines(),
         elements + 54 + 7},
        {"Byte field of 256", PrtSection::ElementsI, E().set(0, 0, E::Level, {"1", "0", "0", "0", "0", "0", "0", "0", "256"}).lines(),
         elements + 36 + 9},
        {"number with a letter", PrtSection::ElementsI, E().set(0, 2, E::Go, {"1", "12a"}).lines(), elements + 2 * 63 + 48 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh tables for each case let a failed load be checked for Project_Loaded still 0 and
        // no element stored.
        StartedTables fresh;
        tables = std::move(fresh);
        PrtFixture f;
        f.sections[c.section] = c.lines;
        QString message;
        const bool loaded = load(f, &message);
        // A failLine of 0 marks a case that must load, such as border 2 on a record whose Exist is
        // 0, or W 192 and H 4032, which give 3 + 4 * 63 = 255.
        if (c.failLine == 0) {
            EXPECT_TRUE(loaded) << message.toStdString();
            continue;
        }
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(message.contains(QStringLiteral("рядок %1:").arg(c.failLine))) << message.toStdString();
        EXPECT_EQ(tables.run->Project_Loaded, 0);
        EXPECT_EQ(tables.screens->Parametr_Exist(0, 0), 0);
    }
}

TEST(ScreenRules, PlaceholdersCaptionsAndBoxes)
{
    struct Placeholder {
        int item, digits;
        const char* text; // null: the caption stays
    };
    const Placeholder placeholders[] = {
        {7, 2, "0007"}, {12, 0, "12"}, {5, 0, "05"}, {5, 4, "000005"}, {32, 1, "032"}, {5, 5, nullptr}, {5, 255, nullptr},
    };
    for (const Placeholder& p : placeholders) {
        // The expected text is the item zero-padded to 2 + digits characters, e.g. (7, 2) gives
        // "0007". With 5 or more digits there is no text and the caption stays.
        const auto text = valueLabelPlaceholder(p.item, p.digits);
        if (p.text)
            EXPECT_EQ(text, QString::fromLatin1(p.text)) << p.item << " " << p.digits;
        else
            EXPECT_FALSE(text.has_value()) << p.item << " " << p.digits;
    }

    // The caption drops the leading backslash and a four-character extension. "\a.bm" leaves an
    // empty caption, and "\a.b" is too short for one and gives none.
    EXPECT_EQ(captionFromPictureName("\\Kotel.bmp"), QString("Kotel"));
    EXPECT_EQ(captionFromPictureName("\\Котел 2.jpg"), QString("Котел 2"));
    EXPECT_EQ(captionFromPictureName("\\a.bm"), QString(""));
    EXPECT_FALSE(captionFromPictureName("\\a.b").has_value());
    // Tab captions count from 1 for index 0.
    EXPECT_EQ(defaultTabCaption(0), "Сторінка 1");

    struct Sig {
        int16_t x, y, w, h;
        Box box;
        int symbol;
    };
    // The expected values fit a box whose top is y modulo 512 and whose sides are W and H modulo
    // 64, and a symbol of W / 64 + 4 * (H / 64). So 222 by 94 gives sides of 30 and symbol 3 + 4 *
    // 1 = 7. Negative values wrap: y = -1 gives a top of 511, and H = -63 gives a side of 1.
    const Sig symbolCases[] = {
        {10, 600, 84, 20, {10, 88, 20, 20}, 1},
        {0, 0, 222, 94, {0, 0, 30, 30}, 7},
        {0, -1, 63, 127, {0, 511, 63, 63}, 4},
        {0, 0, -1, -63, {0, 0, 63, 1}, 0}, // toward zero: -63 / 64 = 0
    };
    for (const Sig& s : symbolCases) {
        EXPECT_EQ(signalBox(s.x, s.y, s.w, s.h), s.box) << s.w << " " << s.h;
        EXPECT_EQ(signalSymbol(s.w, s.h), s.symbol) << s.w << " " << s.h;
    }
    // The same wrap: 3172 - 6 * 512 = 100.
    EXPECT_EQ(textSignalTop(3172), 100);
    // A Go label box sits 10 left of and 15 above its point, 100 wide for kind 2 and 40 wide for
    // kind 1.
    EXPECT_EQ(goLabelBox(2, 200, 100), (Box{190, 85, 100, 60}));
    EXPECT_EQ(goLabelBox(1, 200, 100), (Box{190, 85, 40, 60}));
}
