/*
 * Checks Array1 and Array2, tables whose inclusive index bounds are template arguments and which
 * take a name and an optional fill value. Copies are independent, and elements() lays a table out
 * row by row. slice(start, count) returns a span that must fit the bounds, and for Array2 one row;
 * out-of-range calls throw Fault.
 */
#include "model/checked_array.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>

using namespace tolmar;

namespace {

struct Tables {
    // Bounds are inclusive, so 0 to 4000 is 4001 floats, and sevens has three elements, each
    // filled with 7.
    Array1<float, 0, 4000> zeros{"zeros"};
    Array1<int, 1, 3> sevens{"sevens", 7};
    Array2<QString, 0, 3, 0, 500> texts{"texts"};
    Array1<QString, 0, 2> dashes{"dashes", QStringLiteral("-")};
};

} // namespace

TEST(CheckedArray, StartValuesAndIndependentCopies)
{
    auto t = std::make_unique<Tables>();
    EXPECT_EQ(t->zeros(0), 0.0f);
    EXPECT_EQ(t->zeros(4000), 0.0f);
    EXPECT_EQ(t->sevens(1), 7);
    EXPECT_EQ(t->sevens(3), 7);
    EXPECT_TRUE(t->texts(3, 500).isNull());
    EXPECT_EQ(t->dashes(2), QStringLiteral("-"));

    t->texts(2, 7) = QStringLiteral("x");
    t->zeros(10) = 1.5f;
    // The copy owns its storage, so clearing its text and float leaves t unchanged.
    auto copy = std::make_unique<Tables>(*t);
    EXPECT_EQ(copy->texts(2, 7), QStringLiteral("x"));
    EXPECT_EQ(copy->zeros(10), 1.5f);
    copy->texts(2, 7).clear();
    copy->zeros(10) = 0.0f;
    EXPECT_EQ(t->texts(2, 7), QStringLiteral("x"));
    EXPECT_EQ(t->zeros(10), 1.5f);
    *copy = *t;
    EXPECT_EQ(copy->texts(2, 7), QStringLiteral("x"));

    // The whole table in order: (i, j) at (i - lo1) * rowLength + (j - lo2).
    EXPECT_EQ(t->texts.elements()[2 * decltype(t->texts)::rowLength + 7], QStringLiteral("x"));
    EXPECT_EQ(t->sevens.elements().size(), 3u);
}

TEST(CheckedArray, SliceIsCheckedAtBothEnds)
{
    Array1<int, 1, 5> a{"a"};
    for (int i = 1; i <= 5; ++i)
        a(i) = 10 * i;
    const std::span<int> s = a.slice(2, 3);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0], 20);
    EXPECT_EQ(s[2], 40);
    s[1] = 7;
    EXPECT_EQ(a(3), 7);
    EXPECT_EQ(a.slice(5, 1)[0], 50);
    EXPECT_TRUE(a.slice(3, 0).empty());
    // 4 + 3 would run past 5, start 0 lies below the lower bound, and start 6 faults even with
    // count 0.
    EXPECT_THROW(a.slice(4, 3), Fault);
    EXPECT_THROW(a.slice(0, 2), Fault);
    EXPECT_THROW(a.slice(6, 0), Fault);

    // A slice of a two-dimensional table stays inside its row, though the next row follows
    // in memory.
    Array2<int, 1, 3, 0, 4> b{"b"};
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 4; ++j)
            b(i, j) = 10 * i + j;
    const std::span<int> row = b.slice(2, 1, 4);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], 21);
    EXPECT_EQ(row[3], 24);
    row[2] = 7;
    EXPECT_EQ(b(2, 3), 7);
    EXPECT_TRUE(b.slice(3, 4, 0).empty());
    // Columns 1 to 5 run past 4, and rows 4 and 0 lie outside 1 to 3.
    EXPECT_THROW(b.slice(2, 1, 5), Fault);
    EXPECT_THROW(b.slice(2, -1, 2), Fault);
    EXPECT_THROW(b.slice(4, 0, 1), Fault);
    EXPECT_THROW(b.slice(0, 0, 0), Fault);
}
