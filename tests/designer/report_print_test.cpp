/*
 * Tests printReportPage, which sends a page's parameters, pictures, texts, lines, graph, time
 * stamp and tables to a PrintRecorder, and fitText, which shortens a string to a width. Each test
 * sets Rep_*_Used flags and values in DesignerTables and describes the page's elements in
 * ReportPageElements, keyed by slot. It then prints and reads the recorded drawing ops, printer
 * events and pen position. In every case shown, element coordinates are multiplied by 15 on paper
 * (10, 20 lands at 150, 300), and a text line advances by 240.
 */
#include "designer/report_print.h"

#include "platform/reporter.h"
#include "platform/paint_recorder.h"
#include "platform/print_recorder.h"

#include <QLine>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

using Kind = PaintRecorder::Kind;
using Event = PrintRecorder::Event;

// Builds a blue, 12 point Arial label at the given position; tests then change single font fields.
PrintedLabel label(int left, int top, const QString& caption = {}, bool underline = false)
{
    PrintedLabel e;
    e.left = left;
    e.top = top;
    e.font.name = QStringLiteral("Arial");
    e.font.size = 12;
    e.font.underline = underline;
    e.colour = 0x0000FF;
    e.caption = caption;
    return e;
}

// The print() helper runs printReportPage on the fixture's tables and page, with messages
// collecting what the user would be shown, and returns its success flag.
struct ReportPrint : ::testing::Test {
    std::unique_ptr<DesignerTables> d = std::make_unique<DesignerTables>();
    ReportPageElements page;
    PrintRecorder printer;
    RecordingReporter messages;

    bool print() { return printReportPage(printer, *d, page, messages); }
    std::vector<PaintRecorder::Op> ops(Kind kind) const { return printer.drawing.ofKind(kind); }
    // Texts of the recorded text ops, in drawing order.
    std::vector<QString> texts() const
    {
        std::vector<QString> out;
        for (const auto& op : ops(Kind::Text))
            out.push_back(op.text);
        return out;
    }
};

TEST_F(ReportPrint, ParametersPrintTheirStoredValueInTheElementsFont)
{
    // 1: never given a value; 2: the saved placeholder; 3: a number; 4: in use but no
    // element; 5: an element whose slot is free.
    for (int i = 1; i <= 4; ++i)
        d->Rep_Parametr_Used(i) = 1;
    d->Rep_Parametr_Value(2) = QStringLiteral("8");
    d->Rep_Parametr_Value(3) = 12.5;
    d->Rep_Parametr_Value(4) = QStringLiteral("lost");
    d->Rep_Parametr_Value(5) = QStringLiteral("free");
    // Slot 1 is used but has no stored value, slot 4 has no element and slot 5's flag is clear, so
    // only slots 2 and 3 print. The caption "888" gives way to the stored "8".
    page.parameters = {{1, label(1, 1, QStringLiteral("1234"))},
                       {2, label(10, 20, QStringLiteral("888"))},
                       {3, label(30, 40)},
                       {5, label(50, 60)}};
    page.parameters[2].font.bold = true;

    EXPECT_TRUE(print());
    // The number 12.5 prints as "12.5".
    ASSERT_EQ(texts(), (std::vector<QString>{"8", "12.5"}));
    const auto text = ops(Kind::Text);
    EXPECT_EQ(QPoint(text[0].x1, text[0].y1), QPoint(150, 300));
    EXPECT_EQ(QPoint(text[1].x1, text[1].y1), QPoint(450, 600));
    EXPECT_EQ(text[0].font.name, "Arial");
    EXPECT_TRUE(text[0].font.bold);
    EXPECT_FALSE(text[1].font.bold);
    EXPECT_EQ(text[0].colour, 0x0000FFu);
    // The value ends its line.
    EXPECT_EQ(printer.currentX(), 0);
    // After the last value at y 600, the pen rests at the start of the next line: x 0, y 600 +
    // 240.
    EXPECT_EQ(printer.currentY(), 600 + 240);
    EXPECT_EQ(printer.count(Event::EndDoc), 1);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ReportPrint, TextLinesPrintOneLineHeightApartAndAreKept)
{
    d->Rep_Text_Used(128) = 1;
    // The caption is split on CRLF into three lines.
    page.texts = {{128, label(10, 20, QStringLiteral("один\r\nдва\r\nтри"), true)}};
    print();
    const auto text = ops(Kind::Text);
    ASSERT_EQ(text.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(text[k].x1, 150);
        // Each line prints 240 lower: 300, 540, 780.
        EXPECT_EQ(text[k].y1, 300 + 240 * k);
        EXPECT_TRUE(text[k].font.underline);
    }
    // Printing also stores each line in Rep_Text_Line, starting from index 0.
    EXPECT_EQ(d->Rep_Text_Line(0), "один");
    EXPECT_EQ(d->Rep_Text_Line(1), "два");
    EXPECT_EQ(d->Rep_Text_Line(2), "три");
}

TEST_F(ReportPrint, ATextLongerThanTheWorkLinesPrintsWhole)
{
    QStringList lines;
    for (int k = 0; k < 140; ++k)
        lines << QString::number(k);
    d->Rep_Text_Used(1) = 1;
    page.texts = {{1, label(0, 0, lines.join(QStringLiteral("\r\n")))}};
    EXPECT_TRUE(print());
    const auto text = ops(Kind::Text);
    ASSERT_EQ(text.size(), 140u);
    EXPECT_EQ(text.back().y1, 139 * 240);
    EXPECT_EQ(d->Rep_Text_Line(128), "128");
}

TEST_F(ReportPrint, LinesAreFilledBoxesUpwardWhenWiderThanHigh)
{
    struct Case {
        int width, height;
        QRect box; // (x1, y1) to (x2, y2) as drawn
    } cases[] = {
        {100, 2, QRect(QPoint(150, 300), QPoint(1650, 270))},
        {2, 100, QRect(QPoint(150, 300), QPoint(180, 1800))},
        {5, 5, QRect(QPoint(150, 300), QPoint(225, 375))},
    };
    // Sizes scale by 15. Width 100 by height 2 draws from (150, 300) upward to y 270 because it is
    // wider than high. The 2 by 100 shape and the 5 by 5 square grow downward to 1800 and 375.
    for (const Case& c : cases) {
        printer.drawing.reset();
        d->Rep_Line_Used(64) = 1;
        page.lines = {{64, PrintedLine{10, 20, c.width, c.height, 0x00FF00}}};
        // A dotted, width 7 pen is set beforehand to show that the box still comes out solid with
        // width 1.
        printer.setLineWidth(7);
        printer.setLineStyle(LineStyle::Dot);
        print();
        const auto boxes = ops(Kind::FilledBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(QRect(QPoint(boxes[0].x1, boxes[0].y1), QPoint(boxes[0].x2, boxes[0].y2)), c.box) << c.width;
        EXPECT_EQ(boxes[0].colour, 0x00FF00u);
        EXPECT_EQ(boxes[0].width, 1);
        EXPECT_EQ(boxes[0].style, LineStyle::Solid);
    }
}

TEST_F(ReportPrint, TablesAreRuledFromTheSlotsPlace)
{
    d->Rep_Tab_Used(2) = 1;
    // The position comes from Rep_Tab_X and Rep_Tab_Y: (100, 200) times 15 is (1500, 3000).
    d->Rep_Tab_X(2) = 100;
    d->Rep_Tab_Y(2) = 200;
    PrintedTable t;
    t.font.name = QStringLiteral("Courier");
    t.font.size = 9;
    t.font.bold = true;
    // Two columns of 1000 and three rows; the expected rules place rows 300 apart, from 3000 down
    // to 3900.
    t.colWidths = {1000, 1000};
    t.cells = {{"A", "B"}, {"1234567890", "x"}, {"", "y"}};
    page.tables = {{2, t}};
    // An italic font already on the printer stays set while the table's name, size and bold are
    // applied.
    printer.setFont(PaintFont{QString(), 0, false, true});   // italic stays
    print();

    std::vector<QLine> lines;
    for (const auto& op : ops(Kind::Line))
        lines.emplace_back(op.x1, op.y1, op.x2, op.y2);
    // Two horizontal rules fall between the rows and one vertical rule between the columns, inside
    // a single outline box.
    EXPECT_EQ(lines, (std::vector<QLine>{{1500, 3300, 3500, 3300}, {1500, 3600, 3500, 3600}, {2500, 3000, 2500, 3900}}));
    const auto outline = ops(Kind::Box);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(QRect(QPoint(outline[0].x1, outline[0].y1), QPoint(outline[0].x2, outline[0].y2)),
              QRect(QPoint(1500, 3000), QPoint(3500, 3900)));

    const auto text = ops(Kind::Text);
    ASSERT_EQ(text.size(), 6u);
    // Cell text is inset 20 across and 30 down from the cell's corner.
    EXPECT_EQ(QPoint(text[0].x1, text[0].y1), QPoint(1520, 3030));
    EXPECT_EQ(QPoint(text[1].x1, text[1].y1), QPoint(2520, 3030));
    EXPECT_EQ(QPoint(text[2].x1, text[2].y1), QPoint(1520, 3330));
    EXPECT_EQ(text[2].text, "12345678"); // 8 characters of 120 fit in 1000
    EXPECT_EQ(text[0].font.name, "Courier");
    EXPECT_TRUE(text[0].font.bold);
    EXPECT_TRUE(text[0].font.italic);
}

TEST(FitText, CutsFromTheRightAndMayEndEmpty)
{
    PrintRecorder printer;
    // At 120 per character, as in the table test, 360 fits three characters and 100 fits none.
    EXPECT_EQ(fitText(printer, QStringLiteral("abcdef"), 360), "abc");
    EXPECT_EQ(fitText(printer, QStringLiteral("abc"), 360), "abc");
    EXPECT_EQ(fitText(printer, QStringLiteral("abc"), 100), "");
    EXPECT_EQ(fitText(printer, QString(), 0), "");
}

TEST_F(ReportPrint, TheStampKeepsTheUnderlineOfTheLastText)
{
    d->Rep_Text_Used(3) = 1;
    d->Rep_Text_Used(7) = 1;
    page.texts = {{3, label(0, 0, QStringLiteral("a"))}, {7, label(0, 0, QStringLiteral("b"), true)}};
    // The stamp's own font asks for bold but not underline, yet it prints underlined, taking the
    // underline of the last text printed before it (slot 7).
    page.stamp = label(40, 50, QStringLiteral("05.03.24 14:07"));
    page.stamp.font.bold = true;

    print();
    // Rep_Time_Placed is still clear, so the stamp is skipped.
    EXPECT_EQ(printer.drawing.findText(QStringLiteral("05.03.24 14:07")), nullptr); // not placed

    d->Rep_Time_Placed = 1;
    printer.drawing.reset();
    print();
    const auto* stamp = printer.drawing.findText(QStringLiteral("05.03.24 14:07"));
    ASSERT_NE(stamp, nullptr);
    // (40, 50) times 15 is (600, 750).
    EXPECT_EQ(QPoint(stamp->x1, stamp->y1), QPoint(600, 750));
    EXPECT_TRUE(stamp->font.underline);
    EXPECT_TRUE(stamp->font.bold);
}

TEST_F(ReportPrint, ElementsPrintInTheirKindsOrder)
{
    const QImage* none = nullptr;
    d->Rep_Parametr_Used(1) = 1;
    d->Rep_Parametr_Value(1) = QStringLiteral("p");
    d->Rep_Image_Used(8) = 1;
    d->Rep_Image_Used(2) = 1; // no element
    d->Rep_Text_Used(1) = 1;
    d->Rep_Line_Used(1) = 1;
    d->Rep_Time_Placed = 1;
    d->Rep_Tab_Used(1) = 1;
    page.parameters = {{1, label(0, 0)}};
    page.pictures = {{8, PrintedPicture{3, 4, none}}};
    page.texts = {{1, label(0, 0, QStringLiteral("t"))}};
    page.lines = {{1, PrintedLine{0, 0, 10, 1, 0}}};
    page.graph = PrintedPicture{5, 6, none};
    page.stamp = label(0, 0, QStringLiteral("s"));
    page.tables = {{1, PrintedTable{{}, {500}, {{"c"}}}}};

    EXPECT_TRUE(print());
    // Texts come out as parameters, texts, stamp, then tables. The picture and graph have no
    // image, and the line gives no text.
    EXPECT_EQ(texts(), (std::vector<QString>{"p", "t", "s", "c"}));
    EXPECT_TRUE(printer.pictures.empty()); // no picture to draw
    EXPECT_EQ(printer.events.back().event, Event::EndDoc);
}

TEST_F(ReportPrint, AnOutputFailureStopsWithOneMessageAndDropsTheJob)
{
    for (int i = 1; i <= 3; ++i) {
        d->Rep_Parametr_Used(i) = 1;
        d->Rep_Parametr_Value(i) = QString::number(i);
        page.parameters[i] = label(i, i);
    }
    d->Rep_Time_Placed = 1;
    page.stamp = label(0, 0, QStringLiteral("s"));
    printer.failAt = 6; // font, colour, text of each: the second value

    // The failure returns false and leaves only the first value printed. It reports one critical
    // message and ends the job with KillDoc instead of EndDoc, so the stamp is never reached.
    EXPECT_FALSE(print());
    EXPECT_EQ(texts(), std::vector<QString>{"1"});
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Помилка принтера!");
    EXPECT_EQ(messages.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(printer.count(Event::KillDoc), 1);
    EXPECT_EQ(printer.count(Event::EndDoc), 0);
}

} // namespace
} // namespace tolmar
