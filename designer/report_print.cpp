/*
 * Prints a report page to a PrintTarget, with pixel positions scaled to twips. printReportPage
 * walks the element kinds in stacking order through printKind, which skips any slot whose used
 * flag is clear or that has no element, and stops at the first printer failure. Fonts are copied
 * onto the target's current font, so any attribute an element does not set carries over from the
 * element printed before it. A page that fails while drawing is killed instead of ended, and both
 * that and a failed endDoc show the printer error.
 */
#include "designer/report_print.h"
#include "designer/report_slots.h"

#include "platform/reporter.h"

#include <QStringList>

#include <cmath>

namespace tolmar {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr std::uint32_t kBlack = 0x000000;
constexpr int kCellPadding = 30;   // above and below a row's texts
constexpr int kCellIndent = 20;

int twips(int pixels)
{
    return kTwipsPerPixel * pixels;
}

// The element's font name, bold, italic and size; underline stays as it was unless asked.
void takeFont(PrintTarget& target, const PaintFont& from, bool underline)
{
    // Starting from the target's font keeps the previous element's underline when underline is not
    // asked for.
    PaintFont f = target.font();
    f.name = from.name;
    f.bold = from.bold;
    f.italic = from.italic;
    f.size = from.size;
    if (underline)
        f.underline = from.underline;
    target.setFont(f);
}

void printLabel(PrintTarget& target, const PrintedLabel& e, const QString& text, bool underline)
{
    takeFont(target, e.font, underline);
    target.setTextColour(e.colour);
    target.setCurrentX(twips(e.left));
    target.setCurrentY(twips(e.top));
    // An empty text still changes the font, colour and position.
    if (!text.isEmpty())
        target.print(text, true);
}

void printText(PrintTarget& target, DesignerTables& d, const PrintedLabel& e)
{
    takeFont(target, e.font, true);
    target.setTextColour(e.colour);
    // Each CR LF piece prints on its own row, and the rows share the whole caption's height
    // evenly: a height of 90 over three lines puts the rows at 0, 30 and 60 below the top.
    const QStringList lines = e.caption.split(QStringLiteral("\r\n"));
    const double h = double(target.textHeight(e.caption)) / double(lines.size());
    for (int k = 0; k < lines.size(); ++k) {
        // Only lines within Rep_Text_Line's index range are recorded; the lines past it still
        // print.
        if (k <= d.Rep_Text_Line.hi)
            d.Rep_Text_Line(k) = lines[k];
        target.setCurrentX(twips(e.left));
        target.setCurrentY(twips(e.top) + int(std::lround(k * h)));
        target.print(lines[k], true);
        if (target.failed())
            return;
    }
}

void printLine(PrintTarget& target, const PrintedLine& e)
{
    target.setLineWidth(1);
    target.setLineStyle(LineStyle::Solid);
    const int x = twips(e.left);
    const int y = twips(e.top);
    // Wider than high: upward from the top edge.
    const int y2 = e.width > e.height ? y - twips(e.height) : y + twips(e.height);
    // The line is drawn as a box from (x, y) across `width` twips to y2.
    target.box(x, y, x + twips(e.width), y2, e.colour, true);
}

void printPicture(PrintTarget& target, const PrintedPicture& e)
{
    // An element without an image prints nothing and does not count as a failure.
    if (e.image)
        target.picture(twips(e.left), twips(e.top), *e.image);
}

template <class Element, class Used, class Print>
bool printKind(PrintTarget& target, const std::map<int, Element>& elements, int last, Used used, Print print)
{
    // Slots 1..last are visited in number order, so slot 0 is never printed; the check after each
    // element stops the kind at the first error.
    for (int i = 1; i <= last; ++i) {
        const auto it = elements.find(i);
        if (!used(i) || it == elements.end())
            continue;
        print(i, it->second);
        if (target.failed())
            return false;
    }
    return true;
}

} // namespace

QString fitText(const PaintTarget& target, QString s, int width)
{
    // Chops one character at a time and measures the width again after each cut.
    while (!s.isEmpty() && target.textWidth(s) > width)
        s.chop(1);
    return s;
}

void printTable(PrintTarget& target, const PrintedTable& table, int x, int y)
{
    PaintFont f = target.font();
    f.name = table.font.name;
    f.size = table.font.size;
    f.bold = table.font.bold;
    target.setFont(f);

    int right = x;
    for (int w : table.colWidths)
        right += w;
    target.setCurrentY(y);
    for (std::size_t r = 0; r < table.cells.size(); ++r) {
        // A rule goes above every row but the first; the outline closes the top and the bottom.
        if (r > 0)
            target.line(x, target.currentY(), right, target.currentY(), kBlack);
        target.setCurrentY(target.currentY() + kCellPadding);
        int cx = x + kCellIndent;
        const std::vector<QString>& row = table.cells[r];
        for (std::size_t c = 0; c < table.colWidths.size(); ++c) {
            const int w = table.colWidths[c];
            target.setCurrentX(cx);
            // A row shorter than colWidths gets empty cells, and a text wider than its column is
            // cut by fitText.
            target.print(fitText(target, c < row.size() ? row[c] : QString(), w), false);
            cx += w;
        }
        target.setCurrentY(target.currentY() + kCellPadding);
        target.endLine();
        // A failure inside the table returns before the outline and the column rules are drawn.
        if (target.failed())
            return;
    }
    const int bottom = target.currentY();
    target.box(x, y, right, bottom, kBlack, false);
    int cx = x;
    // Only the inner column boundaries get rules, since the outline gives the outer two: three
    // columns get two rules.
    for (std::size_t c = 0; c + 1 < table.colWidths.size(); ++c) {
        cx += table.colWidths[c];
        target.line(cx, y, cx, bottom, kBlack);
    }
}

bool printReportPage(PrintTarget& target, DesignerTables& d, const ReportPageElements& page, Reporter& reporter)
{
    auto printAll = [&] {
        // The graph is an opaque picture: what lies over it on the page is printed after it.
        if (page.graph) {
            printPicture(target, *page.graph);
            if (target.failed())
                return false;
        }
        // A parameter prints its stored value through reportValueText rather than the label's
        // caption, and leaves the current underline as it is.
        if (!printKind(target, page.parameters, DesignerTables::kParameters,
                       [&](int i) { return d.Rep_Parametr_Used(i) > 0; },
                       [&](int i, const PrintedLabel& e) {
                           printLabel(target, e, reportValueText(d.Rep_Parametr_Value(i)), false);
                       }))
            return false;
        if (!printKind(target, page.pictures, DesignerTables::kPictures,
                       [&](int i) { return d.Rep_Image_Used(i) > 0; },
                       [&](int, const PrintedPicture& e) { printPicture(target, e); }))
            return false;
        if (!printKind(target, page.texts, DesignerTables::kTexts, [&](int i) { return d.Rep_Text_Used(i) != 0; },
                       [&](int, const PrintedLabel& e) { printText(target, d, e); }))
            return false;
        if (!printKind(target, page.lines, DesignerTables::kLines, [&](int i) { return d.Rep_Line_Used(i) > 0; },
                       [&](int, const PrintedLine& e) { printLine(target, e); }))
            return false;
        if (d.Rep_Time_Placed > 0) {
            printLabel(target, page.stamp, page.stamp.caption, false);
            if (target.failed())
                return false;
        }
        return printKind(target, page.tables, DesignerTables::kTables, [&](int i) { return d.Rep_Tab_Used(i) > 0; },
                         [&](int i, const PrintedTable& e) {
                             // The table's position comes from Rep_Tab_X and Rep_Tab_Y, converted
                             // from pixels.
                             printTable(target, e, twips(d.Rep_Tab_X(i)), twips(d.Rep_Tab_Y(i)));
                         });
    };
    const bool drawn = printAll();
    if (!drawn)
        target.killDoc(); // nothing of a failed page reaches the printer
    // endDoc runs only for a page that was fully drawn, and a false result from it also counts as
    // a printer failure.
    if (drawn && target.endDoc())
        return true;
    reporter.showMessage(QStringLiteral("Помилка принтера!"), MsgIcon::Critical);
    return false;
}

} // namespace tolmar
