#pragma once
#include "model/plant_tables.h"

#include <QByteArray>
#include <QString>

namespace tolmar {

// Outcome of loading or saving a plant table file ("*.obs").
struct ObsFileResult {
    enum class Icon { None, Critical };
    bool ok = false;
    QString message;         // shown in an OK message box when not empty
    Icon icon = Icon::None;
};

// Reads captions and table values from `path`. Only a complete file replaces them
// (SIM_Value is never touched); otherwise the tables stay as they were and the result
// carries the message. An empty path does nothing and says nothing (ok false).
ObsFileResult loadObsFile(const QString& path, PlantTables& plant);
// The same reading from the file's bytes already in memory.
ObsFileResult loadObsBytes(const QByteArray& bytes, PlantTables& plant);

// Writes captions and table values to `path` (Windows-1251, CR LF); a failed save
// leaves an existing file as it was.
ObsFileResult saveObsFile(const QString& path, const PlantTables& plant);

} // namespace tolmar
