#include "project/prt_reading.h"

#include "platform/file_outcome.h"
#include "platform/text_file.h"

#include <cmath>

namespace tolmar {

namespace {

// What the file messages call a project file.
const QString kProjectFile = QStringLiteral("проекту");

QString typeRange(FieldType type)
{
    switch (type) {
    case FieldType::Byte: return QStringLiteral("Byte (0..255)");
    case FieldType::Integer: return QStringLiteral("Integer (-32768..32767)");
    case FieldType::Long: return QStringLiteral("Long (-2147483648..2147483647)");
    }
    return QString();
}

bool inRange(int32_t v, FieldType type)
{
    switch (type) {
    case FieldType::Byte: return v >= 0 && v <= 255;
    case FieldType::Integer: return v >= -32768 && v <= 32767;
    case FieldType::Long: return true;
    }
    return false;
}

// Most lines hold a short whole number alone ("0", "255", "-1"): read those without the
// general reading, which gives the same value for them.
std::optional<int32_t> smallWholeNumber(QStringView line)
{
    const qsizetype n = line.size();
    if (n == 0 || n > 10)
        return std::nullopt;
    const char16_t* p = line.utf16();
    qsizetype i = p[0] == u'-' ? 1 : 0;
    if (i == n)
        return std::nullopt;
    int64_t v = 0;
    for (; i < n; ++i) {
        const unsigned d = static_cast<unsigned>(p[i]) - u'0';
        if (d > 9)
            return std::nullopt;
        v = v * 10 + d;
    }
    if (v > 2147483647 || (p[0] == u'-' && v == 0))
        return std::nullopt; // too large for the quick way, or "-0": the general reading
    return static_cast<int32_t>(p[0] == u'-' ? -v : v);
}

QString shown(double v)
{
    return QString::number(v, 'g', 15);
}

QString notFitting(double v, FieldType type)
{
    return QStringLiteral("число %1 не вміщується в %2").arg(shown(v), typeRange(type));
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
    const FileOutcome outcome = line_ <= 0 ? FileOutcome::unreadable(kProjectFile, file_, reason_)
                                           : FileOutcome::badLine(kProjectFile, file_, line_, reason_);
    return outcome.message;
}

PrtLineReader::PrtLineReader(TextLineReader& file, const QString& name) : file_(file), lines_(file), name_(name) {}

void PrtLineReader::missing() const
{
    throw PrtReadError(name_, lines_.failedLine(), QStringLiteral("рядка немає, файл закінчився"));
}

QString PrtLineReader::text()
{
    const QStringView line = nextLine();
    // Most text lines are a lone "0": the literal is shared, nothing to allocate.
    return line == u"0" ? QStringLiteral("0") : line.toString();
}

void PrtLineReader::skip(long long n)
{
    for (long long k = 0; k < n; ++k)
        ignore();
}

int32_t PrtLineReader::lenient(FieldType type)
{
    const double v = leadingNumber(nextLine());
    const auto r = fitField(v, type);
    if (!r)
        fail(notFitting(v, type));
    return *r;
}

int32_t PrtLineReader::strict(FieldType type)
{
    const QStringView line = nextLine();
    // Most lines of a project file are one digit (unused element slots hold "0"), which
    // every field type holds.
    if (line.size() == 1 && line[0] >= u'0' && line[0] <= u'9')
        return line[0].unicode() - u'0';
    if (const std::optional<int32_t> small = smallWholeNumber(line); small && inRange(*small, type))
        return *small;
    const auto v = wholeNumber(line);
    if (!v)
        fail(QStringLiteral("очікувалося число, а рядок \"%1\"").arg(line));
    const auto r = fitField(*v, type);
    if (!r)
        fail(notFitting(*v, type));
    return *r;
}

void PrtLineReader::fail(const QString& reason)
{
    lines_.fail();
    throw PrtReadError(name_, lines_.failedLine(), reason);
}

} // namespace tolmar
