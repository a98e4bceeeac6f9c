#include "project/prt_reading.h"

#include "platform/text_file.h"


#include <charconv>
#include <cmath>
#include <string>

namespace tolmar {

namespace {

QString typeRange(FieldType type)
{
    switch (type) {
    case FieldType::Byte: return QStringLiteral("Byte (0..255)");
    case FieldType::Integer: return QStringLiteral("Integer (-32768..32767)");
    case FieldType::Long: return QStringLiteral("Long (-2147483648..2147483647)");
    }
    return QString();
}

QString shown(double v)
{
    return QString::number(v, 'g', 15);
}

} // namespace

std::optional<int32_t> fitField(double value, FieldType type)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::nearbyint(value); // halves to even
    double lo = 0, hi = 0;
    switch (type) {
    case FieldType::Byte: lo = 0; hi = 255; break;
    case FieldType::Integer: lo = -32768; hi = 32767; break;
    case FieldType::Long: lo = -2147483648.0; hi = 2147483647.0; break;
    }
    if (r < lo || r > hi)
        return std::nullopt;
    return static_cast<int32_t>(r);
}

PrtReadError::PrtReadError(const QString& file, int line, const QString& reason)
    : std::runtime_error(reason.toStdString()), file_(file), line_(line), reason_(reason)
{
}

QString PrtReadError::message() const
{
    if (line_ <= 0)
        return QStringLiteral("Помилка читання файлу проекту\n%1\n%2").arg(file_, reason_);
    return QStringLiteral("Помилка у файлі проекту\n%1\nрядок %2: %3").arg(file_).arg(line_).arg(reason_);
}

bool PrtLineReader::open(const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = readFileBytes(path, error);
    if (!bytes)
        return false;
    setData(*bytes, path);
    return true;
}

void PrtLineReader::setData(const QByteArray& bytes, const QString& name)
{
    // Windows-1251 gives one character a byte and keeps ASCII as it is: the lines are
    // decoded one at a time as they are read, and a file without other bytes needs no code
    // page. One that has them fails here when the code page is missing.
    data_ = bytes;
    if (!QtPrivate::isAscii(QLatin1StringView(bytes)))
        (void)decode1251(QByteArray());
    pos_ = 0;
    line_ = 0;
    file_ = name;
}

QStringView PrtLineReader::nextLine()
{
    if (atEnd())
        throw PrtReadError(file_, line_ + 1, QStringLiteral("рядка немає, файл закінчився"));
    const char* all = data_.constData();
    const qsizetype nl = data_.indexOf('\n', pos_);
    const qsizetype end = nl < 0 ? data_.size() : nl;
    qsizetype stop = end;
    if (stop > pos_ && all[stop - 1] == '\r')
        --stop;
    const QByteArrayView bytes(all + pos_, stop - pos_);
    pos_ = nl < 0 ? data_.size() : nl + 1;
    ++line_;
    decode1251Into(bytes, lineText_);
    return lineText_;
}

bool PrtLineReader::takeLoneZero()
{
    if (data_.size() - pos_ < 3)
        return false;
    const char* p = data_.constData() + pos_;
    if (p[0] != '0' || p[1] != '\r' || p[2] != '\n')
        return false;
    pos_ += 3;
    ++line_;
    return true;
}

QString PrtLineReader::text()
{
    if (takeLoneZero())
        return QStringLiteral("0"); // shared, nothing to allocate
    return nextLine().toString();
}

void PrtLineReader::skip(long long n)
{
    for (long long k = 0; k < n; ++k) {
        if (atEnd())
            throw PrtReadError(file_, line_ + 1, QStringLiteral("рядка немає, файл закінчився"));
        const qsizetype nl = data_.indexOf('\n', pos_);
        pos_ = nl < 0 ? data_.size() : nl + 1;
        ++line_;
    }
}

int32_t PrtLineReader::lenient(FieldType type)
{
    if (takeLoneZero())
        return 0;
    const QStringView line = nextLine();
    const double v = leadingNumber(line);
    const auto r = fitField(v, type);
    if (!r)
        fail(QStringLiteral("число %1 не вміщується в %2").arg(shown(v), typeRange(type)));
    return *r;
}

int32_t PrtLineReader::strict(FieldType type)
{
    if (takeLoneZero())
        return 0;
    const QStringView line = nextLine();
    const auto v = wholeNumber(line);
    if (!v)
        fail(QStringLiteral("очікувалося число, а рядок \"%1\"").arg(line));
    const auto r = fitField(*v, type);
    if (!r)
        fail(QStringLiteral("число %1 не вміщується в %2").arg(shown(*v), typeRange(type)));
    return *r;
}

void PrtLineReader::fail(const QString& reason) const
{
    throw PrtReadError(file_, line_, reason);
}

} // namespace tolmar
