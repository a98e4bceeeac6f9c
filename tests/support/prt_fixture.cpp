/*
 * Builds the lines of a test project file in the reader's order: seven header lines, the fixed
 * sections, the block list, parameter records, one report record, text records and, when the
 * format has one, a trailer. Each part is padded with "0" or cut to the count the layout functions
 * give for the class and screen count. A test therefore supplies only the lines it cares about.
 * StartedTables gives the loader its tables with start-up values.
 */
#include "tests/support/prt_fixture.h"

#include "platform/text_file.h"
#include "project/prt_blocks.h"

namespace tolmar {

namespace {

// Writes exactly count lines: the given ones first, then filler; given lines beyond count are
// dropped.
void append(QStringList& out, const QStringList& given, long long count, const QString& filler = QStringLiteral("0"))
{
    for (long long k = 0; k < count; ++k)
        out << (k < given.size() ? given[static_cast<qsizetype>(k)] : filler);
}

} // namespace

QString PrtFixture::headerLine1() const
{
    if (!formatLine.isNull())
        return formatLine;
    // Class 0 is written as format 2.
    const int number = prtClass == 0 ? 2 : prtClass;
    return screens == 16 ? QStringLiteral("%1;16").arg(number) : QString::number(number);
}

FormatState PrtFixture::format() const
{
    const int number = prtClass == 0 ? 2 : prtClass;
    // Follows prtClass even when formatLine overrides the written header.
    return selectFormat(screens == 16 ? QStringLiteral("%1;16").arg(number) : QString::number(number), FormatState{});
}

long long PrtFixture::blockListLine() const
{
    return linesBeforeBlockList(prtClass, screens) + 1;
}

QStringList PrtFixture::lines(const Catalogue& cat) const
{
    const FormatState f = format();
    QStringList out;
    out << headerLine1() << projectName << numCom << tcpHost << tcpPort << numNet << schemaLine;

    // Sections come in enum order, from PictureNames to StepLayout.
    for (int s = static_cast<int>(PrtSection::PictureNames); s <= static_cast<int>(PrtSection::StepLayout); ++s) {
        const auto section = static_cast<PrtSection>(s);
        const auto it = sections.find(section);
        append(out, it == sections.end() ? QStringList() : it->second, fixedSectionLines(section, prtClass, screens));
    }

    // All 99 types are listed, zeros included; blockTypes[0] is never used.
    for (int b = 1; b <= 99; ++b)
        out << QString::number(blockTypes[b]);
    for (int b = 1; b <= 99; ++b) {
        const int t = blockTypes[b];
        if (t == 0)
            continue;
        // Each record is one ignored line, then Type_PRT_Lines(t) + 1 parameter lines.
        out << QStringLiteral("0");
        const auto it = parameterLines.find(b);
        append(out, it == parameterLines.end() ? QStringList() : it->second, cat.Type_PRT_Lines(t) + 1LL);
    }
    for (int b = 1; b <= 99; ++b) {
        if (blockTypes[b] != REP)
            continue;
        out << reportRound;
        for (int k = 0; k <= 16; ++k)
            out << (k < reportNames.size() ? reportNames[k] : QStringLiteral("Назва %1").arg(k));
        // Only the first REP block gets a report record.
        break;
    }
    out << QStringLiteral("0");
    for (int b = 1; b <= 99; ++b) {
        // A block whose type has no text lines gets nothing, not even the ignored line.
        const int n = textRecordLines(blockTypes[b], f, cat);
        if (n == 0)
            continue;
        out << QStringLiteral("0");
        const auto it = textLines.find(b);
        append(out, it == textLines.end() ? QStringList() : it->second, n);
    }
    if (f.hasTrailer())
        append(out, {}, trailerLines(f.PRT_Extra_Lines, f.PRT_Extra_Bytes));
    return out;
}

bool PrtFixture::write(const QString& path, const Catalogue& cat, QString* error) const
{
    return writeLines(path, lines(cat), error);
}

bool writeLines(const QString& path, const QStringList& lines, QString* error)
{
    TextFileWriter w;
    for (const QString& l : lines)
        w.writeLine(l);
    if (w.save(path))
        return true;
    if (error)
        *error = w.error();
    return false;
}

StartedTables::StartedTables()
{
    // Block texts 0..9999 and row 0 parameters 1..129 start out as "0".
    for (int i = 0; i <= 9999; ++i)
        blocks->Block_Text(i) = QStringLiteral("0");
    for (int k = 1; k <= 129; ++k)
        project->ALG_PRT_Par(0, k) = QStringLiteral("0");
}

QStringList sumSchemeNetlist()
{
    return {
        QStringLiteral("ACCEL_ASCII \"scheme.net\""),
        QStringLiteral("(netlist \"scheme\""),
        QStringLiteral("  (compInst \"U01\""),
        QStringLiteral("  (compInst \"U03\""),
        QStringLiteral("    (originalName \"SUM8\")"),
        QStringLiteral(")"),
    };
}

} // namespace tolmar
