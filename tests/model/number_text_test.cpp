/*
 * Tests the number texts and readers in number_text.h. generalNumberText writes a float with seven
 * significant digits, switching to an E±NN exponent from 1E+07 up and from 1E-05 down, using the
 * locale's decimal separator. recordNumberText wraps the same digits with a sign place, "." and a
 * trailing blank, and writes integers in full. The readers split into two kinds. One kind reads a
 * number at the start of a text and ignores what follows: readTypedNumber and leadingNumber under
 * its readings. The other kind takes a whole line or refuses it: readRecordNumber and its typed
 * forms, and wholeNumber. Texts are also fed back through the readers, and random decimals are
 * checked bit for bit against from_chars.
 */
#include "model/number_text.h"
#include "number_cases.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

using namespace tolmar;

TEST(NumberText, GeneralFormWithTheLocaleSeparator)
{
    const QLocale point = QLocale::c();
    const QLocale comma(QLocale::Ukrainian, QLocale::Ukraine);
    ASSERT_EQ(comma.decimalPoint(), QStringLiteral(","));
    struct Case { float v; const char* text; };
    const Case cases[] = {
        {12.5f, "12.5"}, {0.0f, "0"}, {-0.0f, "0"}, {0.1f, "0.1"}, {-3.25f, "-3.25"},
        {650.0f, "650"}, {1.0f / 3.0f, "0.3333333"}, {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"}, {1e7f, "1E+07"}, {0.0001f, "0.0001"}, {1e-5f, "1E-05"},
        {-2.5e-7f, "-2.5E-07"}, {3.0e38f, "3E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"}, {-std::numeric_limits<float>::infinity(), "-Inf"},
    };
    for (const Case& k : cases) {
        const QString text = QString::fromLatin1(k.text);
        EXPECT_EQ(generalNumberText(k.v, point), text) << k.text;
        // The comma locale must differ only in the separator: 1234567 stays "1234567", with no
        // group separators added.
        EXPECT_EQ(generalNumberText(k.v, comma), QString(text).replace(QLatin1Char('.'), QLatin1Char(','))) << k.text;
    }
}

TEST(NumberText, DefaultLocaleGivesTheSeparator)
{
    // The default locale is restored at the end; EXPECT failures do not abort, so the restore
    // always runs.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    EXPECT_EQ(generalNumberText(12.5f), QStringLiteral("12,5"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(generalNumberText(12.5f), QStringLiteral("12.5"));
    QLocale::setDefault(saved);
}

TEST(NumberText, ReadsTheLeadingNumberWithCommaAsPoint)
{
    struct Case { const char* text; float v; };
    const Case cases[] = {
        {"12,5", 12.5f}, {"12.5", 12.5f}, {"abc", 0.0f}, {"", 0.0f}, {"1e3", 1000.0f}, {"-4", -4.0f},
        {"1 2", 12.0f}, {"  7x", 7.0f}, {".5", 0.5f}, {"5.", 5.0f}, {"-,5", -0.5f}, {"+3", 3.0f},
        {"1.2.3", 1.2f}, {"1,2,3", 1.2f}, {"1e", 1.0f}, {"1e+", 1.0f}, {"2E-1", 0.2f}, {"--1", 0.0f},
        {"-", 0.0f}, {".", 0.0f}, {"1e-50", 0.0f}, {"0e999", 0.0f}, {"0,0001e-999", 0.0f},
        {"3,4e38", 3.4e38f}, {"1 e 2", 100.0f}, {"12\u00a0", 12.0f},
    };
    for (const Case& k : cases) {
        const auto v = readTypedNumber(QString::fromUtf8(k.text));
        ASSERT_TRUE(v.has_value()) << k.text;
        EXPECT_EQ(*v, k.v) << k.text;
    }
}

TEST(NumberText, NumberBeyondSinglePrecisionIsRefused)
{
    // nullopt is kept for values past the float range: 3.5e38 exceeds the float maximum of about
    // 3.4028e38, while 1e-50 above merely underflows to 0.
    for (const char* text : {"1e50", "-1e39", "3.5e38", "9e999999999999", "0.5e400"})
        EXPECT_FALSE(readTypedNumber(QString::fromLatin1(text)).has_value()) << text;
}

TEST(NumberText, ShownNumberReadsBackInEitherLocale)
{
    // Each of these values has at most seven significant digits, so its shown text reads back to
    // the very same float.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Ukrainian, QLocale::Ukraine)})
        for (float v : {12.5f, -0.375f, 1234567.0f, 2.5e-7f, 6.5e12f})
            EXPECT_EQ(readTypedNumber(generalNumberText(v, locale)), v) << v;
}

TEST(NumberText, RecordLinesKeepTheSignPlaceAndWriteWholeNumbersInFull)
{
    struct Case { QString text; const char* line; };
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine)); // the files keep "."
    const Case cases[] = {
        {recordNumberText(17), " 17 "},           {recordNumberText(-1.5f), "-1.5 "},
        {recordNumberText(0.0f), " 0 "},          {recordNumberText(12.5f), " 12.5 "},
        {recordNumberText(0xFFFFFF), " 16777215 "}, {recordNumberText(16777215.0f), " 1.677722E+07 "},
        {recordNumberText(-2147483647 - 1), "-2147483648 "}, {recordNumberText(2.5e-7f), " 2.5E-07 "},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.text, QString::fromLatin1(k.line));
    QLocale::setDefault(saved);
}

TEST(NumberText, RecordNumberReadingTakesBlanksPointOrCommaAndExponents)
{
    struct Case { const char* line; double v; };
    const Case cases[] = {
        {" 17 ", 17}, {"-1.5 ", -1.5}, {"1,5", 1.5}, {".5", 0.5}, {",5", 0.5}, {"5.", 5}, {"+3", 3},
        {" 1.677722E+07 ", 16777220}, {"2e-1", 0.2}, {"\t-0 ", 0},
    };
    for (const Case& k : cases) {
        const auto v = readRecordNumber(QString::fromLatin1(k.line));
        ASSERT_TRUE(v.has_value()) << k.line;
        EXPECT_EQ(*v, k.v) << k.line;
    }
    // Unlike the leading reader, a record line must be a number throughout, apart from blanks at
    // its ends, so "7x" and "1 2" are refused. An overflowing "1e999" is refused too, rather than
    // read as infinity.
    for (const char* bad : {"", "  ", "abc", "1 2", "1e", "--1", "+-1", "1.2.3", "inf", "nan", "0x10", "1e999", "7x"})
        EXPECT_FALSE(readRecordNumber(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(NumberText, RecordWholeNumbersRoundHalvesToEvenAndRefuseOverflow)
{
    EXPECT_EQ(readRecordInteger(" 2.5 "), std::optional<int16_t>(2));
    // Halves go to the even neighbour: 2.5 → 2 and 3.5 → 4. 32767.5 rounds to 32768, which no
    // longer fits 16 bits, and 255.5 rounds to 256, past a byte.
    EXPECT_EQ(readRecordInteger("3.5"), std::optional<int16_t>(4));
    EXPECT_EQ(readRecordInteger("-2.5"), std::optional<int16_t>(-2));
    EXPECT_EQ(readRecordInteger("32767.4"), std::optional<int16_t>(32767));
    EXPECT_FALSE(readRecordInteger("32767.5").has_value());
    EXPECT_EQ(readRecordByte("255"), std::optional<uint8_t>(255));
    EXPECT_FALSE(readRecordByte("-1").has_value());
    EXPECT_FALSE(readRecordByte("255.5").has_value());
    EXPECT_EQ(readRecordLong(" 16777215 "), std::optional<int32_t>(0xFFFFFF));
    EXPECT_EQ(readRecordLong("1.5E+3"), std::optional<int32_t>(1500));
    EXPECT_FALSE(readRecordLong("2147483648").has_value());
    EXPECT_FALSE(readRecordSingle("1e39").has_value());
    EXPECT_EQ(readRecordSingle("3,4E+38"), std::optional<float>(3.4e38f));
}

TEST(NumberText, RecordLinesReadBackToTheSevenDigitValue)
{
    for (float v : {12.5f, -0.375f, 1234567.0f, 12345678.0f, 1.0f / 3.0f, 2.5e-7f, -6.5e12f, 3.4e38f}) {
        const auto back = readRecordSingle(recordNumberText(v));
        ASSERT_TRUE(back.has_value()) << v;
        // A round trip keeps only seven digits: 1/3 comes back as 0.3333333f, and 12345678 as
        // 12345680.
        EXPECT_EQ(*back, static_cast<float>(QString::number(v, 'g', 7).toDouble())) << v;
    }
}

TEST(NumberText, RecordTextsMatchTheGeneralFormAndReadBackAlikeFromAView)
{
    // Record texts are built straight from their digits: the same as the general form
    // with "." between a sign blank and a trailing blank.
    const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -2.5f, 12.3f, -123.45f, 1234567.0f, 12345678.0f,
                            1e-5f, -3.25e-7f, 6.02e23f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(), std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (const float v : values) {
        // -0.0f passes v >= 0, so it gets the leading blank as " 0 ". NaN fails the comparison, so
        // it is expected as "NaN " with no blank.
        const QString general = (v >= 0.0f ? QStringLiteral(" ") : QString()) + generalNumberText(v, QLocale::c())
                                + QStringLiteral(" ");
        EXPECT_EQ(recordNumberText(v), general) << v;
    }
    const std::int32_t wholes[] = {0, 1, -1, 255, 16777215, std::numeric_limits<std::int32_t>::max(),
                                   std::numeric_limits<std::int32_t>::min()};
    for (const std::int32_t v : wholes)
        EXPECT_EQ(recordNumberText(v), (v >= 0 ? QStringLiteral(" ") : QString()) + QString::number(v)
                                           + QStringLiteral(" "))
            << v;

    // A line read from a view gives what the same line as a text gives.
    const QString lines[] = {QStringLiteral(" 12.3 "), QStringLiteral("-1,5"), QStringLiteral("\t.5E+2 "),
                             QStringLiteral("1e400"), QStringLiteral("abc"), QString(), QStringLiteral(" 7 x")};
    for (const QString& line : lines) {
        const QString framed = QStringLiteral("##") + line + QStringLiteral("##");
        // The "##" frame sits right after the view's end, so a reader that looked past the view
        // would see '#' and give a different result than for the bare line.
        EXPECT_EQ(readRecordNumber(QStringView(framed).sliced(2, line.size())), readRecordNumber(line)) << line.toStdString();
    }
}

// One leading-number reader for project files, flowchart texts and step records: they
// differ only in where blanks are skipped and in the "&H"/"&O" prefixes.
TEST(NumberText, LeadingNumberReadings)
{
    // The step-record reading stops at a blank: "5 16" → 5 and "- 3" → 0. Only the lenient reading
    // takes "&H" (hex) and "&O" (octal) prefixes, even with a blank after "&". A non-ASCII digit
    // reads as nothing, giving 0.
    struct Case { const char* text; double lenient, flowchart, stepRecord; };
    const Case cases[] = {
        {"  42", 42, 42, 42},
        {"5 16", 516, 516, 5},
        {"- 3", -3, -3, 0},
        {"1 E2", 100, 100, 1},
        {"&H1F", 31, 0, 0},
        {"& o17", 15, 0, 0},
        {"-0", -0.0, -0.0, -0.0},
        {"+7x", 7, 7, 7},
        {"123456789012345", 123456789012345.0, 123456789012345.0, 123456789012345.0},
        {"1234567890123456", 1234567890123456.0, 1234567890123456.0, 1234567890123456.0},
        {"12 3456789012345", 123456789012345.0, 123456789012345.0, 12},
        {"2.5e1", 25, 25, 25},
        {".5", 0.5, 0.5, 0.5},
        {"1e-999", 0, 0, 0},
        {"\u0661", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leadingNumber(text, kLenientReading), c.lenient);
        EXPECT_EQ(leadingNumber(text, kFlowchartReading), c.flowchart);
        EXPECT_EQ(leadingNumber(text, kStepRecordReading), c.stepRecord);
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign of the "-0" case is checked apart.
        EXPECT_EQ(std::signbit(leadingNumber(text, kStepRecordReading)), std::signbit(c.stepRecord));
    }
    // The leading reader turns overflow into infinity; wholeNumber below refuses a blank inside
    // the number.
    EXPECT_EQ(leadingNumber(u"-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(wholeNumber(u" &H10 "), 16.0);
    EXPECT_EQ(wholeNumber(u"1 6"), std::nullopt);
}

// Record lines as the data files hold them: a short plain decimal reads to the very double
// that from_chars gives for its digits, whatever its length, sign, point or blanks.
TEST(NumberText, RecordLinesReadToTheCorrectlyRoundedValue)
{
    struct Case { const char* line; std::optional<double> v; };
    const Case cases[] = {
        {" 0 ", 0.0}, {"-0", -0.0}, {"-0.0 ", -0.0}, {"007", 7.0}, {" 1,25", 1.25}, {"\t3\t", 3.0},
        {" 3\t ", 3.0}, {"\u00a04 ", 4.0}, {"5.", 5.0}, {"-.5", -0.5}, {"+6.5", 6.5},
        {"123456789012345", 123456789012345.0}, {"0.12345678901234", 0.12345678901234},
        {"9007199254740993", 9007199254740992.0}, {"0.1000000000000000055511151231257827", 0.1},
        {"", std::nullopt}, {" ", std::nullopt}, {"-", std::nullopt}, {" - 1", std::nullopt},
        {"1 2", std::nullopt}, {"1..2", std::nullopt}, {"1,2,3", std::nullopt}, {"1.2.", std::nullopt},
        {"--1", std::nullopt}, {"12a", std::nullopt}, {" x ", std::nullopt}, {" 5x", std::nullopt},
        {"\u0661", std::nullopt}, {"1\u00a02", std::nullopt},
    };
    for (const Case& k : cases) {
        const auto v = readRecordNumber(QStringView(QString::fromUtf8(k.line)));
        ASSERT_EQ(v.has_value(), k.v.has_value()) << k.line;
        if (v) {
            EXPECT_EQ(*v, *k.v) << k.line;
            EXPECT_EQ(std::signbit(*v), std::signbit(*k.v)) << k.line;
        }
    }

    // Digits of every length up to 17 around a point anywhere, most of them not exact in binary.
    std::uint64_t seed = 0x9E3779B97F4A7C15u;
    const auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int n = 0; n < 20000; ++n) {
        const int digits = 1 + static_cast<int>(next() % 17);
        // decimals is at most digits - 1, so the point never comes first. For example, digits = 5
        // and decimals = 2 gives "123.45".
        const int decimals = static_cast<int>(next() % static_cast<std::uint64_t>(digits));
        std::string number = next() % 3 == 0 ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            if (d == digits - decimals && decimals > 0)
                number += '.';
            number += static_cast<char>('0' + next() % 10);
        }
        double expected = 0;
        // from_chars always reads "." and rounds correctly, so it gives the expected double before
        // the line is altered.
        std::from_chars(number.data(), number.data() + number.size(), expected);
        QString line = QString::fromStdString(number);
        if (next() % 2)
            line.replace(QLatin1Char('.'), QLatin1Char(','));
        line = QString(static_cast<qsizetype>(next() % 3), QLatin1Char(' ')) + line
               + QString(static_cast<qsizetype>(next() % 3), QLatin1Char(' '));
        const auto v = readRecordNumber(QStringView(line));
        ASSERT_TRUE(v.has_value()) << number;
        // Bits are compared rather than values, so reading 0.0 where "-0.00" expects -0.0 would
        // fail.
        ASSERT_EQ(std::memcmp(&*v, &expected, sizeof expected), 0) << number << " read as " << *v;
    }
}

namespace {

// The same value, a zero's sign included.
void expectSame(std::optional<double> got, std::optional<double> expected)
{
    ASSERT_EQ(got.has_value(), expected.has_value());
    if (got) {
        EXPECT_EQ(*got, *expected);
        EXPECT_EQ(std::signbit(*got), std::signbit(*expected));
    }
}

std::optional<float> asSingle(std::optional<double> v)
{
    // The negated <= also sends NaN to nullopt. A value past the float maximum is treated as a
    // refused single.
    if (!v || !(std::fabs(*v) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*v);
}

std::optional<std::int32_t> asLong(std::optional<double> v)
{
    if (!v || !(std::fabs(*v) < 2e9))
        return std::nullopt;
    // nearbyint in the default rounding mode takes halves to even, as the record and typed whole
    // readers are expected to do.
    return static_cast<std::int32_t>(std::nearbyint(*v)); // halves to even
}

} // namespace

// Long runs of zeros before or after the point and exponents far out of range: every
// reading takes the value that the digits and the exponent give together, a value too small
// as 0 and a value too large as an overflow.
TEST(NumberText, LongDigitRunsAndLargeExponentsInEveryReading)
{
    for (const test::LongNumberCase& c : test::longNumberCases()) {
        // The texts run past 400 characters, so the trace shows their first 40 and the length.
        SCOPED_TRACE(c.text.left(40).toStdString() + " (" + std::to_string(c.text.size()) + " characters)");
        for (const NumberReading reading : {kLenientReading, kNetlistReading, kStepRecordReading})
            expectSame(leadingNumber(c.text, reading), c.leading);
        expectSame(wholeNumber(c.text), c.whole);
        expectSame(readTypedDouble(c.text), c.typed);
        EXPECT_EQ(readTypedNumber(c.text), asSingle(c.typed));
        expectSame(readRecordNumber(c.text), c.record);
        expectSame(readRecordNumber(QStringView(c.text)), c.record);
        EXPECT_EQ(readRecordSingle(c.text), asSingle(c.record));
        EXPECT_EQ(readRecordLong(c.text), asLong(c.record));
        EXPECT_EQ(readTypedWhole(c.text, -2000000000, 2000000000), asLong(c.typed));
    }
}
