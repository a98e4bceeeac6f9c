/*
 * Shows the plant table as a grid and edits it. Grid row 0 is the header, rows 1..SIM_ROWS are
 * table rows, and column 0 is the row caption. Each function rejects rows outside 1..SIM_ROWS, so
 * header clicks and missing selections change nothing. Row commands shift whole rows, captions
 * included, through `copyRow` and `clearRow`.
 */
#include "emulator/plant_grid.h"

#include "model/number_text.h"
#include "platform/reporter.h"

namespace tolmar {

namespace {

bool dataRow(int r) { return r >= 1 && r <= SIM_ROWS; }

void copyRow(PlantTables& plant, int to, int from)
{
    // Starts at column 0, so the table's column 0 moves with the row even though the grid shows
    // the caption there instead.
    for (int c = 0; c <= SIM_COLUMNS; ++c)
        plant.SIM_Table(to, c) = plant.SIM_Table(from, c);
    plant.SIM_Row_Name(to) = plant.SIM_Row_Name(from);
}

void clearRow(PlantTables& plant, int r)
{
    for (int c = 0; c <= SIM_COLUMNS; ++c)
        plant.SIM_Table(r, c) = 0.0f;
    plant.SIM_Row_Name(r).clear();
}

} // namespace

QString plantGridHeader(int c)
{
    // Both "№aБлок" use a Latin a; "№аВих" and "№аВх" a Cyrillic а.
    static const char* const headers[] = {
        "",         "№aБлок",   "№аВих",   "№dБлок+", "№dВих+",  "№dБлок-", "№dВих-",
        "OSC f1",   "OSC f2",   "CNTmin ", "CNTmax ", "№aБлок",  "№аВх",    "№dБлок",
        "№dINP",    "CMP ON1",  "CMP OFF1", "CMP ON2", "CMP OFF2",
    };
    if (c < 0 || c > SIM_COLUMNS)
        return QString();
    return QString::fromUtf8(headers[c]);
}

PlantGridCell plantGridCell(const PlantTables& plant, int row, int column)
{
    PlantGridCell cell;
    // Cells outside the data area come back empty, not bold, on white.
    if (!dataRow(row) || column < 1 || column > SIM_COLUMNS)
        return cell;
    const float v = plant.SIM_Table(row, column);
    cell.text = generalNumberText(v);
    cell.bold = v != 0.0f;
    // A value of 99 is flagged in red. Otherwise odd rows are light green and even rows white: row
    // 3 gives 0xC0FFC0 and row 4 gives 0xFFFFFF.
    if (v == 99.0f)
        cell.background = 0xFF8080;
    else
        cell.background = row % 2 == 1 ? 0xC0FFC0 : 0xFFFFFF;
    return cell;
}

bool plantDeleteRow(PlantTables& plant, int r)
{
    if (!dataRow(r))
        return false;
    // Ascending order reads each source row before it is overwritten. With r = 30: row 30 takes
    // row 31, row 31 takes row 32, then row 32 is cleared.
    for (int i = r; i < SIM_ROWS; ++i)
        copyRow(plant, i, i + 1);
    clearRow(plant, SIM_ROWS);
    return true;
}

bool plantInsertRow(PlantTables& plant, int r)
{
    if (!dataRow(r))
        return false;
    // Descending order, so each row is copied down before it is overwritten. With r = 31: row 32
    // takes row 31 (the old row 32 is lost), then row 31 is cleared.
    for (int i = SIM_ROWS - 1; i >= r; --i)
        copyRow(plant, i + 1, i);
    clearRow(plant, r);
    return true;
}

std::optional<QString> plantStoreEdit(PlantTables& plant, int row, int column, const QString& text,
                                      Reporter& reporter)
{
    if (!dataRow(row) || column < 0 || column > SIM_COLUMNS)
        return std::nullopt;
    // Captions are stored exactly as typed, without parsing.
    if (column == 0) {
        plant.SIM_Row_Name(row) = text;
        return text;
    }
    const std::optional<float> v = readTypedNumber(text);
    if (!v) {
        reporter.showMessage(QStringLiteral("Число поза межами!"), MsgIcon::Exclamation);
        return std::nullopt;
    }
    plant.SIM_Table(row, column) = *v;
    // Returns the reformatted number, which may differ from what was typed.
    return generalNumberText(*v);
}

} // namespace tolmar
