#pragma once
#include "platform/print_target.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace tolmar {

// Constants of the spreadsheet object model that the exports pass.
namespace xl {
inline constexpr int General = 1;
inline constexpr int CentreLegacy = 3;   // horizontal alignment 3: centre
inline constexpr int Centre = -4108;
inline constexpr int Left = -4131;
inline constexpr int Right = -4152;
inline constexpr int Top = -4160;
inline constexpr int Bottom = -4107;
inline constexpr int Justify = -4130;
inline constexpr int Distributed = -4117;
inline constexpr int Context = -5002;    // reading order
inline constexpr int LeftToRight = -5003;
inline constexpr int RightToLeft = -5004;
inline constexpr int Hairline = 1;       // border weights
inline constexpr int Thin = 2;
inline constexpr int Medium = -4138;
inline constexpr int Thick = 4;
inline constexpr int NoComments = -4142;
inline constexpr int Automatic = -4105;
inline constexpr int DownThenOver = 1;
inline constexpr int OverThenDown = 2;
inline constexpr int PaperA4 = 9;
inline constexpr int MaxRows = 1048576;
inline constexpr int MaxColumns = 16384;
} // namespace xl

// A rectangle of cells, rows and columns from 1. A whole column ("C:C") spans every row.
struct CellArea {
    int top = 1, left = 1, bottom = 1, right = 1;
    bool wholeColumns() const { return top == 1 && bottom == xl::MaxRows; }
    bool wholeRows() const { return left == 1 && right == xl::MaxColumns; }
    bool contains(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
    bool intersects(const CellArea& o) const
    {
        return top <= o.bottom && o.top <= bottom && left <= o.right && o.left <= right;
    }
    bool operator==(const CellArea&) const = default;
};

// "A1", "$B$4", "A1:E484", "C:C", "A:E", "1:3"; nullopt when the text is no address.
std::optional<CellArea> parseCellArea(const QString& address);
// Column 3 -> "C".
QString columnName(int col);

using CellValue = std::variant<std::monostate, double, QString>;

// A cell's look, built up by range calls; an unset field keeps the sheet's default.
struct CellFormat {
    std::optional<QString> fontName;
    std::optional<double> fontSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<std::uint32_t> fontColour;   // &HBBGGRR
    std::optional<QString> numberFormat;
    std::optional<int> horizontal;             // alignment codes of xl
    std::optional<int> vertical;
    std::optional<int> readingOrder;
    std::optional<bool> wrap;
    std::optional<bool> shrink;
    std::optional<int> borderWeight;           // every edge of the cell
    bool operator==(const CellFormat&) const = default;
};

struct Cell {
    CellValue value;
    CellFormat format;
};

// Page setup of a sheet. Margins in inches.
struct SheetPageSetup {
    QString printTitleRows, printTitleColumns, printArea;
    QString leftHeader, centerHeader, rightHeader;
    QString leftFooter, centerFooter, rightFooter;
    double leftMargin = 0.7, rightMargin = 0.7, topMargin = 0.75, bottomMargin = 0.75;
    double headerMargin = 0.3, footerMargin = 0.3;
    bool printHeadings = false;
    bool printGridlines = false;
    int printComments = xl::NoComments;
    bool centerHorizontally = false;
    bool centerVertically = false;
    PageOrientation orientation = PageOrientation::Portrait;
    bool draft = false;
    int paperSize = 0;                 // 0: the printer's default
    int firstPageNumber = xl::Automatic;
    int order = xl::DownThenOver;
    bool blackAndWhite = false;
    int zoom = 100;                    // 0: fit to fitWide x fitTall pages
    int fitWide = 1, fitTall = 1;
    int printErrors = 0;
};

class Sheet;

// A range of a sheet, as the exports address it. Every call applies to each cell of the
// range, in call order, so a later call wins; on a whole column it also sets the
// column's default, which cells made later in that column start from.
class Range {
public:
    Range(Sheet& sheet, const CellArea& area) : sheet_(&sheet), area_(area) {}

    const CellArea& area() const { return area_; }
    // The range of rows x cols cells from this range's top-left cell.
    Range resize(int rows, int cols) const;

    Range& merge();
    // False unmerges every merged area the range touches.
    Range& setMergeCells(bool merged);

    // One value into every cell.
    Range& setValue(const CellValue& value);
    // A block of values from the top-left cell, row by row; values outside the range are dropped.
    Range& setValues(const std::vector<std::vector<CellValue>>& rows);

    Range& setNumberFormat(const QString& format);
    Range& setHorizontalAlignment(int code);
    Range& setVerticalAlignment(int code);
    Range& setReadingOrder(int code);
    Range& setWrapText(bool on);
    Range& setShrinkToFit(bool on);
    Range& setBorderWeight(int weight);
    Range& setFontName(const QString& name);
    // "обычный"/"Regular", "полужирный"/"Bold", "курсив"/"Italic", "полужирный курсив"/"Bold Italic".
    Range& setFontStyle(const QString& style);
    Range& setFontSize(double size);
    Range& setFontColour(std::uint32_t bgr);
    Range& setBold(bool on);
    Range& setColumnWidth(double width);
    Range& setRowHeight(double height);

private:
    template <class F>
    Range& apply(F&& change);

    Sheet* sheet_;
    CellArea area_;
};

class Sheet {
public:
    explicit Sheet(const QString& name = QStringLiteral("Sheet1")) : name_(name) {}

    const QString& name() const { return name_; }

    // A bad address raises Fault.
    Range range(const QString& address);
    Range cells(int row, int col);
    Range columns(const QString& address) { return range(address); }

    SheetPageSetup pageSetup;

    // Reading back.
    CellValue value(int row, int col) const;
    // The cell's format, or its column's default when the cell was never touched.
    CellFormat format(int row, int col) const;
    std::optional<double> columnWidth(int col) const;
    std::optional<double> rowHeight(int row) const;
    const std::vector<CellArea>& merges() const { return merges_; }
    const std::map<std::pair<int, int>, Cell>& allCells() const { return cells_; }
    const std::map<int, CellFormat>& columnFormats() const { return columnFormats_; }
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const std::map<int, double>& rowHeights() const { return rowHeights_; }

private:
    friend class Range;
    Cell& cellAt(int row, int col);

    QString name_;
    std::map<std::pair<int, int>, Cell> cells_;   // (row, col)
    std::map<int, CellFormat> columnFormats_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    std::vector<CellArea> merges_;
};

// A workbook of one or more sheets; the first is the active sheet.
class Workbook {
public:
    Workbook() { sheets_.emplace_back(); }
    Sheet& activeSheet() { return sheets_.front(); }
    const std::vector<Sheet>& sheets() const { return sheets_; }

private:
    std::vector<Sheet> sheets_;
};

// The page setup both exports give their sheet.
void EXCEL_Page_Setup(Sheet& sheet);

} // namespace tolmar
