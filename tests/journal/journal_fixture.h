/*
 * Shared setup for the journal tests: a JournalTables page, start-up catalogue tables and a block
 * model whose journal block names its 32 events. Helpers write a record's stamp and alarm bytes,
 * compare pages, and build CR LF file bytes in the 1251 code page.
 */
#pragma once
#include "model/block_model.h"
#include "model/catalogue_tables.h"
#include "model/journal_tables.h"
#include "platform/text_file.h"

#include <QStringList>
#include <array>
#include <memory>

namespace tolmar::test {

constexpr int kEventTextBase = 500; // Block_Text_Base(99)

struct JournalFixture {
    JournalTables journal;
    std::unique_ptr<CatalogueTables> catalogue = std::make_unique<CatalogueTables>();
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();

    // Start-up tables; the journal block's 32 event names are "Подія 1" .. "Подія 32".
    JournalFixture()
    {
        buildCatalogueTables(*catalogue);
        blocks->Block_Text_Base(BLOCK_JUR) = kEventTextBase;
        for (int n = 1; n <= 32; ++n)
            blocks->Block_Text(kEventTextBase + n) = QStringLiteral("Подія %1").arg(n);
    }

    // Record k: stamp and alarm bytes 0..3.
    void setRecord(int k, const std::array<uint8_t, 6>& stamp, const std::array<uint8_t, 4>& alarms = {})
    {
        // Record k takes bytes 10k + 3 to 10k + 12, six stamp bytes then four alarm bytes; record
        // 31 uses 313..318 and 319..322.
        for (int f = 0; f < 6; ++f)
            journal.JURNAL_Byte(10 * k + 3 + f) = stamp[static_cast<std::size_t>(f)];
        for (int d = 0; d < 4; ++d)
            journal.JURNAL_Byte(10 * k + 9 + d) = alarms[static_cast<std::size_t>(d)];
    }
};

// Everything a file read or a decoding may change.
inline bool samePage(const JournalTables& a, const JournalTables& b)
{
    // Bytes 0..330 inclusive are compared, along with the page, count and find fields.
    for (int i = 0; i <= 330; ++i)
        if (a.JURNAL_Byte(i) != b.JURNAL_Byte(i))
            return false;
    return a.JURNAL_Page == b.JURNAL_Page && a.JURNAL_Count == b.JURNAL_Count && a.JURNAL_Find == b.JURNAL_Find;
}

inline QByteArray fileBytes(const QStringList& lines)
{
    // Every line, the last included, ends with CR LF, as the writer produces.
    return encode1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace tolmar::test
