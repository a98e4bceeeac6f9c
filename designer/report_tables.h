#pragma once
#include "model/designer_tables.h"
#include "model/project_tables.h"

#include <QString>

#include <optional>
#include <vector>

namespace tolmar {

// Report tables: a grid per table slot whose row 0 carries the column titles and whose
// column 0 carries the records' time stamps.
QString reportTableMessage();    // "Помилка параметрів таблиці!!!"
QString reportTableFullMessage(); // "Номер елемента більше 4!"
// Column 0's title: the word padded with 15 blanks.
QString reportTableDateTitle();


// What laying out table n does. A slot whose rows or columns fall outside 0..32 or
// 0..16 (or n outside 0..4) is refused before the grid is touched (`sizeOk` false).
// `format` is the grid's format string, missing when a column's name index falls
// outside 0..16: the grid keeps its new size and 10-twip columns.
struct ReportTableLayout {
    bool sizeOk = false;
    int rows = 0; // grid rows and columns, the heading row and column included
    int cols = 0;
    std::optional<QString> format;
    bool fixedWidths = false; // the data columns take `colWidth` twips
    int colWidth = 0;
};
ReportTableLayout reportTableLayout(const DesignerTables& d, const ProjectTables& project, int n);

// The texts the placed tables get from Tab_Data, in the order they are written: per used
// slot 0..4 first every row's time stamp, then the data cells row by row. A record
// outside 0..25 or a column outside 0..17 ends the list with `failed` set; the tables
// after it get nothing.
struct ReportTableCell {
    int table = 0;
    int row = 0;
    int col = 0;
    QString text;
};
struct ReportTableFill {
    std::vector<ReportTableCell> cells;
    bool failed = false;
};
ReportTableFill reportTableFill(const DesignerTables& d);

// The boxes of the table dialog, read for Ok.
struct ReportTableBoxes {
    QString x, y, colWidth, rowHeight, rows, cols, firstRow, firstCol;
    bool autoFormat = false;
};
// Rows 1..32, columns 1..16, place and sizes 0..32767, first row and column any
// Integer; std::nullopt when a box is outside its range.
struct ReportTableFields {
    int x = 0, y = 0, colWidth = 0, rowHeight = 0, rows = 0, cols = 0, firstRow = 0, firstCol = 0;
    bool autoFormat = false;
};
std::optional<ReportTableFields> readReportTableBoxes(const ReportTableBoxes& boxes);

// The slot Ok writes for the dialog opened on slot n: n itself when it is used, else the
// lowest free slot 1..4, whose used flag is set at once; -1 when there is none. The first
// table of a form (no other slot in use) empties Tab_Data: values left by another form
// are not this table's.
int takeReportTableSlot(DesignerTables& d, int n);
// Records the fields in slot k (1..4).
void storeReportTable(DesignerTables& d, int k, const ReportTableFields& f);

} // namespace tolmar
