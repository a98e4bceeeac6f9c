/*
 * Works out report tables from the DesignerTables slots. reportTableLayout sizes and titles a
 * grid, reportTableFill lists the cell texts from Tab_Data, and the dialog's Ok reads the boxes,
 * takes a slot and stores the fields there. Every index taken from the tables is range-checked
 * before it reaches an array, and a bad index stops the work at that point.
 */
#include "designer/report_tables.h"

#include "designer/report_slots.h"
#include "model/number_text.h"

namespace tolmar {

namespace {

constexpr int kMaxRows = 32;
constexpr int kMaxCols = 16;
constexpr int kLastName = 16;
constexpr int kLastRecord = 25;
constexpr int kLastColumn = 17;
constexpr int kIntegerMax = 32767;
constexpr int kIntegerMin = -32768;

bool within(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

} // namespace

QString reportTableMessage()
{
    return QStringLiteral("Помилка параметрів таблиці!!!");
}

QString reportTableFullMessage()
{
    return QStringLiteral("Номер елемента більше 4!");
}

QString reportTableDateTitle()
{
    return QStringLiteral("Дата/Час") + QString(15, QLatin1Char(' '));
}

ReportTableLayout reportTableLayout(const DesignerTables& d, const ProjectTables& project, int n)
{
    ReportTableLayout layout;
    if (!within(n, 0, DesignerTables::kTables))
        return layout;
    const int rows = d.Rep_Tab_Rows(n);
    const int cols = d.Rep_Tab_Cols(n);
    if (!within(rows, 0, kMaxRows) || !within(cols, 0, kMaxCols))
        return layout;
    layout.sizeOk = true;
    // The grid adds one heading row and one heading column, so 5 rows and 3 columns give a 6 by 4
    // grid.
    layout.rows = rows + 1;
    layout.cols = cols + 1;
    layout.fixedWidths = d.Rep_Tab_Auto(n) == 0;
    layout.colWidth = d.Rep_Tab_Col_Width(n);

    QString format = reportTableDateTitle();
    const int first = d.Rep_Tab_First_Col(n);
    // Column i is titled with REPORT_Names(first + i - 1): with first 3 and two columns, names 3
    // and 4 follow the date title, each after a "|". A bad name returns with sizeOk set and no
    // format.
    for (int i = 1; i <= cols; ++i) {
        const int name = first + i - 1;
        if (!within(name, 0, kLastName))
            return layout;
        format += QLatin1Char('|') + project.REPORT_Names(name);
    }
    layout.format = format;
    return layout;
}

ReportTableFill reportTableFill(const DesignerTables& d)
{
    ReportTableFill fill;
    for (int t = 0; t <= DesignerTables::kTables; ++t) {
        // Only a flag of exactly 1 is filled here, while takeReportTableSlot counts any non-zero
        // flag as used.
        if (d.Rep_Tab_Used(t) != 1)
            continue;
        const int rows = d.Rep_Tab_Rows(t);
        const int cols = d.Rep_Tab_Cols(t);
        const int f = d.Rep_Tab_First_Row(t);
        const int g = d.Rep_Tab_First_Col(t);
        for (int i = 1; i <= rows; ++i) {
            // Grid row i reads record First_Row + i - 2, so First_Row 1 maps row 1 to record 0; a
            // record outside 0..25 fails the whole fill.
            const int r = f + i - 2;
            if (!within(r, 0, kLastRecord)) {
                fill.failed = true;
                return fill;
            }
            // Column 0 joins the record's values 0 and 1 with " - ".
            fill.cells.push_back({t, i, 0,
                                  reportValueText(d.Tab_Data(r, 0)) + QStringLiteral(" - ") +
                                      reportValueText(d.Tab_Data(r, 1))});
        }
        for (int i = 1; i <= rows; ++i) {
            const int r = f + i - 2;
            for (int j = 1; j <= cols; ++j) {
                // First_Col 1 with j = 1 reads column 2. The records were already checked in the
                // first loop, so only the columns are checked here.
                const int c = g + j;
                if (!within(c, 0, kLastColumn)) {
                    fill.failed = true;
                    return fill;
                }
                fill.cells.push_back({t, i, j, reportValueText(d.Tab_Data(r, c))});
            }
        }
    }
    return fill;
}

std::optional<ReportTableFields> readReportTableBoxes(const ReportTableBoxes& b)
{
    const auto x = readTypedWhole(b.x, 0, kIntegerMax);
    const auto y = readTypedWhole(b.y, 0, kIntegerMax);
    const auto width = readTypedWhole(b.colWidth, 0, kIntegerMax);
    const auto height = readTypedWhole(b.rowHeight, 0, kIntegerMax);
    const auto rows = readTypedWhole(b.rows, 1, kMaxRows);
    const auto cols = readTypedWhole(b.cols, 1, kMaxCols);
    const auto firstRow = readTypedWhole(b.firstRow, kIntegerMin, kIntegerMax);
    const auto firstCol = readTypedWhole(b.firstCol, kIntegerMin, kIntegerMax);
    // All the boxes are read first, and a single failing box refuses the whole set.
    if (!x || !y || !width || !height || !rows || !cols || !firstRow || !firstCol)
        return std::nullopt;
    return ReportTableFields{*x, *y, *width, *height, *rows, *cols, *firstRow, *firstCol, b.autoFormat};
}

int takeReportTableSlot(DesignerTables& d, int n)
{
    // A used n is returned as it is, and its fields are left for Ok to overwrite.
    if (within(n, 0, DesignerTables::kTables) && d.Rep_Tab_Used(n) != 0)
        return n;
    const int k = lowestFreeSlot(d, ReportKind::Table);
    // The -1 from lowestFreeSlot is passed through when all four slots are taken.
    if (k <= 0)
        return k;
    // The values belong to the form's tables: the first table of a form starts with none.
    bool others = false;
    for (int i = 0; i <= DesignerTables::kTables; ++i)
        others = others || d.Rep_Tab_Used(i) != 0;
    // Only when no slot is in use is Tab_Data's whole grid of 26 records by 18 columns reset to
    // the default ReportValue.
    if (!others)
        for (int r = 0; r <= 25; ++r)
            for (int c = 0; c <= 17; ++c)
                d.Tab_Data(r, c) = ReportValue{};
    d.Rep_Tab_Used(k) = 1;
    return k;
}

void storeReportTable(DesignerTables& d, int k, const ReportTableFields& f)
{
    // Each field is narrowed to int16_t; the ranges of readReportTableBoxes keep its fields within
    // that type.
    d.Rep_Tab_X(k) = static_cast<int16_t>(f.x);
    d.Rep_Tab_Y(k) = static_cast<int16_t>(f.y);
    d.Rep_Tab_Col_Width(k) = static_cast<int16_t>(f.colWidth);
    d.Rep_Tab_Row_Height(k) = static_cast<int16_t>(f.rowHeight);
    d.Rep_Tab_Rows(k) = static_cast<int16_t>(f.rows);
    d.Rep_Tab_Cols(k) = static_cast<int16_t>(f.cols);
    d.Rep_Tab_First_Row(k) = static_cast<int16_t>(f.firstRow);
    d.Rep_Tab_First_Col(k) = static_cast<int16_t>(f.firstCol);
    d.Rep_Tab_Auto(k) = f.autoFormat ? 1 : 0;
}

} // namespace tolmar
