/*
 * Reads and writes the report settings file and derives the report title from a file path. The
 * reader takes every line before it checks anything, then checks three numbers and stores them
 * only when all of them pass, so a refused file leaves the tables unchanged. The load and save
 * wrappers open or save the file and turn the result into a FileOutcome.
 */
#include "report/report_file.h"

#include "model/number_text.h"
#include "platform/record_lines.h"

#include <algorithm>
#include <cstdlib>

namespace tolmar {

const QString kReportFileHeader = QStringLiteral("*************** REPORT Z7 52/208 ****************");
const QString kReportFileFilter = QStringLiteral("report file|*.rep");

namespace {

// Together with the header and four numbers these make kReportFileLines: 1 + 4 + 17 = 22.
constexpr int kNameLines = 17; // REPORT_Names 0..16
const QString kFileKind = QStringLiteral("звіту");

} // namespace

QString reportTitle(const QString& path)
{
    // When neither separator occurs, both searches give -1 and mid(0) keeps the whole path. For
    // example, "C:\rep\day.rep" gives "day.rep", and removing four characters leaves "day".
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    const QString name = path.mid(slash + 1);
    return name.size() > 4 ? name.left(name.size() - 4) : QString();
}

void writeReportFile(const ProjectTables& project, const LinkSettings& link, TextFileWriter& out)
{
    out.writeLine(kReportFileHeader);
    out.writeLine(recordNumberText(int32_t{link.Num_COM}));
    out.writeLine(recordNumberText(int32_t{link.Num_Net}));
    out.writeLine(recordNumberText(int32_t{project.REPORT_Round}));
    out.writeLine(recordNumberText(int32_t{project.REPORT_Signal}));
    for (int k = 0; k < kNameLines; ++k)
        out.writeLine(representable1251(project.REPORT_Names(k)));
}

FileOutcome readReportFile(TextLineReader& in, const QString& path, ProjectTables& project, LinkSettings& link)
{
    RecordLines read(in);
    // A short file fails on the first line that is missing, even when the numbers before it are
    // good.
    QString lines[kReportFileLines];
    for (QString& line : lines) {
        const auto text = read.text();
        if (!text)
            return FileOutcome::badLine(kFileKind, read.failedLine());
        line = *text;
    }

    const auto numCom = readRecordInteger(lines[1]);
    if (!numCom)
        return FileOutcome::badLine(kFileKind, 2);
    // Line 3 (the controller number) is not taken.
    const auto roundRead = readRecordInteger(lines[3]);
    const int round = roundRead ? std::abs(int{*roundRead}) : -1; // the sign is dropped
    if (round < 0 || round > 3)
        return FileOutcome::badLine(kFileKind, 4);
    const auto signal = readRecordInteger(lines[4]);
    if (!signal || *signal < -1 || *signal > 32)
        return FileOutcome::badLine(kFileKind, 5);

    // Nothing is stored until all three checks have passed.
    link.Num_COM = *numCom;
    project.REPORT_Round = static_cast<int16_t>(round);
    project.REPORT_Signal = *signal;
    project.REPORT_Names(0) = reportTitle(path);
    return FileOutcome::done();
}

FileOutcome loadReportFile(const QString& path, ProjectTables& project, LinkSettings& link)
{
    TextLineReader in;
    if (!in.open(path))
        return FileOutcome::notOpened(kFileKind);
    return readReportFile(in, path, project, link);
}

FileOutcome saveReportFile(const QString& path, const ProjectTables& project, const LinkSettings& link)
{
    TextFileWriter out;
    writeReportFile(project, link, out);
    // Any save failure is reported as locked.
    if (!out.save(path))
        return FileOutcome::locked();
    return FileOutcome::done();
}

void noteReportSignal(ProjectTables& project, int item)
{
    // Only the chosen signal raises the request; other items leave REPORT_Request as it is, and
    // nothing here clears it.
    if (item == project.REPORT_Signal)
        project.REPORT_Request = 1;
}

} // namespace tolmar
