/*
 * Checks the report form file. writeReportForm lays out the designer tables, the stamp caption,
 * the trend record and the block texts as a fixed run of lines. readReportForm reads them back
 * into a ReportFormRead that holds either the form or a message naming the first bad line.
 * FormFixture bundles the tables both directions need: it writes to a TextFileWriter in memory and
 * reads from a TextLineReader fed with bytes. formBytes turns written lines into the CR LF,
 * encode1251 bytes a file holds. The save and load tests use real files in a temporary folder, to
 * show that a failure writes nothing and keeps what was there.
 */
#include "designer/report_form_file.h"

#include "model/block_model.h"
#include "model/designer_tables.h"
#include "model/trend_tables.h"
#include "platform/text_file.h"
#include "tests/fuzz/table_compare.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tolmar;

namespace {

// The fixture sets this as the graph block's text base, and the layout test puts a name at base
// plus 33.
constexpr int kFormTextBase = 200;

struct FormFixture {
    std::unique_ptr<DesignerTables> designer = std::make_unique<DesignerTables>();
    std::unique_ptr<TrendTables> trends = std::make_unique<TrendTables>();
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    // The stamp caption written with the form, replaced by a real stamp in the round-trip test.
    QString stamp = QStringLiteral("00.00.00 00:00");

    FormFixture() { blocks->Block_Text_Base(BLOCK_GRA) = kFormTextBase; }

    // Writes the current tables afresh on each call, so a test can change a field and call again.
    QStringList lines() const
    {
        TextFileWriter out;
        writeReportForm(*designer, stamp, *trends, *blocks, out);
        return out.lines();
    }
    // The fixture's designer and blocks are the base of the read. Fields the file carries replace
    // theirs, while others, such as Out_Num_Table and Setka_Step, keep the reader's values.
    ReportFormRead read(const QByteArray& bytes) const
    {
        TextLineReader in;
        in.setData(bytes);
        return readReportForm(in, *designer, *blocks);
    }
};

QByteArray formBytes(const QStringList& lines)
{
    // Every line gets CR LF, the last one too, as the reader expects.
    return encode1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The file's lines as bytes, each without its CR LF (which every line must have).
QList<QByteArray> fileLines(const QString& path)
{
    // The optional result is dereferenced, so the file must exist.
    const QByteArray bytes = *readFileBytes(path);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Splitting on LF leaves an empty piece after the final CR LF, which removeLast drops.
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray& l : lines) {
        EXPECT_TRUE(l.endsWith('\r'));
        l.chop(1);
    }
    return lines;
}

} // namespace

TEST(ReportFormFile, FreshFormHasTheFixedLayoutAndEmbedsTheTrendRecordUnchanged)
{
    FormFixture f;
    f.trends->GRAFIK_Page = 200;
    f.trends->GRAFIK_Page_Tek = 42;
    f.trends->GRAFIK_Color(3) = 0xFF0000;
    f.blocks->Block_Text(kFormTextBase + 33) = QStringLiteral("Сушарка");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.ref"));
    ASSERT_TRUE(saveReportForm(path, *f.designer, f.stamp, *f.trends, *f.blocks).ok);

    const QList<QByteArray> lines = fileLines(path);
    ASSERT_EQ(lines.size(), kReportFormPlainLines);
    const struct {
        int line;
        const char* text;
    } headings[] = {
        {1, "*********** Форма звіту ПАРАМЕТР ************"},
        {563, "*********** Форма звіту ТЕКСТ ************"},
        {2112, "*********** Форма звіту ЛІНІЯ ************"},
        {2503, "*********** Форма звіту ГРАФІК ************"},
        {4493, "*********** Форма звіту КАРТИНКА ************"},
        {4548, "*********** Форма звіту ДАТА ЧАС ************"},
        {4553, "*********** Форма звіту ТАБЛИЦЯ ************"},
        {4604, "------------------ Таблиця дані ------------------"},
        {18, "8"},             // slot 0's value, its placeholder
        {2, " 0 "},            // slot 0's used flag
        {4549, " 0 "},         // the stamp, never placed
        {4552, "00.00.00 00:00"},
        {4605, ""},            // Tab_Data(0, 0), unset
    };
    for (const auto& h : headings)
        EXPECT_EQ(decode1251(lines[h.line - 1]), QString::fromUtf8(h.text)) << h.line;

    // The trend record written on its own must appear byte for byte from index 2510, so the form
    // embeds writeTrendRecord's output as it is. Index 2511 holds GRAFIK_Page_Tek and index 2555
    // holds the colour set in GRAFIK_Color(3).
    TextFileWriter trend;
    writeTrendRecord(*f.trends, *f.blocks, trend);
    ASSERT_EQ(trend.lines().size(), kTrendRecordLines);
    for (int i = 0; i < kTrendRecordLines; ++i)
        ASSERT_EQ(lines[2510 + i], encode1251(trend.lines()[i])) << i;
    EXPECT_EQ(lines[2511], " 42 ");
    EXPECT_EQ(lines[2510 + 45], " 16711680 "); // colours as whole Longs
}

TEST(ReportFormFile, TextRecordsCarryEveryLineOfTheirText)
{
    FormFixture f;
    DesignerTables& d = *f.designer;
    d.Rep_Text_Used(1) = 1;
    d.Rep_Text_X(1) = 100;
    d.Rep_Text_Y(1) = 200;
    d.Rep_Text_Color(1) = 255;
    d.Rep_Text_Caption(1) = QStringLiteral("A");
    // An empty slot 0 takes twelve lines, so slot 1 starts at index 575 with its used flag, X, Y
    // and colour, then its caption and the -/- end mark.
    const QStringList one = f.lines();
    const QStringList expected = {" 1 ", " 100 ", " 200 ", " 255 ", "A", "-/-"};
    EXPECT_EQ(one.mid(575, 6), expected);

    const struct {
        const char* caption;
        QStringList written; // the caption's lines and the end mark
    } cases[] = {
        {"A\r\n\r\nC", {"A", "", "C", "-/-"}},
        {"-/-\r\nB", {"-/-", "B", "-/-"}}, // a first line is always text
        {"", {"", "-/-"}},
        {"Тиск\r\nбар", {"Тиск", "бар", "-/-"}},
    };
    // Each caption is split on CR LF into lines and closed by the end mark. The file grows by the
    // lines beyond the two an empty text takes. Rep_Text_Line must still land at a fixed distance
    // after the mark, and reading must return the caption exactly, including a first line of -/-.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        d.Rep_Text_Caption(1) = QString::fromUtf8(c.caption);
        d.Rep_Text_Line(1) = QStringLiteral("work 1");
        const QStringList lines = f.lines();
        EXPECT_EQ(lines.size(), kReportFormPlainLines + c.written.size() - 2);
        EXPECT_EQ(lines.mid(579, c.written.size()), c.written);
        EXPECT_EQ(lines[579 + c.written.size() + 5], "work 1");

        const ReportFormRead r = f.read(formBytes(lines));
        ASSERT_TRUE(r.form) << r.message.toStdString();
        EXPECT_EQ(r.form->tables.Rep_Text_Caption(1), QString::fromUtf8(c.caption));
        EXPECT_EQ(r.form->tables.Rep_Text_Line(1), "work 1");
        EXPECT_EQ(r.form->stampCaption, f.stamp); // later sections stay in step
    }
}

TEST(ReportFormFile, EverySlotTheGraphTheStampAndTheValuesReadBack)
{
    FormFixture f;
    DesignerTables& d = *f.designer;
    for (int i = 0; i <= DesignerTables::kParameters; ++i) {
        d.Rep_Parametr_Used(i) = static_cast<int16_t>(i % 3);
        d.Rep_Parametr_X(i) = static_cast<int16_t>(-i);
        d.Rep_Parametr_Y(i) = static_cast<int16_t>(1000 + i);
        d.Rep_Parametr_ForeColor(i) = 0xFFFFFF - i;
        d.Rep_Parametr_BackColor(i) = 0x80FFFF;
        d.Rep_Parametr_BorderStyle(i) = 1;
        d.Rep_Parametr_FontSize(i) = 255;
        d.Rep_Parametr_FontName(i) = QStringLiteral("Times New Roman");
        d.Rep_Parametr_Bold(i) = 1;
        d.Rep_Parametr_Digits(i) = 3;
        d.Rep_Parametr_Block(i) = 99;
        d.Rep_Parametr_Out(i) = 128 + 5;
        d.Rep_Parametr_Alignment(i) = 2;
        d.Rep_Parametr_Width(i) = 40;
        d.Rep_Parametr_Height(i) = 17;
        // The trailing spaces must survive the round trip, as the check of slot 4's "4.5  " shows.
        d.Rep_Parametr_Value(i) = QStringLiteral("%1.5  ").arg(i);
    }
    for (int i = 0; i <= DesignerTables::kTexts; i += 7) {
        d.Rep_Text_Used(i) = 1;
        d.Rep_Text_Caption(i) = QStringLiteral("Рядок %1\r\nдругий").arg(i);
        d.Rep_Text_FontName(i) = QStringLiteral("Arial");
        d.Rep_Text_Bold(i) = -1;
        d.Rep_Text_Underline(i) = 1;
        d.Rep_Text_FontSize(i) = 12;
    }
    for (int i = 0; i <= DesignerTables::kLines; i += 5) {
        d.Rep_Line_Used(i) = 1;
        d.Rep_Line_Width(i) = static_cast<int16_t>(300 + i);
        d.Rep_Line_Height(i) = 2;
        d.Rep_Line_Color(i) = 0x123456;
    }
    d.Rep_Graf_Placed = 1;
    d.Rep_Graf_X = 12;
    d.Rep_Graf_Y = 340;
    d.Rep_Graf_Spare1 = 7;
    d.Rep_Graf_Spare2 = -7;
    d.Rep_Graf_Group = 6;
    d.Rep_Graf_Page = 99;
    d.Rep_Image_Used(3) = 1;
    d.Rep_Image_X(3) = 5;
    d.Rep_Image_Spare2(3) = 9;
    d.Rep_Image_Name(3) = QStringLiteral("\\logo.gif");
    d.Rep_Time_Placed = 1;
    d.Rep_Time_X = 40;
    d.Rep_Time_Y = 77;
    for (int i = 0; i <= DesignerTables::kTables; ++i) {
        d.Rep_Tab_Used(i) = i == 2;
        d.Rep_Tab_Rows(i) = static_cast<int16_t>(i + 1);
        d.Rep_Tab_Cols(i) = 16;
        d.Rep_Tab_First_Row(i) = 24;
        d.Rep_Tab_Col_Width(i) = 1000;
    }
    for (int r = 0; r <= 25; ++r)
        for (int c = 0; c <= 17; ++c)
            d.Tab_Data(r, c) = QStringLiteral("%1/%2").arg(r).arg(c);
    // The last table cell is an empty string, and it comes back as an empty string rather than as
    // an unset value.
    d.Tab_Data(25, 17) = QString();
    f.stamp = QStringLiteral("03.03.24 14:05");
    f.trends->GRAFIK_Group = 3;
    f.trends->GRAFIK_Count = 480;
    // A sample deep in the trend data, read back through the embedded record into r.form->trend.
    f.trends->GRAFIK_Data(480, 3) = -2.5f;

    const QStringList lines = f.lines();
    FormFixture back; // different tables: every carried field must come from the file
    back.designer->Out_Num_Table(26, 0) = 13;
    back.designer->Setka_Step(0) = 5;
    const ReportFormRead r = back.read(formBytes(lines));
    ASSERT_TRUE(r.form) << r.message.toStdString();
    TextFileWriter again;
    writeReportForm(r.form->tables, r.form->stampCaption, *f.trends, *f.blocks, again);
    EXPECT_EQ(again.lines(), lines);
    EXPECT_EQ(r.form->tables.Out_Num_Table(26, 0), 13);
    EXPECT_EQ(r.form->tables.Setka_Step(0), 5);
    EXPECT_EQ(r.form->tables.Rep_Parametr_Value(4), ReportValue(QStringLiteral("4.5  ")));
    EXPECT_EQ(r.form->tables.Tab_Data(25, 17), ReportValue(QString())); // read back as text
    EXPECT_EQ(r.form->stampCaption, "03.03.24 14:05");
    EXPECT_EQ(r.form->trend.group, 3);
    EXPECT_EQ(r.form->trend.data[480][3], -2.5f);
}

TEST(ReportFormFile, ValuesAreWrittenByTheirContent)
{
    FormFixture f;
    const struct {
        ReportValue value;
        const char* line;
    } cases[] = {
        {ReportValue(), ""},
        {ReportValue(12.5), " 12.5 "},
        {ReportValue(-3.0), "-3 "},
        {ReportValue(-0.0), " 0 "},
        {ReportValue(16777215.0), " 16777215 "},
        {ReportValue(0.1), " 0.1 "},
        {ReportValue(1.5e20), " 1.5E+20 "},
        {ReportValue(QStringLiteral(" 7 ")), " 7 "},
        {ReportValue(QStringLiteral("a\r\nb")), "a  b"}, // one line stays one line
    };
    for (const auto& c : cases) {
        f.designer->Tab_Data(0, 1) = c.value;
        EXPECT_EQ(f.lines()[4605], c.line);
    }
}

TEST(ReportFormFile, PlaceholdersFillUnsetAndEmptyValuesOfEverySlot)
{
    FormFixture f;
    DesignerTables& d = *f.designer;
    d.Rep_Parametr_Used(1) = 1;
    d.Rep_Parametr_Digits(1) = 2;
    d.Rep_Parametr_Digits(2) = 4;
    d.Rep_Parametr_Value(2) = QString();
    d.Rep_Parametr_Value(3) = 25.0;
    d.Rep_Parametr_Value(4) = QStringLiteral(" ");
    fillParameterPlaceholders(d);
    EXPECT_EQ(d.Rep_Parametr_Value(0), ReportValue(QStringLiteral("8")));
    EXPECT_EQ(d.Rep_Parametr_Value(1), ReportValue(QStringLiteral("888")));
    EXPECT_EQ(d.Rep_Parametr_Value(2), ReportValue(QStringLiteral("88888")));
    EXPECT_EQ(d.Rep_Parametr_Value(3), ReportValue(25.0));
    EXPECT_EQ(d.Rep_Parametr_Value(4), ReportValue(QStringLiteral(" ")));
}

TEST(ReportFormFile, SaveRefusesAnEndMarkInsideATextAndWritesNothing)
{
    FormFixture f;
    f.designer->Rep_Text_Caption(9) = QStringLiteral("A\r\n-/-\r\nB");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.ref"));
    const FileOutcome r = saveReportForm(path, *f.designer, f.stamp, *f.trends, *f.blocks);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("-/-")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(f.designer->Rep_Parametr_Value(0), ReportValue()); // no placeholder either
    EXPECT_EQ(textWithEndMark(*f.designer), 9);
    f.designer->Rep_Text_Caption(9) = QStringLiteral("-/-\r\n-/- \r\nB");
    EXPECT_EQ(textWithEndMark(*f.designer), -1);
}

TEST(ReportFormFile, SaveFailureKeepsTheOldFile)
{
    FormFixture f;
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain.ref")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("old\r\n");
    plain.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ref")));
    for (const QString& target : {dir.filePath(QStringLiteral("folder.ref")), plain.fileName() + "/x.ref"}) {
        const FileOutcome r = saveReportForm(target, *f.designer, f.stamp, *f.trends, *f.blocks);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QStringLiteral("Файл заблоковано!!!"));
    }
    EXPECT_EQ(*readFileBytes(plain.fileName()), "old\r\n");
}

TEST(ReportFormFile, ABadLineRefusesTheWholeFileAndNamesIt)
{
    FormFixture f;
    f.designer->Rep_Text_Caption(0) = QStringLiteral("two\r\nlines");
    const QStringList good = f.lines(); // texts start at 564; slot 0 takes 13 lines
    const auto with = [&good](int line, const QString& text) {
        QStringList l = good;
        l[line - 1] = text;
        return l;
    };
    const struct {
        const char* what;
        QStringList lines;
        int line;
    } cases[] = {
        {"cut at 3000", good.mid(0, 3000), 3001},
        {"empty file", {}, 2},
        {"x on a Byte line", with(7, "x"), 7},
        {"256 on a Byte line", with(7, " 256 "), 7},
        {"Integer out of range", with(2, " 40000 "), 2},
        {"a text's Byte used flag", with(577, " -1 "), 577},
        {"a Long", with(567, " 1.5E+10 "), 567},
        {"trend group 8", with(2512, " 8 "), 2512},
        {"a trend sample", with(4000, "abc"), 4000},
        {"a table value missing", good.mid(0, 5071), 5072},
        {"a text without its end mark", good.mid(0, 567) << "text" << "more", 570},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReportFormRead r = f.read(formBytes(c.lines));
        EXPECT_FALSE(r.form);
        EXPECT_EQ(r.message, QStringLiteral("Помилка файлу форми звіту!!! Рядок %1").arg(c.line));
    }
    // The unchanged lines must still read, so each failure above comes only from its own change.
    EXPECT_TRUE(f.read(formBytes(good)).form);

    QTemporaryDir dir;
    // A file that cannot be opened gives its own message in place of a line number.
    const ReportFormRead missing = loadReportForm(dir.filePath(QStringLiteral("none.ref")), *f.designer, *f.blocks);
    EXPECT_FALSE(missing.form);
    EXPECT_EQ(missing.message, QStringLiteral("Помилка файлу форми звіту!!! Файл не відкривається"));
}

TEST(ReportFormFile, PictureNamesKeepOnlyTheirBaseName)
{
    const struct {
        const char* stored;
        const char* base;
        const char* slot; // what the slot keeps after a read
        bool loads;
    } cases[] = {
        {"\\logo.gif", "logo.gif", "\\logo.gif", true},
        {"\\..\\..\\x.gif", "x.gif", "\\x.gif", true},
        {"../up/x.gif", "x.gif", "\\x.gif", true},
        {"C:\\pics\\a.b.gif", "a.b.gif", "\\a.b.gif", true},
        {"x.gif", "x.gif", "\\x.gif", true},
        {"\\..", "..", "\\..", false},
        {"\\.", ".", "\\.", false},
        {"\\", "", "\\", false},
        {"", "", "", false},
    };
    FormFixture f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(reportPictureBaseName(QString::fromUtf8(c.stored)), c.base);
        const QString path = reportPicturePath(QString::fromUtf8(c.stored));
        EXPECT_EQ(path.isEmpty(), !c.loads);
        if (c.loads) {
            EXPECT_EQ(path, QDir::current().filePath(QString::fromUtf8(c.base)));
        }

        f.designer->Rep_Image_Name(4) = QString::fromUtf8(c.stored);
        const ReportFormRead r = f.read(formBytes(f.lines()));
        ASSERT_TRUE(r.form);
        EXPECT_EQ(r.form->tables.Rep_Image_Name(4), QString::fromUtf8(c.slot));
    }
}
