#pragma once
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

namespace tolmar::test {

// True when the package reader (unzip) is installed.
inline bool canReadPackages()
{
    return !QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty();
}

// One file of an .xlsx package, read with unzip; empty when it cannot be read.
inline QString packagePart(const QString& xlsx, const QString& part)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, part});
    if (!unzip.waitForFinished(20000) || unzip.exitCode() != 0)
        return QString();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// True when a sheet's XML holds the margins, paper and orientation that EXCEL_Page_Setup sets.
inline bool hasExportPageSetup(const QString& sheetXml)
{
    static const QRegularExpression margins(
        R"(<pageMargins left="0.29370078740157\d*" right="0.29370078740157\d*" top="0.68425196850393\d*" )"
        R"(bottom="0.58425196850393\d*" header="0.51181102362204\d*" footer="0.51181102362204\d*"/>)");
    static const QRegularExpression paper(R"(<pageSetup paperSize="9" orientation="portrait")");
    return sheetXml.contains(margins) && sheetXml.contains(paper);
}

} // namespace tolmar::test
