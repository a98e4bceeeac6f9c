#pragma once
#include "model/plant_tables.h"
#include "platform/reporter.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tolmar {

constexpr int PLANT_GRID_ROWS = SIM_ROWS + 1;       // header row 0 and rows 1..32
constexpr int PLANT_GRID_COLUMNS = SIM_COLUMNS + 1; // caption column 0 and columns 1..18

// Header text of grid column c (1..18); empty for column 0 and outside the grid.
QString plantGridHeader(int c);

// How grid cell (row 1..32, column 1..18) shows its value.
struct PlantGridCell {
    QString text;
    bool bold = false;
    uint32_t background = 0xFFFFFF; // 0xRRGGBB
};
PlantGridCell plantGridCell(const PlantTables& plant, int row, int column);

// Row commands on row r (1..32); any other row (the header, none selected) does nothing.
// Delete: rows r..31 take rows r+1, row 32 is cleared. Insert: rows r..31 move down one,
// the old row 32 is lost, row r is cleared. Captions move with their rows.
bool plantDeleteRow(PlantTables& plant, int r);
bool plantInsertRow(PlantTables& plant, int r);

// Stores an edit of grid cell (row 1..32, column 0..18): the caption in column 0, else
// the typed number. Returns the text the cell shows, or std::nullopt when nothing was
// stored (a cell outside the rows, or a number beyond single precision, reported).
std::optional<QString> plantStoreEdit(PlantTables& plant, int row, int column, const QString& text,
                                      Reporter& reporter);

} // namespace tolmar
