#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace tolmar::fuzz {

// Scratch folders in memory where there is such a place: a save syncs its file to disk.
inline QString tempTemplate()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/tolmar-fuzz-XXXXXX");
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A project file in few bytes: each line "==0 x N==" (N up to 200,000) stands for N lines
// "0", as unused element slots are written. Other lines stay as they are.
inline QByteArray expandZeroRuns(const QByteArray& given)
{
    static const QByteArray open = QByteArrayLiteral("==0 x ");
    if (!given.contains(open))
        return given;
    QByteArray out;
    qsizetype at = 0;
    while (at < given.size()) {
        qsizetype end = given.indexOf('\n', at);
        const qsizetype next = end < 0 ? given.size() : end + 1;
        if (end < 0)
            end = given.size();
        QByteArrayView line = QByteArrayView(given).sliced(at, end - at);
        if (line.endsWith('\r'))
            line.chop(1);
        bool expanded = false;
        if (line.startsWith(open) && line.endsWith("==")) {
            bool ok = false;
            const int n = line.sliced(open.size(), line.size() - open.size() - 2).toInt(&ok);
            if (ok && n >= 0 && n <= 200000) {
                for (int k = 0; k < n; ++k)
                    out += "0\r\n";
                expanded = true;
            }
        }
        if (!expanded)
            out += QByteArrayView(given).sliced(at, next - at);
        at = next;
    }
    return out;
}

} // namespace tolmar::fuzz
