/*
 * Decodes the page image held in JURNAL_Byte: 32 ten-byte records from byte 3, then a
 * current-record byte, the page and a two-byte event count. Helpers format a record's stamp,
 * decide whether it holds a recorded event, and list its alarm numbers and texts.
 * decodeJournalPage applies them to every record to build what the grid shows.
 */
#include "journal/journal_page.h"

#include <cstdlib>

namespace tolmar {

namespace {

constexpr int kCurrentRecordByte = 323;
constexpr int kPageByte = 324;
constexpr int kCountHighByte = 325;
constexpr int kCountLowByte = 326;
constexpr int kPageZeroAlias = 199;

// Byte `field` of record k: 0 seconds, 1 minutes, 2 hours, 3 day, 4 month, 5 year,
// 6..9 alarm bytes 0..3.
uint8_t recordByte(const JournalTables& j, int k, int field)
{
    // Record k spans bytes 10k + 3 to 10k + 12. The last record, 31, ends at 322, just below
    // kCurrentRecordByte.
    return j.JURNAL_Byte(10LL * k + 3 + field);
}

QString stampText(const JournalTables& j, int k, int first, int second, int third, QChar separator)
{
    return Format_Byte(recordByte(j, k, first)) + separator + Format_Byte(recordByte(j, k, second)) + separator +
           Format_Byte(recordByte(j, k, third));
}

} // namespace

QString Format_Byte(uint8_t Number)
{
    return QString::number(Number).rightJustified(2, QLatin1Char('0'));
}

QString journalDateText(const JournalTables& j, int k)
{
    return stampText(j, k, 3, 4, 5, QLatin1Char('/'));
}

QString journalTimeText(const JournalTables& j, int k)
{
    return stampText(j, k, 2, 1, 0, QLatin1Char(':'));
}

QString journalPrintStamp(const JournalTables& j, int k)
{
    return journalDateText(j, k) + QStringLiteral("    ") + journalTimeText(j, k);
}

bool journalRecordValid(const JournalTables& j, int k)
{
    // Each page covers 320 counted events, ten per record. On page 1, record 4 is valid once
    // JURNAL_Count exceeds 360.
    return 10LL * k + 320LL * j.JURNAL_Page < j.JURNAL_Count;
}

std::vector<int> journalRecordAlarms(const JournalTables& j, int k)
{
    std::vector<int> alarms;
    for (int d = 0; d < 4; ++d) {
        const uint8_t bits = recordByte(j, k, 6 + d);
        // Bit b of alarm byte d is alarm 8d + b, so alarm byte 1 holding 5 gives alarms 8 and 10.
        for (int b = 0; b < 8; ++b)
            if (bits & (1u << b))
                alarms.push_back(8 * d + b);
    }
    return alarms;
}

QString journalAlarmText(const BlockModel& blocks, int a)
{
    const long long i = static_cast<long long>(blocks.Block_Text_Base(BLOCK_JUR)) + 1 + a;
    return blocks.Block_Text.contains(i) ? blocks.Block_Text(i) : QString();
}

QStringList journalAlarmList(const JournalTables& j, const BlockModel& blocks, int row)
{
    QStringList texts;
    if (row < 0 || row > kJournalRecords)
        return texts;
    for (int a : journalRecordAlarms(j, std::abs(row - 1)))
        texts << journalAlarmText(blocks, a);
    return texts;
}

JournalView decodeJournalPage(JournalTables& j, const BlockModel& blocks)
{
    JournalView v;
    // Read before JURNAL_Page and JURNAL_Find are overwritten, because the choice depends on the
    // request that produced this image. 37 And 31 gives row 5.
    v.highlight = j.JURNAL_Byte(kCurrentRecordByte) & 31;
    if (j.JURNAL_Page != kCurrentPage && j.JURNAL_Find == 0)
        v.highlight = 1;

    j.JURNAL_Page = j.JURNAL_Byte(kPageByte);
    if (j.JURNAL_Page == kPageZeroAlias)
        j.JURNAL_Page = 0;
    v.label = QString::number(j.JURNAL_Page + 1);
    // High byte first: bytes 1 and 44 give 300.
    j.JURNAL_Count = j.JURNAL_Byte(kCountHighByte) * 256 + j.JURNAL_Byte(kCountLowByte);
    j.JURNAL_Find = 0;

    for (int k = 0; k < kJournalRecords; ++k) {
        JournalView::Row& row = v.rows[static_cast<std::size_t>(k)];
        // Record k of page 2 is event 65 + k.
        row.number = kJournalRecords * j.JURNAL_Page + k + 1;
        row.valid = journalRecordValid(j, k);
        row.date = journalDateText(j, k);
        row.time = journalTimeText(j, k);
    }
    v.alarms = journalAlarmList(j, blocks, v.highlight);
    return v;
}

} // namespace tolmar
