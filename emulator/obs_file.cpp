#include "emulator/obs_file.h"
#include "model/number_text.h"
#include "platform/text_file.h"

#include <memory>

namespace tolmar {

namespace {

constexpr int kCaptionLines = 33; // SIM_Row_Name 0..32
constexpr int kValueRows = 33;    // SIM_Table rows 0..32
constexpr int kValueCols = 19;    // SIM_Table columns 0..18

const QString kFileError = QStringLiteral("Помилка файлу об'єкта!!! ");

ObsFileResult failure(const QString& message)
{
    return {false, message, ObsFileResult::Icon::Critical};
}

ObsFileResult lineFailure(int line)
{
    return failure(kFileError + QStringLiteral("Рядок ") + QString::number(line));
}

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
            const auto v = readRecordSingle(line);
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
        writer.writeLine(representable1251(plant.SIM_Row_Name(i)));
    for (int row = 0; row < kValueRows; ++row)
        for (int col = 0; col < kValueCols; ++col)
            writer.writeLine(recordNumberText(plant.SIM_Table(row, col)));
    if (!writer.save(path))
        return failure(QStringLiteral("Файл заблокований!!!"));
    return {true, QString(), ObsFileResult::Icon::None};
}

} // namespace tolmar
