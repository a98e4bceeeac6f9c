#pragma once
#include "model/plant_tables.h"
#include "platform/file_outcome.h"

#include <QByteArray>
#include <QString>

namespace tolmar {

// Loading and saving a plant table file ("*.obs").

// Reads captions and table values from `path`. Only a complete file replaces them
// (SIM_Value is never touched); otherwise the tables stay as they were and the result
// carries the message. An empty path does nothing and says nothing (ok false).
FileOutcome loadObsFile(const QString& path, PlantTables& plant);
// The same reading from the file's bytes already in memory.
FileOutcome loadObsBytes(const QByteArray& bytes, PlantTables& plant);

// Writes captions and table values to `path` (Windows-1251, CR LF); a failed save
// leaves an existing file as it was.
FileOutcome saveObsFile(const QString& path, const PlantTables& plant);

} // namespace tolmar
