#include "emulator/obs_file.h"
#include "platform/text_file.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace tolmar {

namespace {

constexpr int kCaptionLines = 33; // SIM_Row_Name 0..32
constexpr int kValueRows = 33;    // SIM_Table rows 0..32
constexpr int kValueCols = 19;    // SIM_Table columns 0..18

const QString kFileError = QStringLiteral("Помилка файлу об'єкта!!! ");

// At most seven significant digits, exponent form for very large or small magnitudes.
QString generalText(float v)
{
    if (v == 0.0f)
        return QStringLiteral("0"); // also for -0
    return QString::asprintf("%.7G", static_cast<double>(v));
}

// A value line: surrounding blanks ignored, "." or "," as the decimal separator.
std::optional<float> parseValue(const QString& line)
{
    QString text = line.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(d);
}

ObsFileResult failure(const QString& message)
{
    return {false, message, ObsFileResult::Icon::Critical};
}

ObsFileResult lineFailure(int line)
{
    return failure(kFileError + QStringLiteral("Рядок ") + QString::number(line));
}

// Replaces characters that Windows-1251 cannot hold with "?".
QString representable(const QString& text)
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

} // namespace

QString obsValueLine(float v)
{
    const QString text = generalText(v);
    return (v >= 0.0f ? QStringLiteral(" ") : QString()) + text + QStringLiteral(" ");
}

namespace {

ObsFileResult readObs(TextLineReader& reader, PlantTables& plant)
{
    // Staging copy: the tables change only once the whole file has been read.
    auto staged = std::make_unique<PlantTables>();
    QString line;
    for (int i = 0; i < kCaptionLines; ++i) {
        if (!reader.readLine(line))
            return lineFailure(reader.lineNumber() + 1);
        staged->SIM_Row_Name(i) = line;
    }
    for (int row = 0; row < kValueRows; ++row) {
        for (int col = 0; col < kValueCols; ++col) {
            if (!reader.readLine(line))
                return lineFailure(reader.lineNumber() + 1);
            const auto v = parseValue(line);
            if (!v)
                return lineFailure(reader.lineNumber());
            staged->SIM_Table(row, col) = *v;
        }
    }

    for (int i = 0; i < kCaptionLines; ++i)
        plant.SIM_Row_Name(i) = staged->SIM_Row_Name(i);
    for (int row = 0; row < kValueRows; ++row)
        for (int col = 0; col < kValueCols; ++col)
            plant.SIM_Table(row, col) = staged->SIM_Table(row, col);
    return {true, QString(), ObsFileResult::Icon::None};
}

} // namespace

ObsFileResult loadObsFile(const QString& path, PlantTables& plant)
{
    if (path.isEmpty())
        return {};
    TextLineReader reader;
    if (!reader.open(path))
        return failure(kFileError + QStringLiteral("Файл не відкривається"));
    return readObs(reader, plant);
}

ObsFileResult loadObsBytes(const QByteArray& bytes, PlantTables& plant)
{
    TextLineReader reader;
    reader.setData(bytes);
    return readObs(reader, plant);
}

ObsFileResult saveObsFile(const QString& path, const PlantTables& plant)
{
    TextFileWriter writer;
    for (int i = 0; i < kCaptionLines; ++i)
        writer.writeLine(representable(plant.SIM_Row_Name(i)));
    for (int row = 0; row < kValueRows; ++row)
        for (int col = 0; col < kValueCols; ++col)
            writer.writeLine(obsValueLine(plant.SIM_Table(row, col)));
    if (!writer.save(path))
        return failure(QStringLiteral("Файл заблокований!!!"));
    return {true, QString(), ObsFileResult::Icon::None};
}

} // namespace tolmar
