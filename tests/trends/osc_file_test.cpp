/*
 * Checks the oscilloscope file format by writing the tables as text lines and reading them back,
 * either in memory through TextFileWriter and TextLineReader or on disk through saveOscFile and
 * loadOscFile. The layout is three header lines (state, port, background), then four lines per
 * channel (colour, max, min, name), then the samples, in Windows-1251 with CRLF line ends. The
 * bad-file cases copy the cached sample lines, break one of them, and expect the reported line
 * number and unchanged tables.
 */
#include "trends/osc_file.h"

#include "model/block_model.h"
#include "model/trend_tables.h"
#include "platform/text_file.h"
#include "tests/fuzz/table_compare.h"
#include "trends/osc_drawing.h"
#include "trends/trend_record.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <memory>

using namespace tolmar;

namespace {

// The tables as a fresh session has them: channel defaults from an empty block model, no samples
// and background 0.
struct OscData {
    std::unique_ptr<IoGrafTables> g = std::make_unique<IoGrafTables>();
    std::unique_ptr<IoRecord> rec = std::make_unique<IoRecord>();
    std::uint32_t background = 0;

    OscData()
    {
        const auto blocks = std::make_unique<BlockModel>();
        oscLoadChannels(*g, *blocks);
    }
};

// The recording most cases start from, written once.
struct SampleData : OscData {
    // Each channel gets its own colour, scale and a sample on every seventh index, so a lost or
    // shifted line shows up. The four single samples test one-decimal rounding and a large value,
    // and channel 4 gets an empty name.
    SampleData()
    {
        g->IO_Graf_State = 7;
        g->IO_Graf_Port = 255;
        background = 0x123456;
        for (int c = 0; c < kOscChannels; ++c) {
            g->IO_Graf_Color(c) = 0x010203 * c;
            g->IO_Graf_Max(c) = 100.0f + c;
            g->IO_Graf_Min(c) = -1.5f * static_cast<float>(c + 1);
            for (int n = 0; n <= kOscLastSample; n += 7)
                (*rec)(c, n) = c < kOscDigital ? 1.0f : 0.5f * n;
        }
        g->IO_Graf_Max(41) = 12.5f;
        g->IO_Graf_Name(3) = QStringLiteral("Тиск, бар");
        g->IO_Graf_Name(4) = QString();
        (*rec)(40, 1) = 33.33333f;
        (*rec)(41, 2) = 0.25f;
        (*rec)(42, 3) = -0.25f;
        (*rec)(43, 4) = 1e30f;
    }
};

const QStringList& sampleLines()
{
    // A function-local static, built on the first call and shared by all tests; tests that edit
    // the lines take a copy.
    static const QStringList lines = [] {
        SampleData s;
        TextFileWriter out;
        writeOscFile(*s.g, *s.rec, s.background, out);
        return out.lines();
    }();
    return lines;
}

FileOutcome readLines(const QStringList& lines, OscData& into)
{
    TextLineReader in;
    // Joining with CRLF and encoding to Windows-1251 rebuilds the saved bytes, so parsing is
    // tested without a file.
    in.setData(encode1251(lines.join(QStringLiteral("\r\n"))));
    return readOscFile(in, *into.g, *into.rec, into.background);
}

bool sameAs(const OscData& a, const OscData& b)
{
    return a.background == b.background && fuzz::sameOscChannels(*a.g, *b.g) && fuzz::same(*a.rec, *b.rec);
}

} // namespace

TEST(OscFile, FirstSaveHoldsTheDefaultsInFullLength)
{
    OscData o;
    (*o.rec)(0, 0) = 1;
    (*o.rec)(45, 5000) = 2.5f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("first.grf"));
    ASSERT_TRUE(saveOscFile(path, *o.g, *o.rec, 0).ok);
    const QByteArray bytes = *readFileBytes(path);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QStringList lines = decode1251(bytes).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), kOscFileLines + 1); // the last line end leaves an empty piece
    // 230233 = 3 header lines + 46 channels × 4 setting lines + 46 × 5001 samples.
    EXPECT_EQ(kOscFileLines, 230233);
    EXPECT_EQ(lines[0], " 0 ");
    EXPECT_EQ(lines[1], " 0 ");
    EXPECT_EQ(lines[2], " 0 ");
    // Each number line is padded with a space on both sides; 4210752 is the default colour
    // 0x404040 in decimal.
    for (int k = 0; k < 46; ++k)
        EXPECT_EQ(lines[3 + 4 * k], " 4210752 ") << k;
    EXPECT_EQ(lines[6], "aINP_1");
    EXPECT_EQ(lines[186], "dOUT_32");
    // Samples start at index 187 with channel 0's first sample, and the file ends with channel
    // 45's last sample.
    EXPECT_EQ(lines[187], " 1 ");
    EXPECT_EQ(lines[188], " 0 ");
    EXPECT_EQ(lines[kOscFileLines - 1], " 2.5 ");
}

TEST(OscFile, RoundTripKeepsSettingsAndRoundsSamplesToOneDecimal)
{
    OscData back;
    ASSERT_TRUE(readLines(sampleLines(), back).ok);
    SampleData s;
    EXPECT_EQ(back.g->IO_Graf_State, 7);
    EXPECT_EQ(back.g->IO_Graf_Port, 255);
    EXPECT_EQ(back.background, 0x123456u);
    EXPECT_TRUE(fuzz::sameOscChannels(*back.g, *s.g));
    EXPECT_FLOAT_EQ(back.g->IO_Graf_Max(41), 12.5f);

    // Samples are written to one decimal with halves to even, so 0.25 and −0.25 come back as 0.2
    // and −0.2, and 33.33333 as 33.3. The value 1e30 survives, and 0.5 × 4998 on channel 44
    // returns as 2499.
    const struct {
        int c, n;
        float expected;
    } samples[] = {{40, 1, 33.3f}, {41, 2, 0.2f}, {42, 3, -0.2f}, {0, 7, 1.0f}, {0, 8, 0.0f},
                   {44, 4998, 2499.0f}, {43, 4, 1e30f}};
    for (const auto& t : samples)
        EXPECT_FLOAT_EQ((*back.rec)(t.c, t.n), t.expected) << t.c << "," << t.n;
}

TEST(OscFile, NumbersReadWithCommaOrPointAndLeadingNumbers)
{
    // Lines after the last sample are ignored. Unlike the strict state line, a colour line with no
    // number reads as 0.
    QStringList lines = sampleLines();
    lines[0] = "  3,4 ";       // rounds to 3
    lines[1] = " 2.5 ";        // halves to even
    lines[3] = " 255.5 km";    // colour: the leading number, rounded
    lines[4] = "12,5";         // scale with a comma
    lines[5] = "-3.25e1 V";    // scale: the leading number
    lines[7] = " x";           // colour without a number is 0
    lines[187] = "\t0,05 ";    // sample: halves to even -> 0
    lines.append(QStringLiteral("anything after the last sample"));
    OscData back;
    ASSERT_TRUE(readLines(lines, back).ok);
    EXPECT_EQ(back.g->IO_Graf_State, 3);
    EXPECT_EQ(back.g->IO_Graf_Port, 2);
    EXPECT_EQ(back.g->IO_Graf_Color(0), 256);
    EXPECT_FLOAT_EQ(back.g->IO_Graf_Max(0), 12.5f);
    EXPECT_FLOAT_EQ(back.g->IO_Graf_Min(0), -32.5f);
    EXPECT_EQ(back.g->IO_Graf_Color(1), 0);
    EXPECT_EQ((*back.rec)(0, 0), 0.0f);
}

TEST(OscFile, BadFilesNameTheLineAndChangeNothing)
{
    // Every case must fail with the 1-based bad line in the message, a critical icon, and the
    // tables as they were. A truncated file fails at its first missing line. A whole-number field
    // that rounds past its range, such as 16777215.6, counts as bad.
    QStringList cut = sampleLines();
    cut.erase(cut.begin() + 100000, cut.end());
    const QStringList trendPage = [] {
        const auto trends = std::make_unique<TrendTables>();
        const auto blocks = std::make_unique<BlockModel>();
        TextFileWriter out;
        writeTrendRecord(*trends, *blocks, out);
        return out.lines();
    }();
    const auto with = [](int line, const QString& text) {
        QStringList l = sampleLines();
        l[line - 1] = text;
        return l;
    };
    const struct {
        const char* what;
        QStringList lines;
        int failedLine;
    } cases[] = {
        {"cut at line 100,000", cut, 100001},
        {"empty file", {}, 1},
        {"state not a number", with(1, "abc"), 1},
        {"state with text after it", with(1, " 1 x"), 1},
        {"port above a byte", with(2, "300"), 2},
        {"port below zero", with(2, "-1"), 2},
        {"background above &HFFFFFF", with(3, "16777216"), 3},
        {"background negative", with(3, "-1"), 3},
        {"colour above &HFFFFFF", with(4, "16777215.6"), 4},
        {"colour negative", with(8, "-2"), 8},
        {"scale beyond single", with(9, "1e39"), 9},
        {"sample not a number", with(500, "abc"), 500},
        {"sample empty", with(188, ""), 188},
        {"sample beyond single", with(kOscFileLines, "4e38"), kOscFileLines},
        {"trend page file", trendPage, 0},
    };
    for (const auto& t : cases) {
        SampleData before;
        // One copy is read into; the other holds the state that must remain.
        SampleData o;
        const FileOutcome r = readLines(t.lines, o);
        EXPECT_FALSE(r.ok) << t.what;
        if (t.failedLine != 0) {
            EXPECT_EQ(r.failedLine, t.failedLine) << t.what;
        }
        EXPECT_GE(r.failedLine, 1) << t.what;
        EXPECT_EQ(r.message, QStringLiteral("Помилка файлу осцилографа!!! Рядок %1").arg(r.failedLine)) << t.what;
        EXPECT_EQ(r.icon, MsgIcon::Critical);
        EXPECT_TRUE(sameAs(o, before)) << t.what;
    }
}

TEST(OscFile, MissingFileAndUnwritableTarget)
{
    QTemporaryDir dir;
    SampleData o;
    const FileOutcome r = loadOscFile(dir.filePath(QStringLiteral("none.grf")), *o.g, *o.rec, o.background);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("Помилка файлу осцилографа!!! Файл не відкривається"));
    EXPECT_TRUE(sameAs(o, SampleData()));

    // A directory under the target name cannot be written as a file, so saving there must fail
    // with the write error.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.grf")));
    const FileOutcome w = saveOscFile(dir.filePath(QStringLiteral("folder.grf")), *o.g, *o.rec, 0);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.message, QStringLiteral("Помилка запису файла!!!"));
    EXPECT_EQ(w.icon, MsgIcon::Critical);
}

// The saved bytes are the writer's lines, each with its line end, for every kind of value.
TEST(OscFile, SavedBytesAreTheWrittenLines)
{
    SampleData s;
    // Signed zero, a denormal, the float extremes, the infinities and NaN, plus a NaN scale, a
    // negative colour and a name containing a carriage return, must all come out the same through
    // both paths.
    const float odd[] = {-0.0f, 1e-45f, -3.4e38f, 123456.7f, -0.05f, 16777215.0f,
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
    for (int i = 0; i < static_cast<int>(std::size(odd)); ++i)
        (*s.rec)(44, 10 + i) = odd[i];
    s.g->IO_Graf_Min(45) = std::numeric_limits<float>::quiet_NaN();
    s.g->IO_Graf_Color(1) = -7;
    s.g->IO_Graf_Name(5) = QStringLiteral("Рівень\rбака №2");

    TextFileWriter out;
    writeOscFile(*s.g, *s.rec, 0xFF123456u, out);
    // The "kept" prefix shows that appendOscFileBytes appends the CRLF-joined lines and a final
    // CRLF after the existing content.
    QByteArray bytes("kept");
    ASSERT_TRUE(appendOscFileBytes(*s.g, *s.rec, 0xFF123456u, bytes));
    EXPECT_EQ(bytes, "kept" + encode1251(out.lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.grf"));
    ASSERT_TRUE(saveOscFile(path, *s.g, *s.rec, 0xFF123456u).ok);
    EXPECT_EQ(*readFileBytes(path), bytes.sliced(4));

    // A name without a Windows-1251 code: nothing added, nothing saved.
    s.g->IO_Graf_Name(2) = QStringLiteral("Тиск \u4e2d");
    QByteArray none("kept");
    EXPECT_FALSE(appendOscFileBytes(*s.g, *s.rec, 0, none));
    EXPECT_EQ(none, "kept");
    // A failed save leaves the earlier file on disk byte for byte.
    const FileOutcome w = saveOscFile(path, *s.g, *s.rec, 0);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.message, QStringLiteral("Помилка запису файла!!!"));
    EXPECT_EQ(*readFileBytes(path), bytes.sliced(4));
}
