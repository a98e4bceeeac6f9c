#pragma once
#include "report/report_file.h"

#include <QString>
#include <QStringList>

namespace tolmar::test {

// A report settings file with the given lines 2 to 5 and 17 names; `lines` cuts it short.
inline QByteArray reportBytes(const QString& numCom, const QString& net, const QString& round, const QString& signal,
                              int lines = kReportFileLines)
{
    QStringList l{kReportFileHeader, numCom, net, round, signal};
    for (int k = 0; k <= 16; ++k)
        l << QStringLiteral("Інша назва %1").arg(k);
    return encode1251(l.mid(0, lines).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Line n (from 1) of a text file; empty when the file or the line is missing.
inline QString fileLine(const QString& path, int n)
{
    TextLineReader in;
    QString line;
    if (!in.open(path))
        return line;
    for (int k = 0; k < n; ++k)
        if (!in.readLine(line))
            return QString();
    return line;
}

// Everything that reading a settings file may change, and the controller number it must not.
inline bool sameReportValues(const ProjectTables& a, const LinkSettings& linkA, const ProjectTables& b,
                             const LinkSettings& linkB)
{
    for (int k = 0; k <= 16; ++k)
        if (a.REPORT_Names(k) != b.REPORT_Names(k))
            return false;
    return linkA.Num_COM == linkB.Num_COM && linkA.Num_Net == linkB.Num_Net && a.REPORT_Round == b.REPORT_Round &&
           a.REPORT_Signal == b.REPORT_Signal;
}

} // namespace tolmar::test
