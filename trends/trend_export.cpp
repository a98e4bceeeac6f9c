/*
 * Fills a worksheet with one trend page: formatting first, then the title and column heads, the
 * time column and the four pens' values. Rows 1 to 3 hold the title, the heads and the input
 * names, and points 0..479 fill rows 4..483 in columns B to E. exportTrendPage runs this inside a
 * new workbook named "Графік".
 */
#include "trends/trend_export.h"

#include "model/number_text.h"
#include "trends/trend_colours.h"
#include "trends/trend_page.h"

#include <cmath>

namespace tolmar {

namespace {

constexpr int kPoints = 480;       // points 0..479 go to rows 4..483
constexpr int kStamps = 8;         // a stamp every 60 points
constexpr int kStampRows = 60;
constexpr int kFirstDataRow = 4;

void formatSheet(Sheet& s)
{
    s.range("A1:E484").setHorizontalAlignment(xl::CentreLegacy);
    s.range("A1").setColumnWidth(20);
    s.range("B1:E1").setColumnWidth(16);
    s.range("A1:E484")
        .setFontName(QStringLiteral("Arial Cyr"))
        .setFontStyle(QStringLiteral("обычный"))
        .setFontSize(7)
        .setBorderWeight(xl::Hairline)
        .setVerticalAlignment(xl::Justify)
        .setReadingOrder(xl::Context);
    s.range("A4:E484").setRowHeight(10);
    // Row 1 is one merged cell across A..E for the title.
    s.range("A1:E1").merge();
    s.range("A1:E1").setBorderWeight(xl::Thin).setFontSize(10);
    s.range("A1").setFontColour(kTrendBlue).setBold(true);
}

void writeHeads(Sheet& s, const TrendTables& trends, const BlockModel& blocks)
{
    s.range("A1").setValues({{trendTitle(blocks)}});

    s.range("A2:E2").setBorderWeight(3).setFontColour(kTrendRed);
    s.range("A2:E2").setValues({{QStringLiteral("Дата              Час"), QStringLiteral("Параметр 1"),
                                 QStringLiteral("Параметр 2"), QStringLiteral("Параметр 3"),
                                 QStringLiteral("Параметр 4")}});

    s.range("A3:E3").setBorderWeight(3);
    std::vector<CellValue> names;
    for (int p = 0; p < 4; ++p) {
        // The column of pen p uses colour entry p + 1, the same entry the chart uses.
        s.cells(3, 2 + p).setFontColour(static_cast<std::uint32_t>(trends.GRAFIK_Color(p + 1)));
        names.emplace_back(trendInputName(blocks, trendPenInput(trends, p)));
    }
    s.range("A3:E3").setBold(true);
    s.range("B3:E3").setValues({names});
    s.range("B3:E3").setHorizontalAlignment(xl::Centre).setVerticalAlignment(xl::Centre);
    s.columns("C:C").setHorizontalAlignment(xl::Centre).setVerticalAlignment(xl::Centre);
    s.range("B3:E3")
        .setVerticalAlignment(xl::Centre)
        .setWrapText(true)
        .setShrinkToFit(false)
        .setReadingOrder(xl::Context)
        .setMergeCells(false);
}

void writeStamps(Sheet& s, const TrendTables& trends)
{
    // The "@" format makes the stamp cells text, so a stamp keeps its characters as they are.
    s.range("A4:A480").setFontColour(kTrendBlue).setBold(true).setNumberFormat(QStringLiteral("@"));
    const QString& time = trends.GRAFIK_Time_Str;
    for (int k = 0; k < kStamps; ++k) {
        // Stamp k goes to row 4 + 60k (rows 4, 64 ... 424); the 59 rows after each one get the
        // seconds in between.
        const int r = kFirstDataRow + kStampRows * k;
        s.cells(r, 1).setValue(trendStampCell(time, k));
        // A zero period leaves the rows between stamps empty.
        if (trends.GRAFIK_Period == 0)
            continue;
        // The stamp is read as a number, or taken as 0 when it does not read; example start 12 and
        // period 0.5 give 12.5, 13 ... 41.5.
        const double start = readTypedDouble(time.mid(9 + 10 * k, 8)).value_or(0.0);
        std::vector<std::vector<CellValue>> seconds;
        for (int m = 1; m < kStampRows; ++m)
            seconds.push_back({start + trends.GRAFIK_Period * m});
        Range block = s.cells(r + 1, 1).resize(kStampRows - 1, 1);
        block.setNumberFormat(QStringLiteral("#0.0"));
        block.setValues(seconds);
    }
}

void writeValues(Sheet& s, const TrendTables& trends)
{
    std::vector<std::vector<CellValue>> rows(kPoints);
    for (int n = 0; n < kPoints; ++n)
        for (int p = 0; p < 4; ++p)
            rows[n].emplace_back(trendSheetValue(trends.GRAFIK_Data(n, p)));
    // All 480 × 4 values go in one block write from B4.
    s.range("B4").resize(kPoints, 4).setValues(rows);
}

} // namespace

double trendSheetValue(float v)
{
    // Rounds to three decimals, with ties going toward positive infinity: 2.0004 gives 2.0 and
    // 2.0006 gives 2.001.
    return std::floor(1000.0 * static_cast<double>(v) + 0.5) / 1000.0;
}

QString trendStampCell(const QString& timeStr, int k)
{
    // The date, seven blanks, then stamp k, taken from the same offsets as the chart's labels.
    return timeStr.left(8) + QString(7, QLatin1Char(' ')) + timeStr.mid(9 + 10 * k, 8);
}

void fillTrendSheet(Sheet& sheet, const TrendTables& trends, const BlockModel& blocks)
{
    formatSheet(sheet);
    writeHeads(sheet, trends, blocks);
    writeStamps(sheet, trends);
    writeValues(sheet, trends);
}

SavedWorkbook exportTrendPage(const TrendTables& trends, const BlockModel& blocks, Reporter& reporter,
                              const QDateTime& when)
{
    // The sheet is filled inside the new workbook's callback, so every step above runs against
    // that workbook's sheet.
    return exportNewWorkbook(QStringLiteral("Графік"), when,
                             [&](Sheet& sheet) { fillTrendSheet(sheet, trends, blocks); }, reporter);
}

} // namespace tolmar
