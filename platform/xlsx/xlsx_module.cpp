// The .xlsx writer on libxlsxwriter, in a module of its own.
#include "platform/xlsx_writer.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>

namespace tolmar {

namespace {

// Longest text a cell holds.
constexpr int MaxCellText = 32767;

// Swaps the first and third bytes: BGR 0x0000FF comes out as RGB 0xFF0000, while the middle byte
// stays.
lxw_color_t rgbOf(std::uint32_t bgr)
{
    return ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

// Maps the xl horizontal codes to libxlsxwriter alignments, with both centre codes giving centre.
// Any other code returns LXW_ALIGN_NONE, which Formats::of treats as leaving the alignment unset.
uint8_t horizontalOf(int code)
{
    switch (code) {
    case xl::CentreLegacy:
    case xl::Centre: return LXW_ALIGN_CENTER;
    case xl::Left: return LXW_ALIGN_LEFT;
    case xl::Right: return LXW_ALIGN_RIGHT;
    case xl::Justify: return LXW_ALIGN_JUSTIFY;
    case xl::Distributed: return LXW_ALIGN_DISTRIBUTED;
    case 5: return LXW_ALIGN_FILL;
    case 7: return LXW_ALIGN_CENTER_ACROSS;
    default: return LXW_ALIGN_NONE;
    }
}

// The vertical counterpart; xl::Centre is shared with the horizontal table and here gives vertical
// centre.
uint8_t verticalOf(int code)
{
    switch (code) {
    case xl::Top: return LXW_ALIGN_VERTICAL_TOP;
    case xl::Centre: return LXW_ALIGN_VERTICAL_CENTER;
    case xl::Bottom: return LXW_ALIGN_VERTICAL_BOTTOM;
    case xl::Justify: return LXW_ALIGN_VERTICAL_JUSTIFY;
    case xl::Distributed: return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    default: return LXW_ALIGN_NONE;
    }
}

// Maps border weights to libxlsxwriter styles; an unknown weight returns none, and the caller then
// sets no border at all.
uint8_t borderOf(int weight)
{
    switch (weight) {
    case xl::Hairline: return LXW_BORDER_HAIR;
    case xl::Thin: return LXW_BORDER_THIN;
    case 3:
    case xl::Medium: return LXW_BORDER_MEDIUM;
    case xl::Thick: return LXW_BORDER_THICK;
    default: return LXW_BORDER_NONE;
    }
}

// One libxlsxwriter format for each distinct cell format.
class Formats {
public:
    // Formats are made inside `book`, so this cache must not outlive that workbook.
    explicit Formats(lxw_workbook* book) : book_(book) {}

    // Returns null for an all-unset format, so the cell keeps the default style. Otherwise it
    // searches earlier formats by field equality, so equal formats share one libxlsxwriter format;
    // the search is linear in the number of distinct formats.
    lxw_format* of(const CellFormat& f)
    {
        if (f == CellFormat{})
            return nullptr;
        for (auto& [known, format] : made_)
            if (known == f)
                return format;
        lxw_format* x = workbook_add_format(book_);
        if (f.fontName)
            format_set_font_name(x, f.fontName->toUtf8().constData());
        // Non-positive sizes are skipped and larger ones are capped at 409.
        if (f.fontSize && *f.fontSize > 0)
            format_set_font_size(x, std::min(*f.fontSize, 409.0));
        if (f.bold.value_or(false))
            format_set_bold(x);
        if (f.italic.value_or(false))
            format_set_italic(x);
        if (f.fontColour)
            format_set_font_color(x, rgbOf(*f.fontColour));
        if (f.numberFormat)
            format_set_num_format(x, f.numberFormat->toUtf8().constData());
        // format_set_align takes both horizontal and vertical constants, so these two calls set
        // both axes on the one format.
        if (f.horizontal && horizontalOf(*f.horizontal) != LXW_ALIGN_NONE)
            format_set_align(x, horizontalOf(*f.horizontal));
        if (f.vertical && verticalOf(*f.vertical) != LXW_ALIGN_NONE)
            format_set_align(x, verticalOf(*f.vertical));
        // The context reading order, and any other code, leaves the reading order unset.
        if (f.readingOrder == xl::LeftToRight)
            format_set_reading_order(x, 1);
        else if (f.readingOrder == xl::RightToLeft)
            format_set_reading_order(x, 2);
        if (f.wrap.value_or(false))
            format_set_text_wrap(x);
        if (f.shrink.value_or(false))
            format_set_shrink(x);
        if (f.borderWeight && borderOf(*f.borderWeight) != LXW_BORDER_NONE)
            format_set_border(x, borderOf(*f.borderWeight));
        made_.emplace_back(f, x);
        return x;
    }

private:
    lxw_workbook* book_;
    // Pairs of a model format and the libxlsxwriter format made for it, in order of first use.
    std::vector<std::pair<CellFormat, lxw_format*>> made_;
};

// Builds the left, centre and right sections with &L, &C and &R, doubling each literal & so it is
// not read as a control code. All three empty gives an empty string.
QString headerText(const QString& left, const QString& centre, const QString& right)
{
    if (left.isEmpty() && centre.isEmpty() && right.isEmpty())
        return QString();
    auto esc = [](QString s) { return s.replace(QLatin1Char('&'), QStringLiteral("&&")); };
    return QStringLiteral("&L") + esc(left) + QStringLiteral("&C") + esc(centre) + QStringLiteral("&R") + esc(right);
}

// Copies a model page setup onto a worksheet, skipping or clamping out-of-range values rather than
// raising. Paper size 0 (the printer's default) and a negative first page number such as
// xl::Automatic are not set. Zoom is held to 10 to 400, and a zoom of 0 or less fits to fitWide x
// fitTall pages instead.
void applyPageSetup(lxw_worksheet* ws, const SheetPageSetup& p)
{
    if (p.orientation == PageOrientation::Landscape)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    if (p.paperSize > 0 && p.paperSize < 256)
        worksheet_set_paper(ws, uint8_t(p.paperSize));
    worksheet_set_margins(ws, p.leftMargin, p.rightMargin, p.topMargin, p.bottomMargin);
    lxw_header_footer_options header{};
    header.margin = p.headerMargin;
    lxw_header_footer_options footer{};
    footer.margin = p.footerMargin;
    worksheet_set_header_opt(ws, headerText(p.leftHeader, p.centerHeader, p.rightHeader).toUtf8().constData(), &header);
    worksheet_set_footer_opt(ws, headerText(p.leftFooter, p.centerFooter, p.rightFooter).toUtf8().constData(), &footer);
    if (p.printHeadings)
        worksheet_print_row_col_headers(ws);
    // Screen gridlines stay on either way; only their printing follows the setting.
    worksheet_gridlines(ws, p.printGridlines ? LXW_SHOW_ALL_GRIDLINES : LXW_SHOW_SCREEN_GRIDLINES);
    if (p.centerHorizontally)
        worksheet_center_horizontally(ws);
    if (p.centerVertically)
        worksheet_center_vertically(ws);
    if (p.order == xl::OverThenDown)
        worksheet_print_across(ws);
    if (p.firstPageNumber > 0 && p.firstPageNumber <= 65535)
        worksheet_set_start_page(ws, uint16_t(p.firstPageNumber));
    if (p.zoom > 0)
        worksheet_set_print_scale(ws, uint16_t(std::clamp(p.zoom, 10, 400)));
    else
        worksheet_fit_to_pages(ws, uint16_t(std::clamp(p.fitWide, 0, 32767)), uint16_t(std::clamp(p.fitTall, 0, 32767)));
    // Print titles and print area use 1-based model rows and columns, shifted here to
    // libxlsxwriter's 0-based indexes: "1:3" repeats rows 0 to 2.
    if (auto rows = parseCellArea(p.printTitleRows); rows && !p.printTitleRows.isEmpty())
        worksheet_repeat_rows(ws, rows->top - 1, rows->bottom - 1);
    if (auto cols = parseCellArea(p.printTitleColumns); cols && !p.printTitleColumns.isEmpty())
        worksheet_repeat_columns(ws, lxw_col_t(cols->left - 1), lxw_col_t(cols->right - 1));
    if (auto area = parseCellArea(p.printArea); area && !p.printArea.isEmpty())
        worksheet_print_area(ws, area->top - 1, lxw_col_t(area->left - 1), area->bottom - 1, lxw_col_t(area->right - 1));
}

// Writes one sheet in the order page setup, columns, rows, merges, cells, and stops at the first
// libxlsxwriter error, returning it.
lxw_error writeSheet(lxw_worksheet* ws, Formats& formats, const Sheet& sheet)
{
    applyPageSetup(ws, sheet.pageSetup);

    // Collects every column that has a default format, a width or both, sorted and without
    // repeats, so each gets one set_column call; a column with only a format keeps the default
    // width.
    std::vector<int> columns;
    for (const auto& [c, f] : sheet.columnFormats())
        columns.push_back(c);
    for (const auto& [c, w] : sheet.columnWidths())
        columns.push_back(c);
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    for (int c : columns) {
        const double width = sheet.columnWidth(c).value_or(LXW_DEF_COL_WIDTH);
        auto f = sheet.columnFormats().find(c);
        lxw_format* format = f == sheet.columnFormats().end() ? nullptr : formats.of(f->second);
        if (lxw_error e = worksheet_set_column(ws, lxw_col_t(c - 1), lxw_col_t(c - 1), std::clamp(width, 0.0, 255.0), format))
            return e;
    }
    // Row heights go out without a format, capped at 409.
    for (const auto& [r, h] : sheet.rowHeights())
        if (lxw_error e = worksheet_set_row(ws, lxw_row_t(r - 1), std::clamp(h, 0.0, 409.0), nullptr))
            return e;

    // A merge writes blanks over its cells; the cells' own contents follow it.
    for (const CellArea& m : sheet.merges()) {
        // The merge takes the format of its top-left cell, or that column's default when the cell
        // was never made.
        lxw_format* format = formats.of(sheet.format(m.top, m.left));
        if (lxw_error e = worksheet_merge_range(ws, lxw_row_t(m.top - 1), lxw_col_t(m.left - 1), lxw_row_t(m.bottom - 1),
                                                lxw_col_t(m.right - 1), "", format))
            return e;
    }
    // The map's (row, column) keys give row-major order. Numbers and non-empty text are written,
    // and an empty cell is written as a blank only when it has a format, so formatting alone still
    // reaches the file.
    for (const auto& [at, cell] : sheet.allCells()) {
        const auto row = lxw_row_t(at.first - 1);
        const auto col = lxw_col_t(at.second - 1);
        lxw_format* format = formats.of(cell.format);
        lxw_error e = LXW_NO_ERROR;
        if (const double* d = std::get_if<double>(&cell.value)) {
            e = worksheet_write_number(ws, row, col, *d, format);
        } else if (const QString* s = std::get_if<QString>(&cell.value); s && !s->isEmpty()) {
            // Text longer than 32767 UTF-16 units is cut to that length.
            e = worksheet_write_string(ws, row, col, s->left(MaxCellText).toUtf8().constData(), format);
        } else if (format) {
            e = worksheet_write_blank(ws, row, col, format);
        }
        if (e)
            return e;
    }
    return LXW_NO_ERROR;
}

// Returns an empty string on success, or the path with libxlsxwriter's error text. The file name
// is passed in the local file-system encoding, and all sheets share one format cache.
QString writeWorkbook(const Workbook& book, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(name.constData());
    if (!wb)
        return QStringLiteral("cannot create %1").arg(path);
    Formats formats(wb);
    lxw_error error = LXW_NO_ERROR;
    for (const Sheet& sheet : book.sheets()) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.name().toUtf8().constData());
        if (!ws) {
            error = LXW_ERROR_MEMORY_MALLOC_FAILED;
            break;
        }
        error = writeSheet(ws, formats, sheet);
        if (error)
            break;
    }
    // Closing frees the workbook whatever happened before.
    const lxw_error closed = workbook_close(wb);
    // An error met while writing is reported ahead of one from closing.
    if (!error)
        error = closed;
    return error ? QStringLiteral("%1: %2").arg(path, QString::fromUtf8(lxw_strerror(error))) : QString();
}

class LxwXlsxModule final : public XlsxModule {
public:
    QString write(const Workbook& book, const QString& path) const override { return writeWorkbook(book, path); }
};

} // namespace

} // namespace tolmar

// The C-linkage entry point for the module. It returns one static instance, made on the first call
// and kept until the program ends.
extern "C" Q_DECL_EXPORT const tolmar::XlsxModule* tolmar_xlsx()
{
    static const tolmar::LxwXlsxModule module;
    return &module;
}
