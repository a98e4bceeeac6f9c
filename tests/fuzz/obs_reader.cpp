// Fuzz target: the plant table file reader, then the writer on what it read.
// Input: the bytes of a "*.obs" file.
#include "emulator/obs_file.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

using namespace tolmar;
using tolmar::fuzz::tempTemplate;

namespace {

// Values no input produces by chance, to see whether a failed load touched anything.
std::unique_ptr<PlantTables> marked()
{
    auto p = std::make_unique<PlantTables>();
    for (int row = 0; row <= 32; ++row) {
        p->SIM_Row_Name(row) = QStringLiteral("row %1").arg(row);
        for (int col = 0; col <= 18; ++col)
            p->SIM_Table(row, col) = static_cast<float>(row * 19 + col) + 0.25f;
        if (row >= 1)
            p->SIM_Value(row) = -static_cast<float>(row);
    }
    return p;
}

bool sameValues(const PlantTables& a, const PlantTables& b)
{
    for (int row = 1; row <= 32; ++row)
        if (a.SIM_Value(row) != b.SIM_Value(row))
            return false;
    return true;
}

bool sameTables(const PlantTables& a, const PlantTables& b)
{
    for (int row = 0; row <= 32; ++row) {
        if (a.SIM_Row_Name(row) != b.SIM_Row_Name(row))
            return false;
        for (int col = 0; col <= 18; ++col)
            if (a.SIM_Table(row, col) != b.SIM_Table(row, col))
                return false;
    }
    return sameValues(a, b);
}

// Within the seven significant digits a value line keeps.
bool closeEnough(float written, float read)
{
    const float tolerance = 1e-6f * std::fabs(written) + 2 * std::numeric_limits<float>::denorm_min();
    return std::fabs(written - read) <= tolerance;
}

bool survivesWindows1251(const QString& text)
{
    QString missing;
    const QByteArray bytes = encode1251(text, &missing);
    return missing.isEmpty() && decode1251(bytes) == text;
}


} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto plant = marked();
    const auto before = marked();

    const FileOutcome r = loadObsBytes(bytes, *plant);
    if (!r.ok) {
        // A failed load says so and leaves every table as it was.
        FUZZ_CHECK(!r.message.isEmpty() && r.icon == MsgIcon::Critical);
        FUZZ_CHECK(sameTables(*plant, *before));
        return 0;
    }
    FUZZ_CHECK(r.message.isEmpty());
    FUZZ_CHECK(sameValues(*plant, *before));
    for (int row = 0; row <= 32; ++row)
        for (int col = 0; col <= 18; ++col)
            FUZZ_CHECK(std::isfinite(plant->SIM_Table(row, col)));

    // What was read can be saved, and the saved file reads back.
    static QTemporaryDir dir(tempTemplate());
    FUZZ_CHECK(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plant.obs"));
    FUZZ_CHECK(saveObsFile(path, *plant).ok);
    auto again = marked();
    FUZZ_CHECK(loadObsFile(path, *again).ok);
    for (int row = 0; row <= 32; ++row) {
        const QString& caption = plant->SIM_Row_Name(row);
        if (survivesWindows1251(caption))
            FUZZ_CHECK(again->SIM_Row_Name(row) == caption);
        for (int col = 0; col <= 18; ++col)
            FUZZ_CHECK(closeEnough(plant->SIM_Table(row, col), again->SIM_Table(row, col)));
    }
    return 0;
}
