#include "platform/text_file.h"
#include "project/prt_format.h"
#include "project/prt_reading.h"
#include "tests/model/number_cases.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tolmar;

namespace {

// A project file's lines read from bytes in memory.
struct PrtBytes {
    PrtBytes(const QByteArray& bytes, const QString& name) : in(file, name) { file.setData(bytes); }
    TextLineReader file;
    PrtLineReader in;
};

// Reads `line` as the one line of a file under the given rule.
std::optional<int32_t> readAs(const QString& line, bool strict, FieldType type)
{
    PrtBytes bytes(line.toLatin1() + "\r\n", QStringLiteral("t.prt"));
    PrtLineReader& in = bytes.in;
    try {
        return strict ? in.strict(type) : in.lenient(type);
    } catch (const PrtReadError&) {
        return std::nullopt;
    }
}

struct NumberCase {
    const char* line;
    bool strict;
    FieldType type;
    std::optional<int32_t> expected; // nullopt: the line fails
};

constexpr auto I = FieldType::Integer;
constexpr auto B = FieldType::Byte;
constexpr auto L = FieldType::Long;
constexpr bool Lenient = false, Strict = true;

const NumberCase kNumberCases[] = {
    // Lenient: blanks and tabs anywhere are skipped, reading stops at the first character
    // that cannot continue the number, no number is 0.
    {"5 16", Lenient, I, 516},
    {"\t 1 2 ", Lenient, I, 12},
    {"  12abc", Lenient, I, 12},
    {"- 3", Lenient, I, -3},
    {"+7", Lenient, I, 7},
    {"1,5", Lenient, I, 1},
    {"abc", Lenient, I, 0},
    {"", Lenient, I, 0},
    {"&H1F", Lenient, I, 31},
    {"&o17", Lenient, I, 15},
    {"&H", Lenient, I, 0},
    {"1e3", Lenient, I, 1000},
    {"2E", Lenient, I, 2},
    {".5", Lenient, I, 0},
    {"2.5", Lenient, I, 2},
    {"3.5", Lenient, I, 4},
    {"-2.5", Lenient, I, -2},
    {"32767.5", Lenient, I, std::nullopt},
    {"40000", Lenient, I, std::nullopt},
    {"40000", Lenient, L, 40000},
    {"1e99", Lenient, L, std::nullopt},
    {"256", Lenient, B, std::nullopt},
    {"-1", Lenient, B, std::nullopt},
    // Strict: the whole line is one number, blanks around it allowed.
    {" 42\t", Strict, I, 42},
    {"2.5", Strict, I, 2},
    {"-0.5", Strict, I, 0},
    {"&H10", Strict, I, 16},
    {"1e2", Strict, I, 100},
    {"-32768", Strict, I, -32768},
    {"-32769", Strict, I, std::nullopt},
    {"", Strict, I, std::nullopt},
    {"   ", Strict, I, std::nullopt},
    {"5 16", Strict, I, std::nullopt},
    {"12abc", Strict, I, std::nullopt},
    {"1,5", Strict, I, std::nullopt},
    {"&H", Strict, I, std::nullopt},
    {"-", Strict, I, std::nullopt},
    {"255.4", Strict, B, 255},
    {"255.5", Strict, B, std::nullopt},
    {"16777215", Strict, L, 16777215},
};

} // namespace

TEST(PrtReading, NumbersByRuleAndFieldType)
{
    for (const NumberCase& c : kNumberCases)
        EXPECT_EQ(readAs(QString::fromLatin1(c.line), c.strict, c.type), c.expected)
            << '"' << c.line << "\" " << (c.strict ? "strict" : "lenient");
}

// Short whole numbers take quicker ways through the strict reading; at the edges of those
// ways (one character, signs, zero, digit count, the type ranges) the result is the general
// reading's.
TEST(PrtReading, StrictReadingOfShortNumbersAgreesWithTheGeneralReading)
{
    const char* lines[] = {"0", "7", "9", "/", ":", "x", "-0", "007", "255", "256", "-1", "32767", "32768",
                           "-32768", "-32769", "2147483647", "2147483648", "-2147483647", "-2147483648",
                           "9999999999", "12345678901", " 5", "5 ", "+5", "", "-", "1.5", "&HFF", "5x", "\t7"};
    for (const char* text : lines) {
        const QString line = QString::fromLatin1(text);
        for (FieldType type : {FieldType::Byte, FieldType::Integer, FieldType::Long}) {
            std::optional<int32_t> expected;
            if (const auto v = wholeNumber(line))
                expected = fitField(*v, type);
            EXPECT_EQ(readAs(line, true, type), expected) << text << " as type " << static_cast<int>(type);
        }
    }
}

// A value decided by its digits and its exponent together: a line of a tiny value reads as
// 0 and a line of a huge one fails, under either rule.
TEST(PrtReading, LongDigitRunsAndLargeExponentsByRule)
{
    for (const test::LongNumberCase& c : test::longNumberCases()) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        EXPECT_EQ(readAs(c.text, Lenient, L), fitField(c.leading, L));
        EXPECT_EQ(readAs(c.text, Strict, L), c.whole ? fitField(*c.whole, L) : std::nullopt);
    }
}

// Lone "0" lines, the commonest, count and read like any other line under every rule.
TEST(PrtReading, LoneZeroLinesCountAndReadAsAnyOther)
{
    PrtBytes inBytes("0\r\n0\n0\r\n0\r\n 0\r\n0\r\n0", QStringLiteral("t.prt"));
    PrtLineReader& in = inBytes.in;
    EXPECT_EQ(in.text(), QStringLiteral("0"));
    EXPECT_EQ(in.text(), QStringLiteral("0"));
    EXPECT_EQ(in.strict(FieldType::Byte), 0);
    EXPECT_EQ(in.lenient(FieldType::Long), 0);
    EXPECT_EQ(in.text(), QStringLiteral(" 0"));
    EXPECT_EQ(in.lineNumber(), 5);
    in.ignore();
    EXPECT_EQ(in.strict(FieldType::Integer), 0);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(in.lineNumber(), 7);
    EXPECT_THROW(in.strict(FieldType::Integer), PrtReadError);
}

TEST(PrtReading, TextLinesKeepBlanksAndFailuresNameTheLine)
{
    PrtBytes inBytes(QByteArray("  a b \r\nx\n\r\n12"), QStringLiteral("plant.prt"));
    PrtLineReader& in = inBytes.in;
    EXPECT_EQ(in.text(), "  a b ");
    EXPECT_EQ(in.text(), "x");
    EXPECT_EQ(in.text(), "");
    EXPECT_EQ(in.lenient(FieldType::Integer), 12); // a last line without line end
    EXPECT_TRUE(in.atEnd());
    try {
        in.text();
        FAIL() << "a missing line must fail";
    } catch (const PrtReadError& e) {
        EXPECT_EQ(e.line(), 5);
        EXPECT_TRUE(e.message().contains("plant.prt"));
        EXPECT_TRUE(e.message().contains("5"));
    }

    PrtBytes badBytes(QByteArray("1\r\n2\r\nx\r\n"), QStringLiteral("p.prt"));
    PrtLineReader& bad = badBytes.in;
    bad.skip(2);
    try {
        bad.strict(FieldType::Integer);
        FAIL() << "a text must fail the strict rule";
    } catch (const PrtReadError& e) {
        EXPECT_EQ(e.line(), 3);
    }
}

TEST(PrtReading, CyrillicLinesAreDecodedFromWindows1251)
{
    PrtBytes inBytes(QByteArray("\xCA\xEE\xF2\xE5\xEB\r\n12345\r\n7\r\n\xB3\xED\r\nab\r\n\xF2\xE0\xEA\r\n"),
                     QStringLiteral("p.prt"));
    PrtLineReader& in = inBytes.in;
    EXPECT_EQ(in.text(), QStringLiteral("Котел"));
    // Numbers and text between and after Cyrillic lines read as in an ASCII file.
    EXPECT_EQ(in.strict(FieldType::Long), 12345);
    EXPECT_EQ(in.strict(FieldType::Byte), 7);
    EXPECT_EQ(in.text(), QStringLiteral("ін"));
    EXPECT_EQ(in.text(), QStringLiteral("ab"));
    try {
        in.strict(FieldType::Integer);
        FAIL() << "a text must fail the strict rule";
    } catch (const PrtReadError& e) {
        EXPECT_EQ(e.line(), 6);
        EXPECT_TRUE(e.reason().contains(QStringLiteral("\"так\""))) << e.reason().toStdString();
    }
}

namespace {

struct FormatCase {
    const char* line;
    FormatState previous;
    int16_t prtClass, screens, tou, rs4, algLines, extraLines, extraBytes;
    bool mark, selected;
};

FormatState classSix()
{
    return selectFormat(QStringLiteral("6"), FormatState{});
}

} // namespace

TEST(PrtFormat, HeaderLineOneSelectsClassScreensAndSizes)
{
    const FormatState start{}; // start-up: class 0
    const FormatCase cases[] = {
        {"6;16", start, 6, 16, 255, 48, 9184, 2464, 224, true, true},
        {"", start, 1, 8, 0, 0, 5248, 1408, 128, false, true},
        {"1", start, 1, 8, 0, 0, 5248, 1408, 128, false, true},
        {"2", start, 0, 8, 0, 0, 5248, 1408, 128, false, true},
        {"4", start, 3, 8, 1, 0, 5248, 1408, 128, false, true},
        {"5 project", start, 5, 8, 1, 48, 5248, 1408, 128, false, true},
        // "5 16" reads as 516: the class of the earlier load stays, 16 screens, sizes reset.
        {"5 16", classSix(), 6, 16, 255, 48, 5248, 1408, 128, true, false},
        {"16", classSix(), 6, 16, 255, 48, 5248, 1408, 128, true, false},
        {"1.5", classSix(), 6, 8, 255, 48, 5248, 1408, 128, true, false},
    };
    for (const FormatCase& c : cases) {
        const FormatState f = selectFormat(QString::fromLatin1(c.line), c.previous);
        SCOPED_TRACE(c.line);
        EXPECT_EQ(f.PRT_Class, c.prtClass);
        EXPECT_EQ(f.Screens_Max, c.screens);
        EXPECT_EQ(f.touCells, c.tou);
        EXPECT_EQ(f.rs4Texts, c.rs4);
        EXPECT_EQ(f.ALG_Lines, c.algLines);
        EXPECT_EQ(f.PRT_Extra_Lines, c.extraLines);
        EXPECT_EQ(f.PRT_Extra_Bytes, c.extraBytes);
        EXPECT_EQ(f.versionMark, c.mark);
        EXPECT_EQ(f.classSelected, c.selected);
    }
}
