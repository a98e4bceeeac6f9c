/*
 * Checks the journal text file. writeJournalFile emits 332 lines ended by CR LF: the page plus
 * one, a title, then the 330 journal bytes in the order given by the catalogue's JURNAL_Order
 * table. readJournalFile parses them back through the same table. The helpers below run writer and
 * reader in memory, while saveJournalFile and loadJournalFile add the disk side. The tests cover
 * exact bytes, random round trips, lenient number parsing, rejection that names the first bad line
 * and leaves the journal unchanged, and files that cannot be opened or written.
 */
#include "journal/journal_file.h"

#include "journal/journal_page.h"
#include "tests/journal/journal_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>

using namespace tolmar;
using namespace tolmar::test;

namespace {

// Runs the writer into memory and returns its lines without line ends.
QStringList fileLines(const JournalFixture& f)
{
    TextFileWriter out;
    writeJournalFile(f.journal, *f.catalogue, out);
    return out.lines();
}

// Parses raw file bytes into the fixture's journal, using the fixture's catalogue for the line
// order.
FileOutcome readInto(const QByteArray& bytes, JournalFixture& f)
{
    TextLineReader in;
    in.setData(bytes);
    return readJournalFile(in, f.journal, *f.catalogue);
}

} // namespace

TEST(JournalFile, WritesPageLineTitleAndBytesInCrLfLines)
{
    JournalFixture f;
    // Every byte gets a single digit, so each data line is " d " plus CR LF.
    for (int i = 1; i <= 330; ++i)
        f.journal.JURNAL_Byte(i) = static_cast<uint8_t>(i % 10);
    f.journal.JURNAL_Page = 3;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.jur"));
    ASSERT_TRUE(saveJournalFile(path, f.journal, *f.catalogue).ok);

    const QByteArray bytes = *readFileBytes(path);
    EXPECT_EQ(bytes.size(), 1693);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), kJournalFileLines + 1); // the last CR LF ends line 332
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < kJournalFileLines; ++i)
        ASSERT_TRUE(lines[i].endsWith('\r')) << i;
    // The file stores the page plus one: page 3 is written as 4, and page 200 below as 201.
    EXPECT_EQ(lines[0], " 4 \r");
    // The title is compared as raw single-byte text, so its encoding is fixed, not just its
    // characters.
    EXPECT_EQ(lines[1], QByteArray("********** \xd2\xe0\xe1\xeb\xe8\xf6\xff \xe0\xe2\xe0\xf0\xb3\xe9 **********\r"));
    EXPECT_EQ(lines[1].size(), 37);
    EXPECT_EQ(lines[2], " 1 \r");
    EXPECT_EQ(lines[331], " 0 \r");

    f.journal.JURNAL_Page = 200;
    EXPECT_EQ(fileLines(f)[0], " 201 ");
}

TEST(JournalFile, RandomPagesComeBackByteForByteThroughTheLineOrder)
{
    JournalFixture f;
    // A shuffled line order, so a writer or reader that passes the table by fails.
    std::vector<int16_t> order(330);
    std::iota(order.begin(), order.end(), int16_t{1});
    std::shuffle(order.begin(), order.end(), *QRandomGenerator::global());
    for (int i = 0; i < 330; ++i)
        f.catalogue->JURNAL_Order(i) = order[static_cast<std::size_t>(i)];

    for (int round = 0; round < 20; ++round) {
        for (int i = 1; i <= 330; ++i)
            f.journal.JURNAL_Byte(i) = static_cast<uint8_t>(QRandomGenerator::global()->bounded(256));
        f.journal.JURNAL_Page = round % 2 ? 200 : static_cast<int16_t>(round);
        const QStringList lines = fileLines(f);
        ASSERT_EQ(lines.size(), kJournalFileLines);
        EXPECT_EQ(lines[2 + 17], QStringLiteral(" %1 ").arg(f.journal.JURNAL_Byte(order[17])));

        JournalFixture back;
        *back.catalogue = *f.catalogue;
        ASSERT_TRUE(readInto(fileBytes(lines), back).ok);
        EXPECT_EQ(back.journal.JURNAL_Page, f.journal.JURNAL_Page);
        for (int i = 1; i <= 330; ++i)
            ASSERT_EQ(back.journal.JURNAL_Byte(i), f.journal.JURNAL_Byte(i)) << i;
        // Decoding then takes the page from byte 324, except that a stored 199 gives page 0.
        decodeJournalPage(back.journal, *back.blocks);
        const uint8_t b324 = f.journal.JURNAL_Byte(324);
        EXPECT_EQ(back.journal.JURNAL_Page, b324 == 199 ? 0 : b324);
    }
}

TEST(JournalFile, ReaderTakesLfLinesLocaleNumbersAndAnyTitle)
{
    JournalFixture f;
    f.journal.JURNAL_Page = 5;
    QStringList lines = fileLines(f);
    lines[0] = QStringLiteral("3,5");   // 2.5 rounds to 2
    lines[1] = QStringLiteral("будь-що");
    // Spaces around a number are allowed, and 254.6 rounds to 255, as the first data line shows
    // below.
    lines[2] = QStringLiteral("  254.6  ");
    // Lines past the 332nd are ignored, and the title line is never checked.
    lines << QStringLiteral("лишній рядок") << QStringLiteral("xyz");
    // Joined with bare LF and no final line end, the file is still accepted.
    const QByteArray bytes = encode1251(lines.join(QLatin1Char('\n')));
    JournalFixture back;
    ASSERT_TRUE(readInto(bytes, back).ok);
    EXPECT_EQ(back.journal.JURNAL_Page, 2);
    EXPECT_EQ(back.journal.JURNAL_Byte(f.catalogue->JURNAL_Order(0)), 255);
}

TEST(JournalFile, BadFilesNameTheirFirstBadLineAndChangeNothing)
{
    JournalFixture good;
    good.journal.JURNAL_Page = 3;
    for (int i = 1; i <= 330; ++i)
        good.journal.JURNAL_Byte(i) = static_cast<uint8_t>(i % 7);
    const QStringList lines = fileLines(good);

    // Each case edits a good file; line is the 1-based line the error message must name.
    struct Case {
        const char* what;
        std::function<void(QStringList&)> edit;
        int line;
    };
    const Case cases[] = {
        {"data line 200 of 256", [](QStringList& l) { l[201] = QStringLiteral(" 256 "); }, 202},
        {"100 lines", [](QStringList& l) { l = l.mid(0, 100); }, 101},
        {"331 lines", [](QStringList& l) { l.removeLast(); }, 332},
        {"empty", [](QStringList& l) { l.clear(); }, 1},
        {"page not a number", [](QStringList& l) { l[0] = QStringLiteral("abc"); }, 1},
        {"page past Integer", [](QStringList& l) { l[0] = QStringLiteral(" 32769 "); }, 1},
        {"page below Integer", [](QStringList& l) { l[0] = QStringLiteral("-32768 "); }, 1},
        {"negative byte", [](QStringList& l) { l[2] = QStringLiteral("-1 "); }, 3},
        {"empty data line", [](QStringList& l) { l[331] = QString(); }, 332},
        {"trailing text", [](QStringList& l) { l[50] = QStringLiteral(" 12 a"); }, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList bad = lines;
        c.edit(bad);
        JournalFixture f;
        // The target starts with distinct contents, so any partial read would show up in samePage.
        for (int i = 0; i <= 330; ++i)
            f.journal.JURNAL_Byte(i) = 77;
        f.journal.JURNAL_Page = 9;
        f.journal.JURNAL_Count = 1234;
        const JournalTables before = f.journal;
        // An empty list gives no bytes at all rather than a lone CR LF.
        const QByteArray bytes = bad.isEmpty() ? QByteArray() : fileBytes(bad);
        const FileOutcome r = readInto(bytes, f);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QStringLiteral("Помилка файлу журналу!!! Рядок %1").arg(c.line));
        EXPECT_TRUE(samePage(f.journal, before));
    }

    // The edges of line 1 that still give an Integer page.
    for (const auto& [text, page] : {std::pair{" 32768 ", 32767}, std::pair{"-32767 ", -32768}}) {
        QStringList edge = lines;
        edge[0] = QString::fromLatin1(text);
        JournalFixture f;
        ASSERT_TRUE(readInto(fileBytes(edge), f).ok) << text;
        EXPECT_EQ(f.journal.JURNAL_Page, page);
    }
}

TEST(JournalFile, FilesThatCannotBeOpenedOrWrittenSaySo)
{
    QTemporaryDir dir;
    JournalFixture f;
    const JournalTables before = f.journal;
    // A missing file fails before anything in the journal changes.
    const FileOutcome open = loadJournalFile(dir.filePath(QStringLiteral("missing.jur")), f.journal, *f.catalogue);
    EXPECT_FALSE(open.ok);
    EXPECT_EQ(open.message, QStringLiteral("Помилка файлу журналу!!! Файл не відкривається"));
    EXPECT_TRUE(samePage(f.journal, before));

    // A target that is a folder, and a name inside a plain file: neither can be written.
    QFile plain(dir.filePath(QStringLiteral("plain.jur")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("old\r\n");
    plain.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.jur")));
    // Both targets fail with the locked-file message and leave the existing file and folder as
    // they were.
    for (const QString& target : {dir.filePath(QStringLiteral("folder.jur")), dir.filePath(QStringLiteral("plain.jur/x"))}) {
        const FileOutcome r = saveJournalFile(target, f.journal, *f.catalogue);
        EXPECT_FALSE(r.ok) << target.toStdString();
        EXPECT_EQ(r.message, QStringLiteral("Файл заблоковано!!!"));
    }
    EXPECT_EQ(*readFileBytes(plain.fileName()), "old\r\n");
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.jur"))).isDir());

    // A read-only file in a read-only folder, where the permissions bind this process.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(plain.setPermissions(QFileDevice::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnly));
    QFile probe(plain.fileName());
    // The check runs only when the probe cannot append, since a process that overrides permissions
    // would still write.
    if (!probe.open(QIODevice::Append)) {
        const FileOutcome r = saveJournalFile(plain.fileName(), f.journal, *f.catalogue);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QStringLiteral("Файл заблоковано!!!"));
        EXPECT_EQ(*readFileBytes(plain.fileName()), "old\r\n");
    }
    probe.close();
    // Gives the folder its write permission back so the temporary folder can be removed
    // afterwards.
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
}
