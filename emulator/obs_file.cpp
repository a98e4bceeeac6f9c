/*
 * Loads and saves the plant table file as one value per line: the 33 row captions first, then the
 * 33 × 19 table values row by row. `loadObsFile` and `loadObsBytes` both feed a `TextLineReader`
 * into `readObs`, which parses into a heap staging copy and commits to `plant` only after every
 * line has been read. `saveObsFile` writes in the same order, so a saved file loads back.
 */
#include "emulator/obs_file.h"
#include "model/number_text.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"

#include <memory>

namespace tolmar {

namespace {

constexpr int kCaptionLines = 33; // SIM_Row_Name 0..32
constexpr int kValueRows = 33;    // SIM_Table rows 0..32
constexpr int kValueCols = 19;    // SIM_Table columns 0..18

const QString kFileKind = QStringLiteral("об'єкта");

// Expects 33 caption lines, then 627 number lines: columns 0..18 of row 0, then of row 1, and so
// on, for 660 lines in all.
FileOutcome readObs(TextLineReader& reader, PlantTables& plant)
{
    // Staging copy: the tables change only once the whole file has been read.
    auto staged = std::make_unique<PlantTables>();
    RecordLines lines(reader);
    for (int i = 0; i < kCaptionLines; ++i) {
        const auto line = lines.text();
        // The first unreadable line ends the load; its number goes into the message and `plant` is
        // left unchanged.
        if (!line)
            return FileOutcome::badLine(kFileKind, lines.failedLine());
        staged->SIM_Row_Name(i) = *line;
    }
    for (int row = 0; row < kValueRows; ++row) {
        for (int col = 0; col < kValueCols; ++col) {
            const auto v = lines.number(readRecordSingle);
            if (!v)
                return FileOutcome::badLine(kFileKind, lines.failedLine());
            staged->SIM_Table(row, col) = *v;
        }
    }

    // Commit step, reached only when all 660 lines parsed.
    for (int i = 0; i < kCaptionLines; ++i)
        plant.SIM_Row_Name(i) = staged->SIM_Row_Name(i);
    for (int row = 0; row < kValueRows; ++row)
        for (int col = 0; col < kValueCols; ++col)
            plant.SIM_Table(row, col) = staged->SIM_Table(row, col);
    return FileOutcome::done();
}

} // namespace

FileOutcome loadObsFile(const QString& path, PlantTables& plant)
{
    // An empty path returns a default outcome, with no message.
    if (path.isEmpty())
        return {};
    TextLineReader reader;
    if (!reader.open(path))
        return FileOutcome::notOpened(kFileKind);
    return readObs(reader, plant);
}

FileOutcome loadObsBytes(const QByteArray& bytes, PlantTables& plant)
{
    TextLineReader reader;
    reader.setData(bytes);
    return readObs(reader, plant);
}

FileOutcome saveObsFile(const QString& path, const PlantTables& plant)
{
    TextFileWriter writer;
    for (int i = 0; i < kCaptionLines; ++i)
        writer.writeLine(representable1251(plant.SIM_Row_Name(i)));
    for (int row = 0; row < kValueRows; ++row)
        for (int col = 0; col < kValueCols; ++col)
            writer.writeLine(recordNumberText(plant.SIM_Table(row, col)));
    // A refused save gives the locked-file message rather than a partial success.
    if (!writer.save(path))
        return FileOutcome::refused(QStringLiteral("Файл заблокований!!!"));
    return FileOutcome::done();
}

} // namespace tolmar
