/*
 * Writes and reads the journal page file as number lines: the page plus one, a title, then the
 * page bytes in the catalogue's JURNAL_Order. Reading gathers every value into locals and stores
 * nothing until all lines have passed. Otherwise it reports the first bad line.
 */
#include "journal/journal_file.h"

#include "model/fault.h"
#include "model/number_text.h"
#include "model/numeric.h"
#include "platform/record_lines.h"

#include <array>
#include <optional>

namespace tolmar {

namespace {

const QString kFileKind = QStringLiteral("журналу");

// Line 1 holds the page + 1; the page is that value - 1, rounded halves to even.
std::optional<int16_t> pageOfLine(const QString& line)
{
    // Text "3" gives page 2. A value toInt16 cannot hold throws Fault and is read as no page.
    const auto v = readRecordNumber(line);
    if (!v)
        return std::nullopt;
    try {
        return toInt16(*v - 1.0);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

} // namespace

QString journalFileTitle()
{
    return QStringLiteral("********** Таблиця аварій **********");
}

void writeJournalFile(const JournalTables& j, const CatalogueTables& c, TextFileWriter& out)
{
    // Page 0 is written as 1, the inverse of pageOfLine.
    out.writeLine(recordNumberText(static_cast<int32_t>(j.JURNAL_Page) + 1));
    out.writeLine(journalFileTitle());
    // Line i + 3 holds byte JURNAL_Order(i), so reading with the same order puts each byte back in
    // its slot.
    for (int i = 0; i < JURNAL_LINES; ++i)
        out.writeLine(recordNumberText(static_cast<int32_t>(j.JURNAL_Byte(c.JURNAL_Order(i)))));
}

FileOutcome saveJournalFile(const QString& path, const JournalTables& j, const CatalogueTables& c)
{
    TextFileWriter out;
    writeJournalFile(j, c, out);
    if (!out.save(path))
        return FileOutcome::locked();
    return FileOutcome::done();
}

FileOutcome readJournalFile(TextLineReader& in, JournalTables& j, const CatalogueTables& c)
{
    RecordLines lines(in);
    const auto first = lines.text();
    const auto page = first ? pageOfLine(*first) : std::nullopt;
    if (!page)
        lines.fail();
    else
        lines.text(); // the title
    std::array<uint8_t, JURNAL_LINES> bytes{};
    for (int i = 0; i < JURNAL_LINES && !lines.failed(); ++i)
        if (const auto v = lines.number(readRecordByte))
            bytes[static_cast<std::size_t>(i)] = *v;
    if (lines.failed())
        return FileOutcome::badLine(kFileKind, lines.failedLine());

    // page holds a value here, because an empty one failed the reader and returned above.
    j.JURNAL_Page = *page;
    for (int i = 0; i < JURNAL_LINES; ++i)
        j.JURNAL_Byte(c.JURNAL_Order(i)) = bytes[static_cast<std::size_t>(i)];
    return FileOutcome::done();
}

FileOutcome loadJournalFile(const QString& path, JournalTables& j, const CatalogueTables& c)
{
    TextLineReader in;
    if (!in.open(path))
        return FileOutcome::notOpened(kFileKind);
    return readJournalFile(in, j, c);
}

} // namespace tolmar
