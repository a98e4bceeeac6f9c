/*
 * Checks loading and saving of the plant-table file: 33 caption lines followed by 33 × 19 value
 * lines in row-major order, 660 lines ended by CR LF, with captions encoded by encode1251. A save
 * followed by a load must restore the captions and the table. The reader accepts LF-only endings,
 * a comma separator and padding, and it ignores lines past 660. A bad file leaves the tables
 * untouched and reports the failing line counted from 1. Unopenable paths, an empty path and
 * unwritable paths each produce their own outcome.
 */
#include "emulator/obs_file.h"
#include "platform/text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace tolmar;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // EXPECT rather than ASSERT, since an ASSERT cannot return from a function that returns a
    // value.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_TRUE is usable here because the function returns void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A valid file: captions "c0".."c32", value (row, col) = row * 100 + col.
QList<QByteArray> validLines()
{
    // 33 caption lines plus 33 × 19 = 627 value lines gives 660, and value (row, col) sits at
    // 0-based index 33 + 19·row + col.
    QList<QByteArray> lines;
    for (int i = 0; i <= 32; ++i)
        lines << "c" + QByteArray::number(i);
    for (int row = 0; row <= 32; ++row)
        for (int col = 0; col <= 18; ++col)
            lines << " " + QByteArray::number(row * 100 + col) + " ";
    return lines;
}

// Every line, including the last, ends in CR LF, as the saver writes it.
QByteArray joined(const QList<QByteArray>& lines) { return lines.join("\r\n") + "\r\n"; }

std::unique_ptr<PlantTables> sampleTables()
{
    // The values pick out number formats: 1/3 for precision, 1e-5 and −1e20 for exponents, and
    // 12345678 for rounding to seven significant digits.
    auto p = std::make_unique<PlantTables>();
    p->SIM_Row_Name(1) = QStringLiteral("Рівень");
    p->SIM_Row_Name(32) = QStringLiteral("Тиск, кПа");
    p->SIM_Table(1, 7) = 2.5f;
    p->SIM_Table(1, 10) = -3.0f;
    p->SIM_Table(0, 0) = 0.1f;
    p->SIM_Table(32, 18) = 1.0f / 3.0f;
    p->SIM_Table(5, 5) = 1e-5f;
    p->SIM_Table(6, 6) = 12345678.0f;
    p->SIM_Table(7, 7) = -1e20f;
    p->SIM_Value(1) = 11.0f;
    return p;
}

} // namespace

TEST(ObsFile, SaveWritesTheLineLayoutAndLoadRestoresIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plant.obs");
    const auto saved = sampleTables();
    const FileOutcome w = saveObsFile(path, *saved);
    ASSERT_TRUE(w.ok) << w.message.toStdString();

    const QList<QByteArray> lines = readBytes(path).split('\n');
    // Splitting 660 CR LF lines on LF gives 661 pieces, the last one empty.
    ASSERT_EQ(lines.size(), 661); // 660 lines, each ended by CR LF
    EXPECT_EQ(lines[1], encode1251(QStringLiteral("Рівень")) + "\r");
    // A positive number is written after a space, a negative one puts its minus in that place, and
    // a space follows each number.
    EXPECT_EQ(lines[33], " 0.1 \r");   // line 34: (0, 0)
    EXPECT_EQ(lines[34], " 0 \r");     // line 35: (0, 1)
    EXPECT_EQ(lines[59], " 2.5 \r");   // line 60: (1, 7)
    EXPECT_EQ(lines[62], "-3 \r");     // line 63: (1, 10)
    // Index 33 + 95 + 5 = 133 holds (5, 5), written with a two-digit signed exponent.
    EXPECT_EQ(lines[33 + 19 * 5 + 5], " 1E-05 \r");
    EXPECT_EQ(lines[33 + 19 * 6 + 6], " 1.234568E+07 \r");
    EXPECT_EQ(lines[33 + 19 * 7 + 7], "-1E+20 \r");

    auto loaded = std::make_unique<PlantTables>();
    // A row value set before loading must survive it.
    loaded->SIM_Value(1) = 5.0f;
    const FileOutcome r = loadObsFile(path, *loaded);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.message.isEmpty());
    for (int i = 0; i <= 32; ++i)
        EXPECT_EQ(loaded->SIM_Row_Name(i), saved->SIM_Row_Name(i));
    for (int row = 0; row <= 32; ++row)
        for (int col = 0; col <= 18; ++col)
            EXPECT_FLOAT_EQ(loaded->SIM_Table(row, col), saved->SIM_Table(row, col)) << row << ", " << col;
    EXPECT_EQ(loaded->SIM_Value(1), 5.0f); // values of the rows are neither saved nor loaded
}

TEST(ObsFile, ReaderTakesEitherSeparatorLfAndIgnoresExtraLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.obs");
    QList<QByteArray> lines = validLines();
    // Index 59 is (1, 7). A comma decimal, tab padding, a leading −.5 and a bare exponent are all
    // accepted.
    lines[59] = "2,5";
    lines[60] = "\t-.5  ";
    lines[61] = "1e3";
    lines << "not read" << "";
    // Joining on LF alone, with two trailing junk lines, checks both the LF handling and that
    // lines past 660 are ignored.
    writeBytes(path, lines.join("\n"));
    auto p = std::make_unique<PlantTables>();
    ASSERT_TRUE(loadObsFile(path, *p).ok);
    EXPECT_EQ(p->SIM_Table(1, 7), 2.5f);
    EXPECT_EQ(p->SIM_Table(1, 8), -0.5f);
    EXPECT_EQ(p->SIM_Table(1, 9), 1000.0f);
    // 3218 = 32·100 + 18, the last value line, proves that the final line was read.
    EXPECT_EQ(p->SIM_Table(32, 18), 3218.0f);
    EXPECT_EQ(p->SIM_Row_Name(32), QStringLiteral("c32"));
}

TEST(ObsFile, BadFilesLeaveTheTablesAndSayWhichLine)
{
    struct Case { const char* what; int line; QByteArray replacement; bool truncate; QString message; };
    // For truncation, line is the number of lines kept and the message names the next line (500
    // kept gives 501). For a replacement, line is the 1-based line replaced and is named itself.
    // 1e39 is beyond single precision and faults like inf.
    const Case cases[] = {
        {"500 lines", 500, {}, true, QStringLiteral("Помилка файлу об'єкта!!! Рядок 501")},
        {"10 lines", 10, {}, true, QStringLiteral("Помилка файлу об'єкта!!! Рядок 11")},
        {"empty file", 0, {}, true, QStringLiteral("Помилка файлу об'єкта!!! Рядок 1")},
        {"empty value line", 40, "", false, QStringLiteral("Помилка файлу об'єкта!!! Рядок 40")},
        {"text", 34, "abc", false, QStringLiteral("Помилка файлу об'єкта!!! Рядок 34")},
        {"beyond single", 660, "1e39", false, QStringLiteral("Помилка файлу об'єкта!!! Рядок 660")},
        {"infinity", 100, "inf", false, QStringLiteral("Помилка файлу об'єкта!!! Рядок 100")},
        {"two numbers", 200, "1 2", false, QStringLiteral("Помилка файлу об'єкта!!! Рядок 200")},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        QList<QByteArray> lines = validLines();
        if (c.truncate)
            lines = lines.mid(0, c.line);
        else
            lines[c.line - 1] = c.replacement;
        const QString path = dir.filePath("bad.obs");
        // An empty list is written as no bytes, since joined would still emit one CR LF.
        writeBytes(path, lines.isEmpty() ? QByteArray() : joined(lines));

        // The load goes into one sample copy and is compared with a second, untouched copy, so any
        // partial write on failure shows up.
        const auto before = sampleTables();
        auto p = sampleTables();
        const FileOutcome r = loadObsFile(path, *p);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_EQ(r.icon, MsgIcon::Critical) << c.what;
        for (int i = 0; i <= 32; ++i)
            EXPECT_EQ(p->SIM_Row_Name(i), before->SIM_Row_Name(i)) << c.what;
        for (int row = 0; row <= 32; ++row)
            for (int col = 0; col <= 18; ++col)
                ASSERT_EQ(p->SIM_Table(row, col), before->SIM_Table(row, col)) << c.what;
    }
}

TEST(ObsFile, UnopenableAndUnwritableFilesReport)
{
    QTemporaryDir dir;
    auto p = sampleTables();
    FileOutcome r = loadObsFile(dir.filePath("missing.obs"), *p);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("Помилка файлу об'єкта!!! Файл не відкривається"));
    EXPECT_EQ(p->SIM_Row_Name(1), QStringLiteral("Рівень"));

    // An empty path fails silently, with no message to show.
    r = loadObsFile(QString(), *p);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.isEmpty()); // no name chosen: nothing happens

    writeBytes(dir.filePath("plain"), "x");
    // The target's parent is an ordinary file, so no file can be created there.
    r = saveObsFile(dir.filePath("plain/plant.obs"), *p); // a file where the folder should be
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("Файл заблокований!!!"));
    EXPECT_EQ(r.icon, MsgIcon::Critical);
}

TEST(ObsFile, CaptionsWithoutCodeAreSavedWithQuestionMarks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plant.obs");
    auto p = std::make_unique<PlantTables>();
    // U+2460 has no code in Windows-1251, so it is saved as '?' and loads back that way.
    p->SIM_Row_Name(3) = QStringLiteral("Насос \u2460");
    ASSERT_TRUE(saveObsFile(path, *p).ok);
    auto back = std::make_unique<PlantTables>();
    ASSERT_TRUE(loadObsFile(path, *back).ok);
    EXPECT_EQ(back->SIM_Row_Name(3), QStringLiteral("Насос ?"));
}
