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
// "0", as unused element slots are written. Other lines stay as they are. The result goes
// to `out`, whose allocation is reused from one input to the next.
inline void expandZeroRunsInto(const QByteArray& given, QByteArray& out)
{
    static const QByteArray open = QByteArrayLiteral("==0 x ");
    out.resize(0);
    if (!given.contains(open)) {
        out.append(given);
        return;
    }
    // The run a line stands for (its count), or -1 for a line kept as it is.
    const auto runOf = [](QByteArrayView line) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.startsWith(open) || !line.endsWith("=="))
            return -1;
        bool ok = false;
        const int n = line.sliced(open.size(), line.size() - open.size() - 2).toInt(&ok);
        return ok && n >= 0 && n <= 200000 ? n : -1;
    };
    // Two passes, the first for the size: one allocation, and the runs copied from one
    // block of zero lines rather than appended line by line.
    static QByteArray zeros;
    qsizetype total = 0;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            out.reserve(total);
        qsizetype at = 0;
        while (at < given.size()) {
            const qsizetype end = given.indexOf('\n', at);
            const qsizetype next = end < 0 ? given.size() : end + 1;
            const QByteArrayView whole = QByteArrayView(given).sliced(at, next - at);
            const int n = runOf(whole.first(end < 0 ? whole.size() : whole.size() - 1));
            const qsizetype bytes = n < 0 ? whole.size() : 3 * qsizetype{n};
            if (pass == 0) {
                total += bytes;
            } else if (n < 0) {
                out += whole;
            } else {
                if (zeros.size() < bytes)
                    zeros = QByteArrayLiteral("0\r\n").repeated(n);
                out += QByteArrayView(zeros).first(bytes);
            }
            at = next;
        }
    }
}

inline QByteArray expandZeroRuns(const QByteArray& given)
{
    if (!given.contains(QByteArrayLiteral("==0 x ")))
        return given;
    QByteArray out;
    expandZeroRunsInto(given, out);
    return out;
}

// A file written again for every input: kept open and overwritten in place, then cut to
// the new length, so that the file's pages are not given back and taken anew each time.
class ScratchFile {
public:
    explicit ScratchFile(const QString& path) : file_(path) {}

    bool write(QByteArrayView bytes)
    {
        if (!file_.isOpen() && !file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return false;
        return file_.seek(0) && file_.write(bytes.data(), bytes.size()) == bytes.size() && file_.resize(bytes.size());
    }

private:
    QFile file_;
};

} // namespace tolmar::fuzz
