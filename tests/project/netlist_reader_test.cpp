/*
 * Exercises the netlist item reader and the collection built on it. itemsOf drains a
 * NetlistItemReader until atEnd(), so each case compares the full item sequence. The later tests
 * feed whole netlist texts to collectNetlistItems and check which items are stored, the
 * netlistFound flag, compileCount() and the 10000-item cap.
 */
#include "project/netlist_reader.h"

#include <gtest/gtest.h>

using namespace tolmar;

namespace {

QStringList itemsOf(const QString& text)
{
    NetlistItemReader in(text);
    QStringList out;
    while (!in.atEnd())
        out << in.next();
    return out;
}

} // namespace

TEST(NetlistItems, FreeFormatItems)
{
    struct Case {
        const char* text;
        QStringList items;
    };
    // Items split at commas and at line ends. Leading blanks and tabs are dropped but trailing
    // ones are kept, so " b " gives "b ". Quotes are removed and commas inside them kept. Text
    // between a closing quote and the next comma is lost. An unclosed quote ends at the line end.
    // Empty lines and a trailing comma yield empty items.
    const Case cases[] = {
        {"  (compInst \"U05\"\r\n", {"(compInst \"U05\""}},
        {"(attr \"A\" \"1,5\")\r\n", {"(attr \"A\" \"1", "5\")"}},
        {"a, b ,c\n", {"a", "b ", "c"}},
        {"\"quoted, text\" ,next\r\n", {"quoted, text", "next"}},
        {"\"open quote\r\nx\r\n", {"open quote", "x"}},
        {"\r\n\r\nx", {"", "", "x"}},
        {"\t(net \"N1\"\n", {"(net \"N1\""}},
        {"a,\r\n", {"a", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemsOf(QString::fromUtf8(c.text)), c.items) << c.text;
}

TEST(NetlistItems, CollectionAfterTheNetlistItem)
{
    const QString text = QStringLiteral(
        "HEADER \"x.net\"\r\n"
        "(netlist \"N1\"\r\n"
        "  (compInst \"U05\"\r\n"
        "(originalName \"SUM2_4\")\r\n"
        "(attr \"A\" \"1,5\")\r\n"
        ")\r\n");
    // Lines up to and including the one starting with "(netlist " are skipped, and the closing ")"
    // is not among the stored items; compileCount() is one more than the four stored items.
    const NetlistCollection c = collectNetlistItems(text);
    EXPECT_TRUE(c.netlistFound);
    EXPECT_EQ(c.items, (QStringList{"(compInst \"U05\"", "(originalName \"SUM2_4\")", "(attr \"A\" \"1", "5\")"}));
    EXPECT_EQ(c.compileCount(), 5);

    // The comparison takes the first nine characters exactly, blank included.
    for (const char* t : {"(netlist\r\n(a\r\n(b\r\n)\r\n", "(NETLIST x\r\n(a\r\n)\r\n", "(a\r\n(b\r\n"}) {
        const NetlistCollection none = collectNetlistItems(QString::fromLatin1(t));
        EXPECT_FALSE(none.netlistFound) << t;
        EXPECT_TRUE(none.items.isEmpty()) << t;
        EXPECT_EQ(none.compileCount(), 0) << t;
    }

    // Without a line end the last item also reaches the end and is not stored.
    const NetlistCollection tail = collectNetlistItems(QStringLiteral("(netlist a\n(x\n(y"));
    EXPECT_EQ(tail.items, QStringList{"(x"});
    const NetlistCollection last = collectNetlistItems(QStringLiteral("(netlist a\r\n"));
    EXPECT_TRUE(last.netlistFound);
    EXPECT_EQ(last.compileCount(), 1);
}

TEST(NetlistItems, AtMostTenThousandItems)
{
    auto netlist = [](int items) {
        QString t = QStringLiteral("(netlist \"big\"\r\n");
        for (int i = 0; i < items; ++i)
            t += QStringLiteral("(node \"U%1\")\r\n").arg(i);
        return t + QStringLiteral(")\r\n");
    };
    // Exactly 10000 items fit without tooMany; the 10001st sets tooMany and is dropped, leaving
    // the first 10000.
    const NetlistCollection full = collectNetlistItems(netlist(10000));
    EXPECT_FALSE(full.tooMany);
    EXPECT_EQ(full.items.size(), 10000);
    EXPECT_EQ(full.items.last(), "(node \"U9999\")");
    EXPECT_EQ(full.compileCount(), 10001);

    const NetlistCollection over = collectNetlistItems(netlist(10001));
    EXPECT_TRUE(over.tooMany);
    EXPECT_EQ(over.items.size(), 10000);
}
