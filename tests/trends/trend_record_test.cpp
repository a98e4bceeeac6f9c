/*
 * Checks the trend-page record that writeTrendRecord emits and readTrendRecord parses. A fixture's
 * TrendTables and BlockModel are written to lines, joined with CR LF, encoded by encode1251 and
 * read into a second fixture. The tests pin single record lines to their fields and the round trip
 * to seven significant digits. They also check where pen names land in Block_Text, and that a bad
 * record fails at its first bad line while the target stays as it was. samePage compares only the
 * state a read may change, so a refused read can be shown to have touched nothing.
 */
#include "trends/trend_record.h"

#include "tests/fuzz/table_compare.h"
#include "tests/trends/trend_fixture.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace tolmar;
using namespace tolmar::test;

namespace {

// Writes the fixture's page through the same writer the save path uses and returns the lines
// without touching any file.
QStringList recordLines(const TrendFixture& f)
{
    TextFileWriter out;
    writeTrendRecord(*f.trends, *f.blocks, out);
    return out.lines();
}

// Every line, the last one included, ends in CR LF, as in a saved file, so an unspoilt record
// reads as exactly kTrendRecordLines lines.
QByteArray bytesOf(const QStringList& lines)
{
    return encode1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Returns the whole outcome so a test can check both ok and the first failing line.
FileOutcome readInto(const QByteArray& bytes, TrendFixture& f)
{
    TextLineReader in;
    in.setData(bytes);
    return readTrendRecord(in, *f.trends, *f.blocks);
}

// Everything a read may change.
bool samePage(const TrendFixture& a, const TrendFixture& b)
{
    return fuzz::sameTrendPage(*a.trends, *b.trends) && fuzz::same(a.blocks->Block_Text, b.blocks->Block_Text);
}

} // namespace

TEST(TrendRecord, WritesTheCurrentPageAsItsNumberWithTextsWhole)
{
    TrendFixture f;
    TrendTables& t = *f.trends;
    t.GRAFIK_Page = 200;
    t.GRAFIK_Page_Tek = 17;
    f.blocks->Block_Text(kTextBase + 33) = QStringLiteral("Тиск");
    t.GRAFIK_Time_Str = QStringLiteral("05/03/24 10:00:00    ");
    t.GRAFIK_Data(0, 1) = -1.5f;

    TextFileWriter out;
    writeTrendRecord(t, *f.blocks, out);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.grf"));
    ASSERT_TRUE(out.save(path));
    // Splitting on LF alone leaves each CR at the end of its line, which the loop below requires.
    const QList<QByteArray> lines = readFileBytes(path)->split('\n');
    ASSERT_EQ(lines.size(), kTrendRecordLines + 1); // the last CR LF ends line 1982
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < kTrendRecordLines; ++i)
        ASSERT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1;
    // Record lines are counted from 1 here and lose their trailing CR.
    const auto line = [&lines](int n) { return lines[n - 1].chopped(1); };
    EXPECT_EQ(line(1), " 2 ");
    EXPECT_EQ(line(2), " 17 ");
    EXPECT_EQ(line(3), " 300 ");
    EXPECT_EQ(line(5), "05/03/24 10:00:00    ");
    // The text is compared as raw bytes, since the record stores it in the single-byte encoding
    // that encode1251 produces.
    EXPECT_EQ(line(6), QByteArray("\xD2\xE8\xF1\xEA"));
    EXPECT_EQ(line(7 + 9), " 16 ");                          // channel 9
    EXPECT_EQ(line(39), encode1251(QStringLiteral("Параметр 11"))); // pen 1 of group 2: channel 8 -> input 11
    EXPECT_EQ(line(43), " 2 ");
    EXPECT_EQ(line(44), " 255 ");
    EXPECT_EQ(line(48), " 1193046 ");
    EXPECT_EQ(line(55), " 10 ");                             // GRAFIK_Min(3)
    EXPECT_EQ(line(540), "-1.5 ");                           // pen 1, point 0
}

// The target starts with "old" in every input name, so the test can count exactly which names the
// read overwrote.
TEST(TrendRecord, ReadsBackWhatWasWrittenToSevenDigits)
{
    TrendFixture source;
    source.trends->GRAFIK_Page = 200;
    // This value has more digits than the record keeps; written with seven significant digits it
    // becomes 1234568, as checked below.
    source.trends->GRAFIK_Data(7, 3) = 1234567.89f;
    source.trends->GRAFIK_Color(4) = 0xFFFFFF;
    TrendFixture target;
    // Names are placed relative to the trend block's text base, so this puts input i's name at
    // kTextBase + i + 1, the index the checks below use.
    target.blocks->Block_Text_Base(BLOCK_GRA) = kTextBase;
    for (int i = 0; i < 32; ++i)
        target.blocks->Block_Text(kTextBase + i + 1) = QStringLiteral("old");

    ASSERT_TRUE(readInto(bytesOf(recordLines(source)), target).ok);
    const TrendTables& s = *source.trends;
    const TrendTables& t = *target.trends;
    EXPECT_EQ(t.GRAFIK_Page, 17); // a saved current page reads back as its number
    EXPECT_EQ(t.GRAFIK_Group, s.GRAFIK_Group);
    EXPECT_EQ(t.GRAFIK_Count, s.GRAFIK_Count);
    EXPECT_EQ(t.GRAFIK_Time_Str, s.GRAFIK_Time_Str);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(t.GRAFIK_Param(i), s.GRAFIK_Param(i));
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(t.GRAFIK_Color(i), s.GRAFIK_Color(i));
    for (int n = 0; n <= 480; ++n)
        for (int p = 0; p < 4; ++p)
            ASSERT_EQ(t.GRAFIK_Data(n, p), QString::number(s.GRAFIK_Data(n, p), 'g', 7).toFloat()) << n << " " << p;
    EXPECT_EQ(t.GRAFIK_Data(7, 3), 1234568.0f);
    EXPECT_EQ(target.blocks->Block_Text(kTextBase + 33), QStringLiteral("Сушарка 1"));
    // Only the group's four inputs (11, 16, 21, 26) get their names.
    int written = 0;
    for (int i = 0; i < 32; ++i)
        written += target.blocks->Block_Text(kTextBase + i + 1) != QStringLiteral("old");
    EXPECT_EQ(written, 4);
    EXPECT_EQ(target.blocks->Block_Text(kTextBase + 11 + 1), QStringLiteral("Параметр 11"));
}

TEST(TrendRecord, NamesGoToTheInputsOfTheGroupReadAndCommaReadsAsPoint)
{
    TrendFixture f;
    QStringList lines = recordLines(f);
    lines[0] = QStringLiteral(" 3 ");
    for (int i = 0; i < 4; ++i) {
        lines[18 + i] = QStringLiteral(" %1 ").arg(4 + i);  // lines 19..22: channels 12..15
        lines[38 + i] = QStringLiteral("Назва %1").arg(i); // lines 39..42
    }
    lines[48] = QStringLiteral(" -2,5 ");   // GRAFIK_Min(0)
    lines[58] = QStringLiteral(" 0,125 ");  // first sample
    TrendFixture target;
    ASSERT_TRUE(readInto(bytesOf(lines), target).ok);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(target.blocks->Block_Text(kTextBase + 5 + i), QStringLiteral("Назва %1").arg(i));
    EXPECT_EQ(target.blocks->Block_Text(kTextBase + 1), QStringLiteral("Параметр 0")); // not the group's
    EXPECT_EQ(target.trends->GRAFIK_Min(0), -2.5f);
    EXPECT_EQ(target.trends->GRAFIK_Data(0, 0), 0.125f);
}

// Each case spoils one copy of a good record; the read must report the first bad record line and
// leave the target exactly like an untouched fixture.
TEST(TrendRecord, BadRecordIsRefusedAtItsFirstBadLineAndChangesNothing)
{
    struct Case {
        const char* what;
        int line;
        std::function<void(QStringList&)> spoil;
    };
    const Case cases[] = {
        {"file of 100 lines", 101, [](QStringList& l) { l = l.mid(0, 100); }},
        {"empty file", 1, [](QStringList& l) { l.clear(); }},
        {"group 8", 1, [](QStringList& l) { l[0] = QStringLiteral(" 8 "); }},
        {"page 256", 2, [](QStringList& l) { l[1] = QStringLiteral(" 256 "); }},
        {"page -1", 2, [](QStringList& l) { l[1] = QStringLiteral("-1 "); }},
        {"count beyond Integer", 3, [](QStringList& l) { l[2] = QStringLiteral(" 40000 "); }},
        {"sample not a number", 60, [](QStringList& l) { l[59] = QStringLiteral("abc"); }},
        {"colour beyond Long", 44, [](QStringList& l) { l[43] = QStringLiteral(" 3E+09 "); }},
        {"limit beyond Single", 49, [](QStringList& l) { l[48] = QStringLiteral(" 1E+39 "); }},
        {"last sample missing", 1982, [](QStringList& l) { l.removeLast(); }},
        {"two bad lines", 30, [](QStringList& l) { l[29] = QString(); l[99] = QStringLiteral("x"); }},
    };
    const TrendFixture source;
    for (const Case& k : cases) {
        QStringList lines = recordLines(source);
        k.spoil(lines);
        TrendFixture target;
        TrendFixture untouched;
        // A group that differs from the file's would show at once if the read had stored any field
        // before failing.
        target.trends->GRAFIK_Group = 6; // differs from the file's
        untouched.trends->GRAFIK_Group = 6;
        const FileOutcome r = readInto(bytesOf(lines), target);
        EXPECT_FALSE(r.ok) << k.what;
        EXPECT_EQ(r.failedLine, k.line) << k.what;
        EXPECT_TRUE(samePage(target, untouched)) << k.what;
    }
}

TEST(TrendRecord, InputOutsideTheTrendBlockIsKeptButNamesNothing)
{
    TrendFixture f;
    QStringList lines = recordLines(f);
    lines[0] = QStringLiteral(" 0 ");
    lines[6] = QStringLiteral(" 40 ");      // channel 0
    lines[38] = QStringLiteral("Чужа назва");
    lines << QStringLiteral("anything after the record");
    TrendFixture target;
    const TrendFixture before;
    ASSERT_TRUE(readInto(bytesOf(lines), target).ok);
    EXPECT_EQ(target.trends->GRAFIK_Param(0), 40);
    // Every text outside the block's input names and its title must be unchanged, over indices
    // 0..20000.
    for (int i = 0; i <= 20000; ++i) {
        if (i != kTextBase + 33 && (i < kTextBase + 1 || i > kTextBase + 32)) {
            ASSERT_EQ(target.blocks->Block_Text(i), before.blocks->Block_Text(i)) << i;
        }
    }
    EXPECT_EQ(target.blocks->Block_Text(kTextBase + 8 + 1), lines[39]); // channel 1 -> input 8
    // Input 3 is not an input of group 0's channels, so its name stays as it was.
    EXPECT_EQ(target.blocks->Block_Text(kTextBase + 3 + 1), before.blocks->Block_Text(kTextBase + 3 + 1));
}
