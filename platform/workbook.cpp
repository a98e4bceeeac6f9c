/*
 * Parses spreadsheet addresses into cell areas and keeps an in-memory sheet model that Range calls
 * edit. Cells live in a sparse map keyed by (row, column) and are made on first write; a
 * whole-column call also records a column default that later-made cells copy. Merges, column
 * widths and row heights sit in tables of their own. Each address and size is checked against the
 * sheet limits, and a bad one raises Fault through badRange. A Range holds a pointer to its Sheet,
 * so the sheet must outlive the ranges taken from it, and EXCEL_Page_Setup overwrites a sheet's
 * page setup with one fixed set of values.
 */
#include "platform/workbook.h"

#include "model/fault.h"

#include <QRegularExpression>

#include <cmath>

namespace tolmar {

namespace {

// Largest number of cells one range call may touch (a whole column excepted).
constexpr long long MaxRangeCells = 1 << 20;

// Reads column letters as bijective base 26, case-insensitively: "AB" gives 1*26 + 2 = 28. A value
// past the last column returns 0 at once, for instance "ZZZ" (18278), and parseCellArea's bounds
// check then rejects that 0.
int columnNumber(const QString& letters)
{
    int n = 0;
    for (QChar c : letters) {
        n = n * 26 + (c.toUpper().unicode() - 'A' + 1);
        if (n > xl::MaxColumns)
            return 0;
    }
    return n;
}

// Every bad address, position or size ends here, so callers get one Fault kind with the offending
// text in the message.
[[noreturn]] void badRange(const QString& what)
{
    throw Fault(Fault::Kind::BadValue, "bad sheet range " + what.toStdString());
}

// Counts in long long because a whole-row area such as "1:1048576" holds 2^34 cells, past int. The
// cap is 1 << 20 = 1048576 cells: "A1:P65536" (16 x 65536) passes, and one more row throws.
void checkCellCount(const CellArea& a)
{
    const long long count = (long long)(a.bottom - a.top + 1) * (a.right - a.left + 1);
    if (count > MaxRangeCells)
        badRange(QStringLiteral("of %1 cells").arg(count));
}

} // namespace

// The inverse of columnNumber: 28 gives d = 1 ('B'), then col = 1 gives 'A', so "AB". Zero or a
// negative column gives an empty string.
QString columnName(int col)
{
    QString name;
    while (col > 0) {
        const int d = (col - 1) % 26;
        name.prepend(QChar('A' + d));
        col = (col - 1) / 26;
    }
    return name;
}

// Accepts one cell, two cells, two column letters or two row numbers around a single colon, each
// part with optional $ markers and surrounding spaces; a lone column or row without a colon is
// refused. Column forms span rows 1 to MaxRows, row forms span columns 1 to MaxColumns.
std::optional<CellArea> parseCellArea(const QString& address)
{
    static const QRegularExpression cellRe(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})$"));
    static const QRegularExpression colRe(QStringLiteral("^\\$?([A-Za-z]{1,3})$"));
    static const QRegularExpression rowRe(QStringLiteral("^\\$?([0-9]{1,7})$"));
    const QStringList parts = address.trimmed().split(QLatin1Char(':'));
    if (parts.size() > 2)
        return std::nullopt;
    const QString a = parts[0].trimmed();
    // A single cell reuses its own text as the other corner, so "B4" becomes the area from row 4,
    // column 2 to row 4, column 2.
    const QString b = parts.size() == 2 ? parts[1].trimmed() : a;
    CellArea area;
    if (auto m1 = cellRe.match(a), m2 = cellRe.match(b); m1.hasMatch() && m2.hasMatch()) {
        // The braces follow the member order top, left, bottom, right, so the row capture comes
        // before the column.
        area = {m1.captured(2).toInt(), columnNumber(m1.captured(1)), m2.captured(2).toInt(), columnNumber(m2.captured(1))};
    } else if (auto c1 = colRe.match(a), c2 = colRe.match(b); parts.size() == 2 && c1.hasMatch() && c2.hasMatch()) {
        area = {1, columnNumber(c1.captured(1)), xl::MaxRows, columnNumber(c2.captured(1))};
    } else if (auto r1 = rowRe.match(a), r2 = rowRe.match(b); parts.size() == 2 && r1.hasMatch() && r2.hasMatch()) {
        area = {r1.captured(1).toInt(), 1, r2.captured(1).toInt(), xl::MaxColumns};
    } else {
        return std::nullopt;
    }
    // Reversed corners are normalised: "E5:A1" becomes A1:E5.
    if (area.top > area.bottom)
        std::swap(area.top, area.bottom);
    if (area.left > area.right)
        std::swap(area.left, area.right);
    // Catches the 0 that columnNumber returns on overflow, row 0, and seven-digit rows past
    // MaxRows such as 9999999.
    if (area.top < 1 || area.left < 1 || area.bottom > xl::MaxRows || area.right > xl::MaxColumns)
        return std::nullopt;
    return area;
}

Range Sheet::range(const QString& address)
{
    const auto area = parseCellArea(address);
    if (!area)
        badRange(address);
    return Range(*this, *area);
}

// A single-cell range, made only after both coordinates pass the sheet limits.
Range Sheet::cells(int row, int col)
{
    if (row < 1 || row > xl::MaxRows || col < 1 || col > xl::MaxColumns)
        badRange(QStringLiteral("(%1, %2)").arg(row).arg(col));
    return Range(*this, CellArea{row, col, row, col});
}

// Makes the cell on first touch. A new cell starts from its column's default format, so a
// whole-column format set earlier reaches cells written later; one set afterwards reaches only
// cells that already exist, which apply updates itself.
Cell& Sheet::cellAt(int row, int col)
{
    auto [it, made] = cells_.try_emplace({row, col});
    if (made) {
        auto column = columnFormats_.find(col);
        if (column != columnFormats_.end())
            it->second.format = column->second;
    }
    return it->second;
}

// An untouched cell reads as empty (monostate) without being created.
CellValue Sheet::value(int row, int col) const
{
    auto it = cells_.find({row, col});
    return it == cells_.end() ? CellValue{} : it->second.value;
}

// A cell that exists returns only its own format, even where its fields are unset; the column
// default is the fallback only for cells never made.
CellFormat Sheet::format(int row, int col) const
{
    auto it = cells_.find({row, col});
    if (it != cells_.end())
        return it->second.format;
    auto column = columnFormats_.find(col);
    return column == columnFormats_.end() ? CellFormat{} : column->second;
}

std::optional<double> Sheet::columnWidth(int col) const
{
    auto it = columnWidths_.find(col);
    return it == columnWidths_.end() ? std::nullopt : std::optional<double>(it->second);
}

std::optional<double> Sheet::rowHeight(int row) const
{
    auto it = rowHeights_.find(row);
    return it == rowHeights_.end() ? std::nullopt : std::optional<double>(it->second);
}

// Keeps the top-left corner: A1 resized to 3 x 2 gives A1:B3. Sizes below 1, or an area running
// past the sheet's edge, raise Fault.
Range Range::resize(int rows, int cols) const
{
    CellArea a = area_;
    a.bottom = a.top + rows - 1;
    a.right = a.left + cols - 1;
    if (rows < 1 || cols < 1 || a.bottom > xl::MaxRows || a.right > xl::MaxColumns)
        badRange(QStringLiteral("resize %1 x %2").arg(rows).arg(cols));
    return Range(*sheet_, a);
}

// Runs one format change over the range. For whole columns it edits each column default plus every
// existing cell inside, rather than making a million cells per column; otherwise it makes every
// cell of the area, under the MaxRangeCells cap.
template <class F>
Range& Range::apply(F&& change)
{
    if (area_.wholeColumns()) {
        for (int c = area_.left; c <= area_.right; ++c)
            change(sheet_->columnFormats_[c]);
        for (auto& [at, cell] : sheet_->cells_)
            if (area_.contains(at.first, at.second))
                change(cell.format);
        return *this;
    }
    checkCellCount(area_);
    for (int r = area_.top; r <= area_.bottom; ++r)
        for (int c = area_.left; c <= area_.right; ++c)
            change(sheet_->cellAt(r, c).format);
    return *this;
}

// Drops every merge the area overlaps first, so stored merges never overlap; a single-cell area is
// only unmerged.
Range& Range::merge()
{
    setMergeCells(false);
    if (area_.top != area_.bottom || area_.left != area_.right)
        sheet_->merges_.push_back(area_);
    return *this;
}

// True goes through merge; false removes every stored merge that intersects this area, even one
// lying only partly inside it.
Range& Range::setMergeCells(bool merged)
{
    if (merged)
        return merge();
    auto& m = sheet_->merges_;
    std::erase_if(m, [this](const CellArea& a) { return a.intersects(area_); });
    return *this;
}

// Whole columns or rows are refused because each of their cells would have to be made. NaN and
// infinities are stored as empty cells, and the one value is written into every cell under the
// cell cap.
Range& Range::setValue(const CellValue& value)
{
    if (area_.wholeColumns() || area_.wholeRows())
        badRange(QStringLiteral("value for whole columns or rows"));
    CellValue v = value;
    if (const double* d = std::get_if<double>(&v); d && !std::isfinite(*d))
        v = std::monostate{};
    checkCellCount(area_);
    for (int r = area_.top; r <= area_.bottom; ++r)
        for (int c = area_.left; c <= area_.right; ++c)
            sheet_->cellAt(r, c).value = v;
    return *this;
}

// Row i, item j of the input goes to top + i, left + j. Shorter rows leave the rest of the area
// untouched and items beyond the area are skipped, so the input size bounds the work and no cell
// cap is checked. Non-finite numbers become empty, as in setValue.
Range& Range::setValues(const std::vector<std::vector<CellValue>>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = area_.top + int(i);
        if (r > area_.bottom)
            break;
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            const int c = area_.left + int(j);
            if (c > area_.right)
                break;
            CellValue v = rows[i][j];
            if (const double* d = std::get_if<double>(&v); d && !std::isfinite(*d))
                v = std::monostate{};
            sheet_->cellAt(r, c).value = std::move(v);
        }
    }
    return *this;
}

Range& Range::setNumberFormat(const QString& format)
{
    return apply([&](CellFormat& f) { f.numberFormat = format; });
}

Range& Range::setHorizontalAlignment(int code)
{
    return apply([&](CellFormat& f) { f.horizontal = code; });
}

Range& Range::setVerticalAlignment(int code)
{
    return apply([&](CellFormat& f) { f.vertical = code; });
}

Range& Range::setReadingOrder(int code)
{
    return apply([&](CellFormat& f) { f.readingOrder = code; });
}

Range& Range::setWrapText(bool on)
{
    return apply([&](CellFormat& f) { f.wrap = on; });
}

Range& Range::setShrinkToFit(bool on)
{
    return apply([&](CellFormat& f) { f.shrink = on; });
}

Range& Range::setBorderWeight(int weight)
{
    return apply([&](CellFormat& f) { f.borderWeight = weight; });
}

Range& Range::setFontName(const QString& name)
{
    return apply([&](CellFormat& f) { f.fontName = name; });
}

// Matches case-insensitively on substrings, so "Bold Italic" sets both flags and "Bold" alone
// clears italic; only an exact regular word clears both. Text with none of these words leaves the
// formats unchanged.
Range& Range::setFontStyle(const QString& style)
{
    const QString s = style.trimmed().toLower();
    const bool bold = s.contains(QStringLiteral("полужирный")) || s.contains(QStringLiteral("bold"));
    const bool italic = s.contains(QStringLiteral("курсив")) || s.contains(QStringLiteral("italic"));
    const bool regular = s == QStringLiteral("обычный") || s == QStringLiteral("regular");
    if (!bold && !italic && !regular)
        return *this;
    return apply([&](CellFormat& f) {
        f.bold = bold;
        f.italic = italic;
    });
}

Range& Range::setFontSize(double size)
{
    return apply([&](CellFormat& f) { f.fontSize = size; });
}

// Keeps the low 24 bits, the BGR colour; any higher bits are dropped.
Range& Range::setFontColour(std::uint32_t bgr)
{
    return apply([&](CellFormat& f) { f.fontColour = bgr & 0xFFFFFFu; });
}

Range& Range::setBold(bool on)
{
    return apply([&](CellFormat& f) { f.bold = on; });
}

// Sets one width per column of the area, whole columns included; the rows of the area play no
// part.
Range& Range::setColumnWidth(double width)
{
    for (int c = area_.left; c <= area_.right; ++c)
        sheet_->columnWidths_[c] = width;
    return *this;
}

// Refused for whole columns, which would mean an entry for each of the 1048576 rows; whole rows
// and ordinary areas store one height per row.
Range& Range::setRowHeight(double height)
{
    if (area_.wholeColumns())
        badRange(QStringLiteral("row height for whole columns"));
    for (int r = area_.top; r <= area_.bottom; ++r)
        sheet_->rowHeights_[r] = height;
    return *this;
}

// Overwrites the sheet's page setup with one fixed set: titles, print area, headers and footers
// cleared, margins in inches, A4 paper, portrait, 100 percent zoom. fitWide and fitTall keep their
// values, which a zoom above 0 leaves unused when the sheet is written.
void EXCEL_Page_Setup(Sheet& sheet)
{
    SheetPageSetup& p = sheet.pageSetup;
    p.printTitleRows.clear();
    p.printTitleColumns.clear();
    p.printArea.clear();
    p.leftHeader.clear();
    p.centerHeader.clear();
    p.rightHeader.clear();
    p.leftFooter.clear();
    p.centerFooter.clear();
    p.rightFooter.clear();
    p.leftMargin = 0.293700787401575;
    p.rightMargin = 0.293700787401575;
    p.topMargin = 0.684251968503937;
    p.bottomMargin = 0.584251968503937;
    p.headerMargin = 0.511811023622047;
    p.footerMargin = 0.511811023622047;
    p.printHeadings = false;
    p.printGridlines = false;
    p.printComments = xl::NoComments;
    p.centerHorizontally = false;
    p.centerVertically = false;
    p.orientation = PageOrientation::Portrait;
    p.draft = false;
    p.paperSize = xl::PaperA4;
    p.firstPageNumber = xl::Automatic;
    p.order = xl::DownThenOver;
    p.blackAndWhite = false;
    p.zoom = 100;
    p.printErrors = 0;
}

} // namespace tolmar
