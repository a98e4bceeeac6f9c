/*
 * Tests the report settings file. Saving writes a header, four numbers and 17 names as
 * Windows-1251 lines ending in CR LF. Loading reads back only the port number, rounding and
 * signal, and takes the first name from the file's own name. A load either applies all its values
 * or changes nothing and reports the first bad line through reportFileOutcome. Tables gives every
 * test the same starting values, so a freshly built one serves as the picture to compare against.
 */
#include "report/report_file.h"
#include "tests/report/report_fixture.h"

#include "platform/reporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace tolmar;
using tolmar::test::reportBytes;

namespace {

// These are the starting values for every test. The names are N0 to N16, with name 1 in Cyrillic
// to exercise the code page.
struct Tables {
    std::unique_ptr<ProjectTables> project = std::make_unique<ProjectTables>();
    LinkSettings link;

    Tables()
    {
        link.Num_COM = 3;
        link.Num_Net = 2;
        project->REPORT_Round = 2;
        project->REPORT_Signal = 5;
        for (int k = 0; k <= 16; ++k)
            project->REPORT_Names(k) = QStringLiteral("N%1").arg(k);
        project->REPORT_Names(1) = QStringLiteral("Тиск пари");
    }

    // Compares every value a load may change, so true means the load left all of them untouched.
    bool same(const Tables& o) const { return test::sameReportValues(*project, link, *o.project, o.link); }
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(ReportFile, SaveWritesTheTwentyTwoLinesInWindows1251)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zmina.rep"));
    Tables t;
    ASSERT_TRUE(saveReportFile(path, *t.project, t.link).ok);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Splitting on LF leaves a CR at the end of each line, and an empty last piece when the file
    // ends with a line break.
    QList<QByteArray> lines = bytes.split('\n');
    ASSERT_TRUE(lines.last().isEmpty()); // the last line ends too
    lines.removeLast();
    ASSERT_EQ(lines.size(), kReportFileLines);
    for (const QByteArray& line : lines)
        EXPECT_TRUE(line.endsWith('\r'));
    EXPECT_EQ(lines[0], QByteArray("*************** REPORT Z7 52/208 ****************\r"));
    EXPECT_EQ(lines[0].size(), 50);
    EXPECT_EQ(lines[1], " 3 \r");
    EXPECT_EQ(lines[2], " 2 \r");
    EXPECT_EQ(lines[3], " 2 \r");
    EXPECT_EQ(lines[4], " 5 \r");
    EXPECT_EQ(lines[5], "N0\r");
    EXPECT_EQ(lines[6], QByteArray("\xD2\xE8\xF1\xEA \xEF\xE0\xF0\xE8\r")); // "Тиск пари"
    EXPECT_EQ(lines[21], "N16\r");
}

TEST(ReportFile, SavedValuesComeBackAndTheNamesGiveWayToTheTitle)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Нічна зміна.rep"));
    Tables saved;
    saved.project->REPORT_Signal = -1; // Ok with nothing selected
    ASSERT_TRUE(saveReportFile(path, *saved.project, saved.link).ok);

    // Different starting values show which ones the load replaces. Num_Net and name 3 keep theirs
    // because only the port, rounding, signal and title are read.
    Tables t;
    t.link.Num_COM = 7;
    t.link.Num_Net = 9;
    t.project->REPORT_Round = 0;
    t.project->REPORT_Signal = 12;
    t.project->REPORT_Names(3) = QStringLiteral("kept");
    ASSERT_TRUE(loadReportFile(path, *t.project, t.link).ok);
    EXPECT_EQ(t.link.Num_COM, 3);
    EXPECT_EQ(t.link.Num_Net, 9);
    EXPECT_EQ(t.project->REPORT_Round, 2);
    EXPECT_EQ(t.project->REPORT_Signal, -1);
    // The file name without its folder and ".rep" becomes name 0.
    EXPECT_EQ(t.project->REPORT_Names(0), QStringLiteral("Нічна зміна"));
    EXPECT_EQ(t.project->REPORT_Names(3), QStringLiteral("kept"));
}

TEST(ReportFile, ValuesAreReadAsWholeNumbers)
{
    struct Case {
        const char* numCom;
        const char* round;
        const char* signal;
        int16_t wantCom, wantRound, wantSignal;
    } cases[] = {
        {" 4 ", " 1 ", " 3 ", 4, 1, 3},
        {" 2.5 ", "1.5", "0", 2, 2, 0},   // halves to even
        {"3.5", "-3 ", "32", 4, 3, 32},   // the rounding's sign is dropped
        {"-2 ", " 0 ", "-1 ", -2, 0, -1}, // a port no device has is still taken
        {" 9 ", "0,4", " 1.4 ", 9, 0, 1},
    };
    // Each case is read from memory through readReportFile, so the given name only supplies the
    // title. Both 2.5 and 1.5 give 2 and 3.5 gives 4 (halves go to even), and a negative rounding
    // is stored as its magnitude.
    for (const Case& c : cases) {
        Tables t;
        TextLineReader in;
        in.setData(reportBytes(QString::fromLatin1(c.numCom), QStringLiteral("x"), QString::fromLatin1(c.round),
                               QString::fromLatin1(c.signal)));
        const FileOutcome r = readReportFile(in, QStringLiteral("Night shift.rep"), *t.project, t.link);
        ASSERT_TRUE(r.ok) << c.numCom << c.round << c.signal;
        EXPECT_EQ(t.link.Num_COM, c.wantCom) << c.numCom;
        EXPECT_EQ(t.link.Num_Net, 2) << c.numCom; // line 3 is not read
        EXPECT_EQ(t.project->REPORT_Round, c.wantRound) << c.round;
        EXPECT_EQ(t.project->REPORT_Signal, c.wantSignal) << c.signal;
        EXPECT_EQ(t.project->REPORT_Names(0), QStringLiteral("Night shift"));
        // Name 16 keeps N16, which shows that the names in the file are not read.
        EXPECT_EQ(t.project->REPORT_Names(16), QStringLiteral("N16"));
    }
}

TEST(ReportFile, ABadFileChangesNothingAndNamesItsLine)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"rounding 5", reportBytes(" 4 ", " 7 ", " 5 ", " 3 "), 4},
        {"21 lines", reportBytes(" 4 ", " 7 ", " 1 ", " 3 ", 21), 22},
        {"only the header", reportBytes(" 4 ", " 7 ", " 1 ", " 3 ", 1), 2},
        {"empty", QByteArray(), 1},
        {"port not a number", reportBytes("x", " 7 ", " 1 ", " 3 "), 2},
        {"port empty", reportBytes("", " 7 ", " 1 ", " 3 "), 2},
        {"port beyond an Integer", reportBytes(" 40000 ", " 7 ", " 1 ", " 3 "), 2},
        {"rounding -32768", reportBytes(" 4 ", " 7 ", "-32768 ", " 3 "), 4},
        {"signal 33", reportBytes(" 4 ", " 7 ", " 1 ", " 33 "), 5},
        {"signal -2", reportBytes(" 4 ", " 7 ", " 1 ", "-2 "), 5},
        {"signal with text after it", reportBytes(" 4 ", " 7 ", " 1 ", " 3 x"), 5},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.rep"));
    for (const Case& c : cases) {
        writeFile(path, c.bytes);
        Tables t;
        // A fresh Tables holds the same defaults, so same(before) proves nothing changed.
        const Tables before;
        RecordingReporter messages;
        const FileOutcome outcome = loadReportFile(path, *t.project, t.link);
        EXPECT_FALSE(outcome.ok) << c.what;
        reportFileOutcome(messages, outcome);
        EXPECT_TRUE(t.same(before)) << c.what;
        ASSERT_EQ(messages.messages.size(), 1u) << c.what;
        EXPECT_EQ(messages.messages[0].text, QStringLiteral("Помилка файлу звіту!!! Рядок %1").arg(c.line)) << c.what;
        EXPECT_EQ(messages.messages[0].icon, MsgIcon::Critical);
    }

    Tables t;
    const Tables before;
    RecordingReporter messages;
    // A missing file gives the open-failure message instead of a line number.
    const FileOutcome outcome = loadReportFile(dir.filePath(QStringLiteral("missing.rep")), *t.project, t.link);
    EXPECT_FALSE(outcome.ok);
    reportFileOutcome(messages, outcome);
    EXPECT_TRUE(t.same(before));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("Помилка файлу звіту!!! Файл не відкривається"));
}

TEST(ReportFile, TitleIsTheNameWithoutFolderAndItsLastFourCharacters)
{
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"Night shift.rep", "Night shift"}, {"/home/op/Звіти/Доба.rep", "Доба"}, {"C:\\Z7\\a.b\\day.rep", "day"},
        {"dir/sub\\x.txt", "x"},           {"/tmp/.rep", ""},                  {"abc", ""},
        {"abcd", ""},                      {"abcde", "a"},
    };
    // The title drops everything up to the last slash or backslash, then the last four characters.
    // So "abcde" gives "a", and names of four characters or fewer give an empty title.
    for (const auto& c : cases)
        EXPECT_EQ(reportTitle(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;

    // A file named ".rep" gives an empty title; its values still apply.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral(".rep"));
    writeFile(path, reportBytes(" 6 ", " 7 ", " 3 ", " 0 "));
    Tables t;
    ASSERT_TRUE(loadReportFile(path, *t.project, t.link).ok);
    EXPECT_EQ(t.project->REPORT_Names(0), QString());
    EXPECT_EQ(t.link.Num_COM, 6);
    EXPECT_EQ(t.project->REPORT_Round, 3);
    EXPECT_EQ(t.project->REPORT_Signal, 0);
}

TEST(ReportFile, AFailedSaveSaysSo)
{
    QTemporaryDir dir;
    // A plain file named "plain" means "plain/day.rep" cannot be created, and the failure is shown
    // as a critical "Файл заблоковано!!!" message.
    writeFile(dir.filePath(QStringLiteral("plain")), "x");
    Tables t;
    RecordingReporter messages;
    const FileOutcome outcome = saveReportFile(dir.filePath(QStringLiteral("plain/day.rep")), *t.project, t.link);
    EXPECT_FALSE(outcome.ok);
    reportFileOutcome(messages, outcome);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("Файл заблоковано!!!"));
    EXPECT_EQ(messages.messages[0].icon, MsgIcon::Critical);
}

TEST(ReportFile, NamesWithoutACodeAreSavedWithQuestionMarks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("day.rep"));
    Tables t;
    t.project->REPORT_Names(0) = QStringLiteral("Зміна \u2460");
    ASSERT_TRUE(saveReportFile(path, *t.project, t.link).ok);
    EXPECT_EQ(test::fileLine(path, 6), QStringLiteral("Зміна ?"));
}

TEST(ReportSignal, OnlyTheChosenItemRequestsAReportAndNothingClearsIt)
{
    const struct {
        int16_t signal;
        int item;
        uint8_t want;
    } cases[] = {{5, 5, 1}, {4, 5, 0}, {-1, 0, 0}, {-1, 32, 0}, {0, 0, 1}, {32, 32, 1}};
    // Each case gets a fresh table. The request becomes 1 only when the item equals REPORT_Signal,
    // so -1 matches nothing, and a later call with another item does not clear it.
    for (const auto& c : cases) {
        auto p = std::make_unique<ProjectTables>();
        p->REPORT_Signal = c.signal;
        noteReportSignal(*p, c.item);
        EXPECT_EQ(p->REPORT_Request, c.want) << c.signal << " " << c.item;
        noteReportSignal(*p, c.item + 1);
        EXPECT_EQ(p->REPORT_Request, c.want) << c.signal << " " << c.item;
    }
}
