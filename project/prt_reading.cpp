/*
 * Turns project-file lines into checked whole numbers and reports failures: fitField rounds and
 * range-checks, PrtLineReader pulls lines through RecordLines and converts them, and each failure
 * becomes a PrtReadError carrying the file name, a line number and the reason. fail marks the line
 * in RecordLines before throwing so the error names the line just read; missing reports
 * RecordLines' failed line as it stands.
 */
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
    // NaN and infinities fail before rounding.
    if (!std::isfinite(value))
        return std::nullopt;
    // 2.5 gives 2 and 3.5 gives 4; 255.5 rounds to 256, which then fails the Byte range.
    const double r = std::nearbyint(value); // halves to even
    double lo = 0, hi = 0;
    switch (type) {
    case FieldType::Byte: lo = 0; hi = 255; break;
    case FieldType::Integer: lo = -32768; hi = 32767; break;
    // The bounds are exactly the int32_t range, so the cast below cannot overflow.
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
    // A line of 0 or less means the file could not be read at all, so the message names no line.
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
    // Only the leading number counts, so trailing text on the line is accepted; strict instead
    // requires the whole line to be a number.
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
