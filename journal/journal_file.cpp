#include "journal/journal_file.h"

#include "model/fault.h"
#include "model/number_text.h"
#include "model/numeric.h"

#include <array>
#include <optional>

namespace tolmar {

namespace {

const QString kBadFile = QStringLiteral("Помилка файлу журналу!!! ");

JournalFileResult badLine(int line)
{
    return {false, kBadFile + QStringLiteral("Рядок ") + QString::number(line)};
}

// Line 1 holds the page + 1; the page is that value - 1, rounded halves to even.
std::optional<int16_t> pageOfLine(const QString& line)
{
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
    out.writeLine(recordNumberText(static_cast<int32_t>(j.JURNAL_Page) + 1));
    out.writeLine(journalFileTitle());
    for (int i = 0; i < JURNAL_LINES; ++i)
        out.writeLine(recordNumberText(static_cast<int32_t>(j.JURNAL_Byte(c.JURNAL_Order(i)))));
}

JournalFileResult saveJournalFile(const QString& path, const JournalTables& j, const CatalogueTables& c)
{
    TextFileWriter out;
    writeJournalFile(j, c, out);
    if (!out.save(path))
        return {false, QStringLiteral("Файл заблоковано!!!")};
    return {true, {}};
}

JournalFileResult readJournalFile(TextLineReader& in, JournalTables& j, const CatalogueTables& c)
{
    QString line;
    if (!in.readLine(line))
        return badLine(1);
    const auto page = pageOfLine(line);
    if (!page)
        return badLine(1);
    if (!in.readLine(line))
        return badLine(2);

    std::array<uint8_t, JURNAL_LINES> bytes{};
    for (int i = 0; i < JURNAL_LINES; ++i) {
        const int lineNo = 3 + i;
        if (!in.readLine(line))
            return badLine(lineNo);
        const auto v = readRecordByte(line);
        if (!v)
            return badLine(lineNo);
        bytes[static_cast<std::size_t>(i)] = *v;
    }

    j.JURNAL_Page = *page;
    for (int i = 0; i < JURNAL_LINES; ++i)
        j.JURNAL_Byte(c.JURNAL_Order(i)) = bytes[static_cast<std::size_t>(i)];
    return {true, {}};
}

JournalFileResult loadJournalFile(const QString& path, JournalTables& j, const CatalogueTables& c)
{
    TextLineReader in;
    if (!in.open(path))
        return {false, kBadFile + QStringLiteral("Файл не відкривається")};
    return readJournalFile(in, j, c);
}

} // namespace tolmar
