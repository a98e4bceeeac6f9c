#include "text_file.h"

#include "model/fault.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tolmar {

namespace {
const char* const kCodec = "windows-1251";

// The code page's 128 upper characters, each as the codec decodes it on its own (the code
// page maps byte to character one to one). Empty when a byte decodes to other than one
// character: the codec then decodes every text.
struct Table1251 {
    bool valid = false;
    bool direct = false;
    char16_t upper[128] = {};

    Table1251()
    {
        QStringDecoder dec(kCodec, QStringConverter::Flag::Stateless);
        valid = dec.isValid();
        if (!valid)
            return;
        direct = true;
        for (int b = 0; b < 128 && direct; ++b) {
            const char byte = static_cast<char>(0x80 + b);
            const QString one = dec.decode(QByteArrayView(&byte, 1));
            direct = one.size() == 1;
            if (direct)
                upper[b] = one.at(0).unicode();
        }
    }
};

const Table1251& table1251()
{
    static const Table1251 table;
    if (!table.valid)
        throw Fault(Fault::Kind::File, "The windows-1251 text codec is not available");
    return table;
}

// Bytes read as Latin-1 into `to` made Windows-1251: the upper bytes from the table,
// looked for a block at a time (most text is ASCII).
void upperBytes1251(const Table1251& table, QByteArrayView from, QChar* to)
{
    constexpr qsizetype kBlock = 64;
    for (qsizetype at = 0; at < from.size(); at += kBlock) {
        const QByteArrayView block = from.sliced(at, std::min(kBlock, from.size() - at));
        if (isAsciiText(block))
            continue;
        for (qsizetype i = 0; i < block.size(); ++i) {
            const auto b = static_cast<unsigned char>(block[i]);
            if (b >= 0x80)
                to[at + i] = QChar(table.upper[b - 0x80]);
        }
    }
}

} // namespace

bool isAsciiText(QByteArrayView bytes)
{
    // Blocks of bytes or-ed together (a few vector instructions), ending at the first block
    // that holds an upper byte.
    constexpr qsizetype kBlock = 64;
    for (qsizetype at = 0; at < bytes.size(); at += kBlock) {
        const QByteArrayView block = bytes.sliced(at, std::min(kBlock, bytes.size() - at));
        unsigned char any = 0;
        for (const char c : block)
            any |= static_cast<unsigned char>(c);
        if (any >= 0x80)
            return false;
    }
    return true;
}

bool isAsciiText(QStringView text)
{
    char16_t any = 0;
    for (const QChar c : text)
        any |= c.unicode();
    return any < 0x80;
}

namespace {

// The text of Windows-1251 bytes into `out`, in the room its last text left. The code page
// keeps ASCII as it is, so ASCII bytes need no table (nor the codec); every other byte is one
// character.
void decode1251Into(QByteArrayView bytes, QString& out)
{
    const Table1251* table = isAsciiText(bytes) ? nullptr : &table1251();
    if (table && !table->direct) {
        out = QStringDecoder(kCodec, QStringConverter::Flag::Stateless).decode(bytes);
        return;
    }
    out.resize(0);
    out.append(QLatin1StringView(bytes));
    if (table)
        upperBytes1251(*table, bytes, out.data());
}

} // namespace

QString decode1251(const QByteArray& bytes)
{
    QString out;
    decode1251Into(bytes, out);
    return out;
}

QByteArray encode1251(const QString& text, QString* unmappable)
{
    QStringEncoder enc(kCodec, QStringConverter::Flag::Stateless);
    if (!enc.isValid())
        throw Fault(Fault::Kind::File, "The windows-1251 text codec is not available");
    QByteArray out = enc.encode(text);
    if (enc.hasError() && unmappable) {
        // Find the characters that do not survive the round trip, probing each one once.
        unmappable->clear();
        QSet<QString> probed;
        for (qsizetype i = 0; i < text.size(); ++i) {
            QString ch = text.mid(i, text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
            i += ch.size() - 1;
            if (probed.contains(ch))
                continue;
            probed.insert(ch);
            QStringEncoder one(kCodec, QStringConverter::Flag::Stateless);
            const QByteArray probe = one.encode(ch);
            Q_UNUSED(probe);
            if (one.hasError())
                unmappable->append(ch);
        }
    }
    return out;
}

QString representable1251(const QString& text)
{
    QString missing;
    encode1251(text, &missing);
    if (missing.isEmpty())
        return text;
    QString out = text;
    for (QChar ch : std::as_const(missing))
        out.replace(ch, QLatin1Char('?'));
    return out;
}

QString fileReadErrorText(const QString& path, QFileDevice::FileError error)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QStringLiteral("файл не знайдено");
    if (info.isDir())
        return QStringLiteral("це тека, а не файл");
    if (!info.isReadable() || error == QFileDevice::PermissionsError)
        return QStringLiteral("немає доступу до файлу");
    if (error == QFileDevice::ResourceError)
        return QStringLiteral("бракує ресурсів системи");
    if (error == QFileDevice::ReadError)
        return QStringLiteral("помилка читання файлу");
    return QStringLiteral("файл не відкривається");
}

QString fileWriteErrorText(const QString& path, QFileDevice::FileError error)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (path.isEmpty() || !folder.isDir())
        return QStringLiteral("теку не знайдено");
    if (info.isDir())
        return QStringLiteral("це тека, а не файл");
    if ((info.exists() && !info.isWritable()) || !folder.isWritable() || error == QFileDevice::PermissionsError)
        return QStringLiteral("немає дозволу на запис");
    if (error == QFileDevice::ResourceError || error == QFileDevice::WriteError)
        return QStringLiteral("помилка запису (можливо, диск заповнений)");
    return QStringLiteral("файл не записується");
}

std::optional<QByteArray> readFileBytes(const QString& path, QString* error)
{
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        QByteArray bytes = f.readAll();
        if (f.error() == QFileDevice::NoError)
            return bytes;
    }
    if (error)
        *error = fileReadErrorText(path, f.error());
    return std::nullopt;
}

bool TextLineReader::open(const QString& path)
{
    QString why;
    const std::optional<QByteArray> bytes = readFileBytes(path, &why);
    if (!bytes) {
        error_ = QStringLiteral("Не вдалося прочитати %1: %2").arg(path, why);
        return false;
    }
    setData(*bytes);
    return true;
}

void TextLineReader::setData(const QByteArray& bytes)
{
    decode1251Into(bytes, text_);
    pos_ = 0;
    lineNo_ = 0;
    error_.clear();
}

bool TextLineReader::atEnd() const { return pos_ >= text_.size(); }

bool TextLineReader::readLine(QString& line)
{
    QStringView view;
    if (!readLine(view))
        return false;
    line = view.toString();
    return true;
}

bool TextFileWriter::save(const QString& path)
{
    // One encoding of the whole text: opening a codec costs more than a line.
    QString text;
    for (const QString& l : lines_)
        text += l + QStringLiteral("\r\n");
    QString bad;
    const QByteArray bytes = encode1251(text, &bad);
    if (!bad.isEmpty()) {
        error_ = QStringLiteral("Символи без коду Windows-1251: %1").arg(bad);
        return false;
    }
    QString why;
    if (!saveFileBytes(path, bytes, &why)) {
        error_ = why;
        return false;
    }
    error_.clear();
    return true;
}

bool saveFileBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Не вдалося записати %1: %2").arg(path, fileWriteErrorText(path, f.error()));
        return false;
    }
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        if (error)
            *error = QStringLiteral("Не вдалося зберегти %1: %2").arg(path, fileWriteErrorText(path, f.error()));
        return false;
    }
    return true;
}

} // namespace tolmar
