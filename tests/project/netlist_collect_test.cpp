/*
 * Tests the step that collects free-format netlist items from text, and the text helpers that read
 * numbers and slices out of those items. The collect helper seeds the item table with known
 * values, feeds the bytes through a TextLineReader and records the count that comes back. Each
 * test can then tell which slots were overwritten, which were cleared and which were left alone.
 * The tests cover how lines split into items, the count and its limits, an unreadable path, the
 * number rules of leadingNumber and textWhole, and the clipping of textChars and textLast.
 */
#include "platform/text_file.h"
#include "project/netlist_collect.h"
#include "model/number_text.h"
#include "project/netlist_text.h"
#include "tests/model/number_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace tolmar;

namespace {

// Pairs the item table with the count the collector returned; the count stays -1 until collect has
// run.
struct Collected {
    std::unique_ptr<NetlistItems> items = std::make_unique<NetlistItems>();
    int count = -1;
};

// Seeds slot 9999 with keep9999 and slots 0..4 with "old", so a test can see whether a slot was
// stored, cleared or kept.
Collected collect(const QByteArray& bytes, const QString& keep9999 = QString())
{
    Collected c;
    c.items->Netlist_Item(9999) = keep9999;
    for (int k = 0; k < 5; ++k)
        c.items->Netlist_Item(k) = QStringLiteral("old");
    TextLineReader r;
    r.setData(bytes);
    // The returned count is kept as it is, so tests can compare it with the number of slots
    // actually stored.
    c.count = collectNetlistItems(r, *c.items);
    return c;
}

} // namespace

TEST(NetlistCollect, ItemsAreReadFreeFormatAfterTheNetlistItem)
{
    // Items begin after the first line starting with exactly "(netlist ". A comma ends an item
    // even inside "1,5", and leading blanks and tabs are dropped. A quoted item keeps its comma
    // and loses its quotes, and the text after the closing quote up to the next comma ("tail") is
    // dropped. "a," gives "a" and an empty item.
    const Collected c = collect("(attr \"x\" \"y\")\r\n"
                                "(netlist \"s\"\r\n"
                                "   (attr \"K\" \"1,5\")\r\n"
                                "\r\n"
                                "\t\"quoted, kept\" tail,next\r\n"
                                "(node \"U05\" \"3\")\r\n"
                                "a,\r\n"
                                "\xCF\xF3\xF1\xEA\r\n"
                                ")\r\n");
    const QStringList expected{"(attr \"K\" \"1", "5\")", "", "quoted, kept", "next", "(node \"U05\" \"3\")", "a", "",
                               "Пуск"};
    // 10 is the nine stored items plus the closing ")", which is counted but not stored.
    ASSERT_EQ(c.count, expected.size() + 1);
    for (int k = 0; k < expected.size(); ++k)
        EXPECT_EQ(c.items->Netlist_Item(k), expected.at(k)) << k;
    EXPECT_EQ(c.items->Netlist_Item(expected.size()), ""); // the last item is never stored
}

TEST(NetlistCollect, CountsAndLimits)
{
    // No "(netlist " item (the comparison is exact): nothing stored, count 0, table cleared.
    Collected none = collect("(Netlist \"s\"\r\n(netlist\"s\"\r\na\r\nb\r\n", "keep");
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.items->Netlist_Item(0), "");
    EXPECT_EQ(none.items->Netlist_Item(9999), "keep");

    // The "(netlist " item itself the last: nothing to store.
    EXPECT_EQ(collect("x\r\n(netlist \"s\"\r\n").count, 1);
    // Without a final line end the last line is still the last item.
    Collected noEnd = collect("(netlist \"s\"\r\na\r\n)");
    EXPECT_EQ(noEnd.count, 2);
    EXPECT_EQ(noEnd.items->Netlist_Item(0), "a");

    // With n lines i1..in plus ")", the count stops at 10001 and slots 0..9999 hold i1..i10000.
    // For n = 10000 that is exactly 10000 items plus ")"; for 10500 the extra lines are neither
    // counted nor stored.
    for (const int n : {10000, 10001, 10500}) {
        QByteArray bytes("(netlist \"s\"\r\n");
        for (int k = 1; k <= n; ++k)
            bytes += "i" + QByteArray::number(k) + "\r\n";
        bytes += ")\r\n";
        Collected c = collect(bytes, "keep");
        EXPECT_EQ(c.count, 10001) << n;
        EXPECT_EQ(c.items->Netlist_Item(9999), "i10000") << n;
        // item(10001) is read past the last stored slot and must be empty.
        EXPECT_EQ(c.items->item(10001), "") << n;
    }
}

TEST(NetlistCollect, UnreadableFileLeavesTheItems)
{
    auto items = std::make_unique<NetlistItems>();
    items->Netlist_Item(0) = QStringLiteral("old");
    // A path that cannot be opened gives an empty optional and leaves slot 0 as it was.
    EXPECT_FALSE(collectNetlistItems(QStringLiteral("/nonexistent/dir/scheme.net"), *items).has_value());
    EXPECT_EQ(items->Netlist_Item(0), "old");
    // The path overload reads a fixture file; the compiler tests also rely on fixture_a.net giving
    // 47 items.
    const std::optional<int> fixture = collectNetlistItems(QStringLiteral(TOLMAR_FIXTURES "/netlist/fixture_a.net"), *items);
    ASSERT_TRUE(fixture.has_value());
    EXPECT_EQ(*fixture, 47);
}

// leadingNumber reads the longest numeric prefix. Blanks inside the number are skipped, so " - 1
// 2.5e1x" reads -12.5e1 = -125. A quote, comma or letter ends the number, and a text that does not
// start with a number reads 0. "1e" without exponent digits keeps 1, and an underflow gives 0.
TEST(NetlistText, ValueOfAText)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"05", 5},       {"5\"", 5},      {"35\")", 35},    {"\"5", 0},       {"", 0},
        {" - 1 2.5e1x", -125}, {"+7", 7}, {".5", 0.5},      {"5.", 5},        {"1e", 1},
        {"1e+2", 100},   {"2E-1", 0.2},   {"e5", 0},        {"--5", 0},       {"1,5", 1},
        {"1e-999", 0},   {"12.345678", 12.345678},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text), kNetlistReading), c.value) << c.text;
    // An overflow, from the exponent or from 400 digits, gives infinity rather than a large finite
    // value.
    EXPECT_TRUE(std::isinf(leadingNumber(u"1e999", kNetlistReading)));
    EXPECT_TRUE(std::isinf(leadingNumber(QString(400, u'9'), kNetlistReading)));
    // textWhole rounds halves to the even whole number (2.5 to 2, 3.5 to 4) and throws Fault above
    // 32767.
    EXPECT_EQ(textWhole(u"2.5"), 2);
    EXPECT_EQ(textWhole(u"3.5"), 4);
    EXPECT_THROW(textWhole(u"40000"), Fault);
    // Digits and exponent decide together: tiny is 0, huge does not fit.
    for (const test::LongNumberCase& c : test::longNumberCases()) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        if (std::fabs(c.leading) <= 32767)
            EXPECT_EQ(textWhole(c.text), static_cast<int>(std::nearbyint(c.leading)));
        else
            EXPECT_THROW(textWhole(c.text), Fault);
    }
}

// textChars takes 1-based inclusive positions. In "(compInst \"U05\"", positions 12..14 are U05,
// and position 15 is the closing quote and the last character.
TEST(NetlistText, SlicesKeepWhatExists)
{
    const QString s = QStringLiteral("(compInst \"U05\"");
    EXPECT_EQ(textChars(s, 12, 14), "U05");
    // An end past the text is clipped; a start past the end, or a start after the end, gives an
    // empty text.
    EXPECT_EQ(textChars(s, 15, 20), "\"");
    EXPECT_EQ(textChars(s, 17, 20), "");
    EXPECT_EQ(textChars(s, 3, 2), "");
    // textLast returns the whole text when it is shorter than the count.
    EXPECT_EQ(textLast(s, 3), "05\"");
    EXPECT_EQ(textLast(QStringLiteral("ab"), 5), "ab");
}
