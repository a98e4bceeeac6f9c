#pragma once
#include "model/block_model.h"
#include "model/journal_tables.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace tolmar {

constexpr int kJournalRecords = 32;

// Decimal text of a byte, two digits at least: 0 "00", 9 "09", 10 "10", 255 "255".
QString Format_Byte(uint8_t Number);

// Stamp of record k (0..31) of the page: "dd/mm/yy" and "hh:mm:ss"; the printout's form
// is the date, four blanks and the time.
QString journalDateText(const JournalTables& j, int k);
QString journalTimeText(const JournalTables& j, int k);
QString journalPrintStamp(const JournalTables& j, int k);

// Record k holds a recorded event: 10k + 320 × JURNAL_Page < JURNAL_Count.
bool journalRecordValid(const JournalTables& j, int k);

// Active alarms (0..31) of record k, alarm byte 0 first, low bit first.
std::vector<int> journalRecordAlarms(const JournalTables& j, int k);

// Text of alarm a: the journal block's event name a + 1. Empty when the store has no
// such entry.
QString journalAlarmText(const BlockModel& blocks, int a);

// Alarm texts listed for grid row r (0..32): those of record |r - 1|, so the heading row
// lists record 1. Empty for a row outside the grid.
QStringList journalAlarmList(const JournalTables& j, const BlockModel& blocks, int row);

// What the journal grid shows after a page is decoded.
struct JournalView {
    struct Row {
        int number = 0;   // the event's number in the journal
        QString date;
        QString time;
        bool valid = false;
    };
    int highlight = 1;    // grid row 0..32 whose stamp is tinted and whose alarms are listed
    QString label;        // the page label: JURNAL_Page + 1
    std::array<Row, kJournalRecords> rows;   // grid rows 1..32
    QStringList alarms;   // alarm texts of the highlighted row, from row 1 down
};

// Decodes the page image: takes JURNAL_Page (199 read as 0) and JURNAL_Count from the
// image and clears JURNAL_Find. The highlight is the current record's row (byte 323 And
// 31) after a current-page or date-search request, else row 1. Works on any image.
JournalView decodeJournalPage(JournalTables& j, const BlockModel& blocks);

} // namespace tolmar
