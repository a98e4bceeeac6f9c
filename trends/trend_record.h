#pragma once
#include "model/block_model.h"
#include "model/trend_tables.h"
#include "platform/text_file.h"

namespace tolmar {

// The trend page record: 1982 lines, the text form of one trend page. The trend page
// file is one record; the report form file carries one inside.
constexpr int kTrendRecordLines = 1982;

// Appends the record of the page in `trends`, with the title and the group's pen names
// from block 98's texts. The controller's current page (200) is written as its number.
void writeTrendRecord(const TrendTables& trends, const BlockModel& blocks, TextFileWriter& out);

struct TrendRecordResult {
    bool ok = false;
    int failedLine = 0; // line of the stream that ended the read (past its end when it ran out)
};

// Reads one record from `in`. The whole record is read and checked before anything
// changes; then the page, the title (block 98 text 33) and the group's four pen names
// (block 98 text p + 1) are stored in one step. On a failure nothing changes.
// GRAFIK_Online is the caller's.
TrendRecordResult readTrendRecord(TextLineReader& in, TrendTables& trends, BlockModel& blocks);

} // namespace tolmar
