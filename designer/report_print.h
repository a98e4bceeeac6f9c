#pragma once
#include "model/designer_tables.h"
#include "platform/paint_target.h"
#include "platform/print_target.h"
#include "platform/reporter.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class QImage;

namespace tolmar {

// What printing takes from an element's control on the page. Positions and sizes are
// pixels from the page's top-left corner.
struct PrintedLabel {
    int left = 0;
    int top = 0;
    PaintFont font;
    std::uint32_t colour = 0;   // text colour
    QString caption;            // lines joined by CR LF
};

struct PrintedLine {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::uint32_t colour = 0;   // the line's back colour
};

struct PrintedPicture {
    int left = 0;
    int top = 0;
    const QImage* image = nullptr;   // the caller keeps it alive while printing
};

struct PrintedTable {
    PaintFont font;                          // name, size and bold count
    std::vector<int> colWidths;              // twips
    std::vector<std::vector<QString>> cells; // rows of cell texts, as many as colWidths each
};

// The page's visible elements as their controls show them, by element number. An element
// whose slot is in use but which is missing here (a picture that did not load) is skipped.
struct ReportPageElements {
    std::map<int, PrintedLabel> parameters;
    std::map<int, PrintedPicture> pictures;
    std::map<int, PrintedLabel> texts;
    std::map<int, PrintedLine> lines;
    std::optional<PrintedPicture> graph;     // only while the graph is visible
    PrintedLabel stamp;
    std::map<int, PrintedTable> tables;
};


// `s` shortened from the right until it is no wider than `width` on the target; empty
// when not even the first character fits.
QString fitText(const PaintTarget& target, QString s, int width);

// A table with its top-left corner at (x, y) twips: the cells fitted to their columns,
// row rules, column rules and an outline, in black, in the table's font.
void printTable(PrintTarget& target, const PrintedTable& table, int x, int y);

// Prints the page as one document, stacked as the page shows it: the graph, parameter
// values, pictures, texts, lines, the date/time stamp and the tables, at 15 twips a pixel. The printer keeps what each
// element does not set from the element before. Text lines go to Rep_Text_Line as they
// print. A printer failure shows "Помилка принтера!", drops the job and returns false.
bool printReportPage(PrintTarget& target, DesignerTables& d, const ReportPageElements& page, Reporter& reporter);

} // namespace tolmar
