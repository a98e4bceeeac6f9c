#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace tolmar {

// Why a file could not be read or written, in a few Ukrainian words of our own (the system's
// own texts are English); `error` is what the file device reported.
QString fileReadErrorText(const QString& path, QFileDevice::FileError error);
QString fileWriteErrorText(const QString& path, QFileDevice::FileError error);

// The whole contents of a file; none, with the reason (fileReadErrorText) in `error`, when it
// cannot be opened or read.
std::optional<QByteArray> readFileBytes(const QString& path, QString* error = nullptr);

// Writes `bytes` as the whole file through QSaveFile, so a failure leaves an existing file
// as it was; false with the reason in `error` (if given).
bool saveFileBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Reads a Windows-1251 text file line by line. Lines end at CR LF or LF (the line
// end is not part of the line); a last line without line end is still a line.
class TextLineReader {
public:
    TextLineReader() = default;

    // Reads the whole file; false with error() set when it cannot be read.
    bool open(const QString& path);
    // Takes bytes already in memory.
    void setData(const QByteArray& bytes);

    // Next line into `line`; false at end of file (an empty line is a line).
    bool readLine(QString& line);
    // The same without a copy: `line` stays valid until the reader takes other data.
    bool readLine(QStringView& line)
    {
        const qsizetype size = text_.size();
        if (pos_ >= size)
            return false;
        const char16_t* text = QStringView(text_).utf16();
        const qsizetype nl = lineEnd(text, pos_, size);
        const qsizetype end = nl < 0 ? size : nl;
        const qsizetype stop = end > pos_ && text[end - 1] == u'\r' ? end - 1 : end;
        line = QStringView(text + pos_, stop - pos_);
        pos_ = nl < 0 ? size : nl + 1;
        ++lineNo_;
        return true;
    }
    bool atEnd() const;
    // 1-based number of the line last read.
    int lineNumber() const { return lineNo_; }
    QString error() const { return error_; }

private:
    // Index of the first '\n' of text[from, size), or -1. The lines of the data files are
    // short: a plain look at each character beats a call into a general search.
    static qsizetype lineEnd(const char16_t* text, qsizetype from, qsizetype size)
    {
        for (qsizetype i = from; i < size; ++i)
            if (text[i] == u'\n')
                return i;
        return -1;
    }

    QString text_; // the whole file, decoded once
    qsizetype pos_ = 0;
    int lineNo_ = 0;
    QString error_;
};

// Whether every byte or character is ASCII (below 0x80).
bool isAsciiText(QByteArrayView bytes);
bool isAsciiText(QStringView text);

// Decodes / encodes Windows-1251; the codec missing raises Fault(File) (ASCII text decodes
// without it).
QString decode1251(const QByteArray& bytes);
// Encodes; characters without a Windows-1251 code are listed in `unmappable` (if given).
QByteArray encode1251(const QString& text, QString* unmappable = nullptr);
// `text` with each character that Windows-1251 cannot hold replaced by "?".
QString representable1251(const QString& text);

// Collects lines and writes them as Windows-1251 with CR LF through QSaveFile,
// so a failed save leaves the old file untouched.
class TextFileWriter {
public:
    void writeLine(const QString& line) { lines_.append(line); }
    // Room for n lines in all, for a writer that knows its count.
    void reserve(qsizetype n) { lines_.reserve(n); }
    const QStringList& lines() const { return lines_; }

    // false with error() set when the file cannot be written or a character has
    // no Windows-1251 code (nothing is written then).
    bool save(const QString& path);
    QString error() const { return error_; }

private:
    QStringList lines_;
    QString error_;
};

} // namespace tolmar
