/*
 * Tests the text helpers of tolmar::alg: leadingValue, the one-based slicing and search functions,
 * and readNetItems, which splits a netlist text into the items after the netlist item.
 */
#include "project/alg/alg_text.h"

#include "model/fault.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolmar;
using namespace tolmar::alg;

TEST(AlgText, LeadingValue)
{
    struct Case {
        const char* text;
        double value;
    };
    // Spaces and tabs inside the number are skipped ("1 2" gives 12, "- 5" gives -5), reading
    // stops at the first other character, and an exponent without digits is dropped.
    const Case cases[] = {
        {"", 0},          {"abc", 0},        {"12", 12},       {"  7x", 7},       {"-3", -3},
        {"+4", 4},        {"2.5", 2.5},      {".5", 0.5},      {"1.2.3", 1.2},    {"5 = 20", 5},
        {"1 2", 12},      {"- 5", -5},       {"\t9", 9},       {"3-5", 3},        {"1E3", 1000},
        {"1e-2", 0.01},   {"2E", 2},         {"2E+", 2},       {"4\")", 4},       {"(3)", 0},
        {"12_3", 12},     {"1\" ", 1},       {"-", 0},         {".", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingValue(QString::fromUtf8(c.text)), c.value) << c.text;
    // An exponent past the double range gives infinity upward and 0 downward.
    EXPECT_TRUE(std::isinf(leadingValue(u"1E999")));
    EXPECT_EQ(leadingValue(u"1E-999"), 0.0);
}

TEST(AlgText, SlicesCountFromOneAndRefuseNegativeLengths)
{
    const QString s = QStringLiteral("abcdef");
    // Positions count from 1, so mid(s, 2, 3) takes characters 2 to 4; a length past the end is
    // cut and a start past the end gives an empty string.
    EXPECT_EQ(mid(s, 2, 3), "bcd");
    EXPECT_EQ(mid(s, 5, 10), "ef");
    EXPECT_EQ(mid(s, 9, 2), "");
    EXPECT_EQ(mid(s, 3, 0), "");
    EXPECT_EQ(right(s, 2), "ef");
    EXPECT_EQ(right(s, 9), "abcdef");
    EXPECT_THROW(mid(s, 2, -1), Fault);
    // findFrom and beginsWith ignore case; findFrom returns a one-based position, and 0 when
    // nothing is found from the given start.
    EXPECT_EQ(findFrom(s, QStringLiteral("CD")), 3);
    EXPECT_EQ(findFrom(s, QStringLiteral("cd"), 4), 0);
    EXPECT_TRUE(beginsWith(s, QStringLiteral("ABC")));
    EXPECT_FALSE(beginsWith(s, QStringLiteral("bc")));
}

TEST(AlgText, ItemsAfterTheNetlistItem)
{
    const QString text = QStringLiteral("skipped, too\r\n"
                                        "  (netlist \"x\"\r\n"
                                        "  (attr \"v\" \"1,5\" (pt 0 0))\r\n"
                                        "\r\n"
                                        "\"quoted, kept\" tail\n"
                                        "  )\r\n"
                                        ")\r\n");
    // Everything up to and including the netlist item is skipped and items are trimmed; an item
    // that begins with a quote keeps only the quoted text, comma included.
    const NetItems r = readNetItems(text, 100);
    ASSERT_EQ(r.status, NetItems::Status::Ok);
    // A comma splits an item, an empty line is an empty item, and the last item is not kept.
    const QStringList expected = {QStringLiteral("(attr \"v\" \"1"), QStringLiteral("5\" (pt 0 0))"), QString(),
                                  QStringLiteral("quoted, kept"), QStringLiteral(")")};
    EXPECT_EQ(r.items, expected);
}

TEST(AlgText, MissingNetlistAndTooManyItems)
{
    // The netlist item must be in lower case, and empty text has none.
    EXPECT_EQ(readNetItems(QStringLiteral("(NETLIST \"x\"\r\n(a)\r\n"), 10).status, NetItems::Status::NoNetlist);
    EXPECT_EQ(readNetItems(QString(), 10).status, NetItems::Status::NoNetlist);
    // Three items to keep; the fourth is the last one and is not kept.
    EXPECT_EQ(readNetItems(QStringLiteral("(netlist \"x\"\r\n1\r\n2\r\n3\r\n4\r\n"), 3).status,
              NetItems::Status::Ok);
    // The limit counts kept items: five items after the netlist item leave four to keep, one more
    // than 3.
    EXPECT_EQ(readNetItems(QStringLiteral("(netlist \"x\"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"), 3).status,
              NetItems::Status::TooMany);
    // A netlist item that is the last item leaves nothing to keep.
    const NetItems last = readNetItems(QStringLiteral("(netlist \"x\""), 3);
    EXPECT_EQ(last.status, NetItems::Status::Ok);
    EXPECT_TRUE(last.items.isEmpty());
}
