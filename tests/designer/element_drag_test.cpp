#include "designer/element_drag.h"

#include <gtest/gtest.h>

namespace tolmar {
namespace {

TEST(ElementDrag, SnapTakesTheRemainderWithTheValuesSign)
{
    struct Case {
        int v, step, snapped;
    };
    const Case cases[] = {
        {23, 5, 20}, {-7, 5, -5}, {23, 0, 23}, {23, 1, 23}, {20, 5, 20},
        {23, -5, 20}, {-7, -5, -5}, {0, 5, 0}, {1089, 7, 1085}, {7, 32767, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(snapToGrid(c.v, c.step), c.snapped) << c.v << " step " << c.step;
}

TEST(ElementDrag, MovesWithinTheBoundsAndStoresTheSnappedPlaceAlways)
{
    struct Case {
        QPoint pos, down, pointer;
        int step, maxTop;
        QPoint snapped, place;
    };
    const Case cases[] = {
        // Left 12, pressed 3 in, pointer 14 in: 23 snaps to 20.
        {{12, 40}, {3, 3}, {14, 3}, 5, kElementBottom, {20, 40}, {20, 40}},
        // Too far right: the element stays, the stored X follows.
        {{745, 40}, {3, 3}, {18, 3}, 5, kElementBottom, {760, 40}, {745, 40}},
        {{10, 10}, {5, 5}, {4, 5}, 1, kElementBottom, {9, 10}, {9, 10}},
        // Left of the page and above it: nothing moves.
        {{1, 1}, {5, 5}, {2, 2}, 1, kElementBottom, {-2, -2}, {1, 1}},
        // The handle may go lower than an element.
        {{100, 1090}, {0, 0}, {0, 5}, 1, kElementBottom, {100, 1095}, {100, 1090}},
        {{100, 1090}, {0, 0}, {0, 5}, 1, kHandleBottom, {100, 1095}, {100, 1095}},
        // A project file may give step 0: values stay as they are.
        {{12, 40}, {3, 3}, {14, 4}, 0, kElementBottom, {23, 41}, {23, 41}},
    };
    for (const Case& c : cases) {
        const DragMove m = dragMove(c.pos, c.down, c.pointer, c.step, c.maxTop);
        EXPECT_EQ(m.snapped, c.snapped) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(m.place, c.place) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(m.wanted, c.pos - c.down + c.pointer);
    }
}

TEST(ElementDrag, TipsNameTheElementAndItsPlace)
{
    const QLocale point(QLocale::C);
    struct Case {
        TipKind kind;
        int index, left, top;
        double points;
        const char* tip;
    };
    const Case cases[] = {
        {TipKind::Text, 3, 100, 200, 0, "Tекст 3, X - 26.458, Y - 52.916"},
        {TipKind::Stamp, 0, 40, 10, 0, "Дата_Час , X - 10.5832, Y - 2.6458"},
        {TipKind::Graph, 0, 20, 122, 0, "Графік X - 20Y - 122"},
        {TipKind::Parameter, 1, 100, 200, 14, "Параметр 1, X - 100, Y - 200 14"},
        {TipKind::Parameter, 2, 5, 6, 15.75, "Параметр 2, X - 5, Y - 6 15.75"},
        {TipKind::Line, 4, 7, 8, 0, "Лінія 4, X - 7, Y - 8"},
        {TipKind::Table, 1, -3, 8, 0, "Таблиця 1, X - -3, Y - 8"},
        {TipKind::Picture, 8, 0, 1090, 0, "Малюнок 8, X - 0, Y - 1090"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(elementTip(c.kind, c.index, c.left, c.top, c.points, point), QString::fromUtf8(c.tip)) << c.tip;
    // The first letter of the text tip is a Latin T.
    EXPECT_EQ(elementTip(TipKind::Text, 1, 0, 0, 0, point).at(0), QLatin1Char('T'));

    const QLocale comma(QLocale::Ukrainian, QLocale::Ukraine);
    EXPECT_EQ(elementTip(TipKind::Text, 3, 100, 200, 0, comma), QStringLiteral("Tекст 3, X - 26,458, Y - 52,916"));
    EXPECT_EQ(elementTip(TipKind::Parameter, 1, 100, 200, 15.75, comma),
              QStringLiteral("Параметр 1, X - 100, Y - 200 15,75"));
}

TEST(ElementDrag, HandleSitsAtTheLinesEnd)
{
    EXPECT_EQ(handleAtLineEnd(QRect(10, 100, 83, 2)), QPoint(94, 97));
    EXPECT_EQ(handleAtLineEnd(QRect(10, 100, 2, 50)), QPoint(7, 151));
    EXPECT_EQ(handleAtLineEnd(QRect(10, 100, 5, 5)), QPoint(16, 97)); // as wide as high: horizontal
}

TEST(ElementDrag, HandleTurnsTheLineByHowFarThePointerIs)
{
    const QRect line(10, 100, 83, 2);
    // 50 below the top: within the width, stays horizontal.
    EXPECT_EQ(resizedLine(line, {140, 150}, {140, 150}), QRect(10, 100, 130, 2));
    // 100 below: more than the width, turns vertical.
    EXPECT_EQ(resizedLine(line, {140, 200}, {140, 200}), QRect(10, 100, 2, 100));
    // Left of the line's start: the length is the distance.
    EXPECT_EQ(resizedLine(line, {4, 100}, {0, 100}), QRect(10, 100, 10, 2));
    // The turn is judged on the pointer, the length on the snapped place.
    EXPECT_EQ(resizedLine(QRect(10, 100, 2, 30), {12, 133}, {10, 130}), QRect(10, 100, 2, 30));
}

TEST(ElementDrag, GridStepTakesTheLeadingNumberAndRefusesZeroAndOverflow)
{
    const std::pair<const char*, std::optional<int16_t>> cases[] = {
        {"2.5", 2},    {"3.5", 4},          {"7 ab", 7},          {"5", 5},
        {"2,5", 2},    {"-5", -5},          {"32767", 32767},     {"-32768", -32768},
        {"0", {}},     {"abc", {}},         {"", {}},             {"0.4", {}},
        {"40000", {}}, {"-32769", {}},      {"1e999", {}},
    };
    for (const auto& [text, step] : cases)
        EXPECT_EQ(gridStepFromText(QString::fromUtf8(text)), step) << text;
}

} // namespace
} // namespace tolmar
