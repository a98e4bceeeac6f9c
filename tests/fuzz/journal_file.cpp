// Fuzz target: the journal page file reader, the decoding of what it read, then the writer.
// Input: the bytes of a journal page file ("*.jur").
#include "journal/journal_file.h"
#include "journal/journal_page.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/journal/journal_fixture.h"

#include <cstdint>

using namespace tolmar;
using tolmar::test::samePage;

namespace {

// Start-up tables; the event names reach past the end of the text store.
const test::JournalFixture& fixed()
{
    static const test::JournalFixture f = [] {
        test::JournalFixture made;
        made.blocks->Block_Text_Base(BLOCK_JUR) = 19980;
        return made;
    }();
    return f;
}

// Values no input produces by chance, to see whether a failed read touched anything.
JournalTables marked()
{
    JournalTables j;
    for (int i = 0; i <= 330; ++i)
        j.JURNAL_Byte(i) = static_cast<uint8_t>(i * 7 + 3);
    j.JURNAL_Page = 200;
    j.JURNAL_Count = 70000;
    j.JURNAL_Find = 1;
    return j;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const test::JournalFixture& f = fixed();
    JournalTables j = marked();
    const JournalTables before = marked();

    TextLineReader in;
    in.setData(bytes);
    const FileOutcome r = readJournalFile(in, j, *f.catalogue);
    if (!r.ok) {
        // A refused file names one of its lines and leaves the page as it was.
        FUZZ_CHECK(r.message.startsWith(QStringLiteral("Помилка файлу журналу!!! Рядок ")));
        const int line = r.message.section(QLatin1Char(' '), -1).toInt();
        FUZZ_CHECK(line >= 1 && line <= kJournalFileLines);
        FUZZ_CHECK(samePage(j, before));
        return 0;
    }

    // What was read writes a file that reads back the same.
    TextFileWriter out;
    writeJournalFile(j, *f.catalogue, out);
    FUZZ_CHECK(out.lines().size() == kJournalFileLines);
    JournalTables again = marked();
    TextLineReader back;
    back.setData(encode1251(out.lines().join(QStringLiteral("\r\n"))));
    FUZZ_CHECK(readJournalFile(back, again, *f.catalogue).ok);
    FUZZ_CHECK(samePage(again, j));

    // Any image decodes.
    const bool request = j.JURNAL_Page == kCurrentPage || j.JURNAL_Find != 0;
    const JournalView v = decodeJournalPage(j, *f.blocks);
    FUZZ_CHECK(v.highlight >= 0 && v.highlight <= 31);
    FUZZ_CHECK(request || v.highlight == 1);
    FUZZ_CHECK(j.JURNAL_Page >= 0 && j.JURNAL_Page <= 255 && j.JURNAL_Page != 199);
    FUZZ_CHECK(j.JURNAL_Count >= 0 && j.JURNAL_Count <= 65535 && j.JURNAL_Find == 0);
    FUZZ_CHECK(v.label == QString::number(j.JURNAL_Page + 1));
    FUZZ_CHECK(v.alarms.size() <= 32);
    for (int k = 0; k < kJournalRecords; ++k) {
        FUZZ_CHECK(v.rows[k].number == 32 * j.JURNAL_Page + k + 1);
        FUZZ_CHECK(v.rows[k].date.size() >= 8 && v.rows[k].time.size() >= 8);
    }
    return 0;
}
