#pragma once
#include "model/block_model.h"
#include "model/trend_tables.h"
#include "platform/file_outcome.h"
#include "platform/text_file.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tolmar {

// The trend page record: 1982 lines, the text form of one trend page. The trend page
// file is one record; the report form file carries one inside.
constexpr int kTrendRecordLines = 1982;

// Appends the record of the page in `trends`, with the title and the group's pen names
// from block 98's texts. The controller's current page (200) is written as its number.
void writeTrendRecord(const TrendTables& trends, const BlockModel& blocks, TextFileWriter& out);

// One record as read, before it is stored.
struct TrendPageRecord {
    uint8_t group = 0;
    int16_t page = 0;
    int16_t count = 0;
    int16_t zeroY = 0;
    QString timeStr;
    QString title;
    std::array<int16_t, 32> param{};
    std::array<QString, 4> names;
    std::array<int32_t, 6> colour{};
    std::array<float, 5> min{}, max{};
    std::array<std::array<float, 4>, 481> data{}; // point, pen
};

// Reads one record from `in` into `staged`, checking every value and the block 98 text
// entries it will go to; nothing else changes. A refused record names the line of the
// stream that ended the read (past its end when it ran out).
FileOutcome parseTrendRecord(TextLineReader& in, const BlockModel& blocks, TrendPageRecord& staged);
// Stores a record that parseTrendRecord accepted against the same `blocks`. GRAFIK_Online
// is the caller's.
void storeTrendRecord(const TrendPageRecord& staged, TrendTables& trends, BlockModel& blocks);

// Reads one record from `in`. The whole record is read and checked before anything
// changes; then the page, the title (block 98 text 33) and the group's four pen names
// (block 98 text p + 1) are stored in one step. On a failure nothing changes.
// GRAFIK_Online is the caller's.
FileOutcome readTrendRecord(TextLineReader& in, TrendTables& trends, BlockModel& blocks);
// The same from a page file, and the page written to one.
FileOutcome loadTrendRecord(const QString& path, TrendTables& trends, BlockModel& blocks);
FileOutcome saveTrendRecord(const QString& path, const TrendTables& trends, const BlockModel& blocks);

} // namespace tolmar
