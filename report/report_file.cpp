#include "report/report_file.h"

#include "model/number_text.h"
#include "platform/message_sink.h"

#include <algorithm>
#include <cstdlib>

namespace tolmar {

const QString kReportFileHeader = QStringLiteral("*************** REPORT Z7 52/208 ****************");
const QString kReportFileFilter = QStringLiteral("report file|*.rep");

namespace {

constexpr int kNameLines = 17; // REPORT_Names 0..16
const QString kFileError = QStringLiteral("Помилка файлу звіту!!! ");

} // namespace

QString reportTitle(const QString& path)
{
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

ReportFileResult readReportFile(TextLineReader& in, const QString& path, ProjectTables& project, LinkSettings& link)
{
    QString lines[kReportFileLines];
    for (QString& line : lines)
        if (!in.readLine(line))
            return {false, in.lineNumber() + 1};

    const auto numCom = readRecordInteger(lines[1]);
    if (!numCom)
        return {false, 2};
    // Line 3 (the controller number) is not taken.
    const auto roundRead = readRecordInteger(lines[3]);
    const int round = roundRead ? std::abs(int{*roundRead}) : -1; // the sign is dropped
    if (round < 0 || round > 3)
        return {false, 4};
    const auto signal = readRecordInteger(lines[4]);
    if (!signal || *signal < -1 || *signal > 32)
        return {false, 5};

    link.Num_COM = *numCom;
    project.REPORT_Round = static_cast<int16_t>(round);
    project.REPORT_Signal = *signal;
    project.REPORT_Names(0) = reportTitle(path);
    return {true, 0};
}

bool loadReportFile(const QString& path, ProjectTables& project, LinkSettings& link)
{
    TextLineReader in;
    if (!in.open(path)) {
        showMessage(kFileError + QStringLiteral("Файл не відкривається"), MsgIcon::Critical);
        return false;
    }
    const ReportFileResult r = readReportFile(in, path, project, link);
    if (!r.ok)
        showMessage(kFileError + QStringLiteral("Рядок ") + QString::number(r.failedLine), MsgIcon::Critical);
    return r.ok;
}

bool saveReportFile(const QString& path, const ProjectTables& project, const LinkSettings& link)
{
    TextFileWriter out;
    writeReportFile(project, link, out);
    if (!out.save(path)) {
        showMessage(QStringLiteral("Файл заблоковано!!!"), MsgIcon::Critical);
        return false;
    }
    return true;
}

void noteReportSignal(ProjectTables& project, int item)
{
    if (item == project.REPORT_Signal)
        project.REPORT_Request = 1;
}

} // namespace tolmar
