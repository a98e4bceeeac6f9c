/*
 * Tests the code-page text helpers. decode1251 and encode1251 convert between bytes and QString,
 * and decoding is checked against Qt's own windows-1251 decoder. TextLineReader splits data into
 * lines, as QString copies or as QStringView views, while counting them. TextFileWriter gathers
 * lines and saves them with CR LF ends. Failures return false and leave an error text whose shape
 * is checked, and a line the code page cannot hold makes the whole save fail without touching an
 * existing file.
 */
#include "platform/text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {
// Reads every line as a copied QString; it is the baseline that the view-based reads below are
// compared with.
QStringList readAll(const QByteArray& bytes)
{
    TextLineReader r;
    r.setData(bytes);
    QStringList out;
    QString line;
    while (r.readLine(line))
        out << line;
    return out;
}
} // namespace

TEST(TextFile, DecodesAndEncodesCyrillic)
{
    const QByteArray bytes("\xC0\xE0\xA8\xB9");
    const QString s = decode1251(bytes);
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s.at(0).unicode(), 0x0410);
    EXPECT_EQ(s.at(1).unicode(), 0x0430);
    EXPECT_EQ(s.at(2).unicode(), 0x0401);
    EXPECT_EQ(s.at(3).unicode(), 0x2116);
    // Encoding the decoded text must give back the same four bytes.
    EXPECT_EQ(encode1251(s), bytes);
}

// Every byte, alone and in a text, decodes as the code page's own decoder has it.
TEST(TextFile, DecodesEveryByteAsTheCodec)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Two copies of every byte value surround ordinary text and line ends, so decoding is also
    // compared in the middle of lines.
    const QByteArray mixed = all + QByteArray("\xC0 end\r\n\x98\xFF") + all;
    for (const QByteArray& bytes : {all, mixed, QByteArray("\x98"), QByteArray()}) {
        // A new stateless decoder for each input keeps bytes left over from one input from
        // affecting the next.
        QStringDecoder codec("windows-1251", QStringConverter::Flag::Stateless);
        ASSERT_TRUE(codec.isValid());
        const QString expected = codec.decode(bytes);
        EXPECT_EQ(decode1251(bytes), expected);
    }
}

TEST(TextFile, LineEndsReadAlike)
{
    const QStringList expected{"a", "", "b"};
    EXPECT_EQ(readAll("a\r\n\r\nb\r\n"), expected);
    EXPECT_EQ(readAll("a\n\nb\n"), expected);
    // Mixed CR LF and LF ends, and a last line with no end, read the same as the uniform inputs.
    EXPECT_EQ(readAll("a\r\n\nb"), expected);
    EXPECT_EQ(readAll(""), QStringList());
    // A lone CR LF is a single empty line; nothing counts as a line after the last line end.
    EXPECT_EQ(readAll("\r\n"), QStringList{""}); // one empty line, then end of file
}

TEST(TextFile, ReaderCountsLinesAndTellsEnd)
{
    TextLineReader r;
    r.setData("x\n");
    QString line;
    EXPECT_FALSE(r.atEnd());
    ASSERT_TRUE(r.readLine(line));
    EXPECT_EQ(r.lineNumber(), 1);
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.readLine(line));
    // open on a path in a folder that does not exist fails and leaves a non-empty error text.
    EXPECT_FALSE(r.open("/nonexistent/dir/file.prt"));
    EXPECT_FALSE(r.error().isEmpty());
}

TEST(TextFile, WriterSavesCrLfAndRefusesUnmappable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    TextFileWriter w;
    w.writeLine(QString::fromUtf8("Пусто"));
    w.writeLine("1.5");
    ASSERT_TRUE(w.save(path)) << w.error().toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The expected bytes are the first line in the code page, then CR LF, then 1.5 and CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("\xCF\xF3\xF1\xF2\xEE\r\n1.5\r\n"));
    f.close();

    TextFileWriter bad;
    bad.writeLine(QString::fromUtf8("ok \u4e2d"));
    // One character outside the code page fails the whole save, and the error text names that
    // character.
    EXPECT_FALSE(bad.save(path));
    EXPECT_TRUE(bad.error().contains(QString::fromUtf8("\u4e2d")));
    // The failed save must leave the earlier file as it was, so its first two bytes are still
    // there.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)); // old contents kept
    EXPECT_EQ(f.readAll().left(2), QByteArray("\xCF\xF3"));
    f.close();

    TextFileWriter nowhere;
    nowhere.writeLine("x");
    EXPECT_FALSE(nowhere.save("/nonexistent/dir/out.txt"));
    EXPECT_FALSE(nowhere.error().isEmpty());
}

TEST(TextFile, FileErrorsAreShortUkrainianTexts)
{
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath("no/such/folder/file.txt");
    QString why;
    EXPECT_FALSE(readFileBytes(dir.filePath("absent.txt"), &why));
    EXPECT_EQ(why, QStringLiteral("файл не знайдено"));
    EXPECT_FALSE(readFileBytes(dir.path(), &why));
    EXPECT_EQ(why, QStringLiteral("це тека, а не файл"));

    TextLineReader reader;
    EXPECT_FALSE(reader.open(dir.filePath("absent.txt")));
    // The reader puts the short reason into a sentence that names the path.
    EXPECT_EQ(reader.error(), QStringLiteral("Не вдалося прочитати %1: файл не знайдено").arg(dir.filePath("absent.txt")));

    const struct {
        QString path;
        QString why;
    } writes[] = {
        {missingFolder, QStringLiteral("теку не знайдено")},
        {dir.path(), QStringLiteral("це тека, а не файл")},
    };
    for (const auto& w : writes) {
        TextFileWriter writer;
        writer.writeLine("x");
        EXPECT_FALSE(writer.save(w.path));
        // Writer errors share the same opening words and end with the reason, so each case checks
        // both ends.
        EXPECT_TRUE(writer.error().endsWith(w.why)) << writer.error().toStdString();
        EXPECT_TRUE(writer.error().startsWith(QStringLiteral("Не вдалося"))) << writer.error().toStdString();
    }
}

TEST(TextFile, LinesAsViewsMatchLinesAsTextsForAsciiAndCyrillic)
{
    // ASCII data skips the code page; either way a view and a copy give the same lines.
    // Line ends anywhere in a line, lines of every short length, and a last line without a
    // line end are found alike.
    const QByteArray files[] = {QByteArray(" 1 \r\nabc\n\r\n\rx\r"), QByteArray("\xcf\xf0\xe8\r\n\x98 2\n"),
                                QByteArray("\n1\n12\n123\n1234\n12345\r\n0123456789abcdefghij\r\n12\r\r\n\nxyz"),
                                QByteArray("abcd"), QByteArray("ab"), QByteArray("abcd\n"),
                                QByteArray("0\r\n0\r\n\xcf\xf0\xe8\xeb\xe0\xe4\n0")};
    // Each input is read three ways: as views, as copies, and by splitting on LF and dropping a
    // trailing CR. All three must agree.
    for (const QByteArray& bytes : files) {
        TextLineReader views;
        views.setData(bytes);
        QStringList viewed;
        QStringView line;
        while (views.readLine(line))
            viewed << line.toString();
        // After reading to the end, lineNumber equals the number of lines returned.
        EXPECT_EQ(views.lineNumber(), viewed.size());
        EXPECT_EQ(viewed, readAll(bytes));
        QStringList oneByOne;
        for (const QByteArray& piece : bytes.split('\n')) {
            QByteArray l = piece;
            // A trailing CR is dropped from each piece, even the last piece that has no LF; a CR
            // anywhere else stays, so '\rx\r' gives '\rx'.
            if (l.endsWith('\r'))
                l.chop(1);
            oneByOne << decode1251(l);
        }
        // Data ending in LF gives split an empty last piece that is not a line, so it is removed.
        if (bytes.endsWith('\n'))
            oneByOne.removeLast();
        EXPECT_EQ(viewed, oneByOne);
    }
}

TEST(TextFile, OneReaderTakingDataAfterDataReadsEachAsANewOne)
{
    // The reader reuses its room: longer and shorter data, ASCII and Cyrillic, leave nothing behind.
    const QByteArray files[] = {QByteArray("\xcf\xf0\xe8\xeb\xe0\xe4 1\r\nlong ascii line\r\n"), QByteArray("ab\n"),
                                QByteArray("\xd2\r\n"), QByteArray(), QByteArray(" 1 \r\n\r\n x"),
                                QByteArray("\x98\xff\n")};
    // One reader takes inputs of varying length and content in turn; each setData must start over
    // with no leftover text and a line count from zero.
    TextLineReader reused;
    for (const QByteArray& bytes : files) {
        reused.setData(bytes);
        QStringList lines;
        QStringView line;
        while (reused.readLine(line))
            lines << line.toString();
        EXPECT_EQ(lines, readAll(bytes)) << bytes.toHex().toStdString();
        EXPECT_EQ(reused.lineNumber(), lines.size());
    }
}
