#pragma once
#include <QProcess>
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

} // namespace tolmar::test
