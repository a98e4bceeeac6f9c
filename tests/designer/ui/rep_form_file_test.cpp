/*
 * Saves a designer page to a form file, clears it and opens it again through the designer's menus,
 * and checks that tables, widgets and trend chart come back as they were. SetUp sets a block text
 * base and a project name, then registers the designer with a trendChart link that records
 * GRAFIK_To_Rep on each call and makes one TrendChart drawing on the designer's graph widget. save
 * and openFile answer the next file dialog through a fresh script and trigger the save or open
 * menu item. formLines writes the current tables with writeReportForm, so file contents can be
 * compared line by line. Other tests cover bad files, pictures outside the form's folder or too
 * large, failed saves and cancelled dialogs.
 */
#include "designer/ui/rep_form.h"

#include "designer/report_form_file.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"
#include "model/project_tables.h"
#include "model/trend_tables.h"
#include "platform/draw_surface.h"
#include "platform/file_dialog.h"
#include "platform/menu_items.h"
#include "platform/reporter.h"
#include "platform/paint_recorder.h"
#include "platform/text_file.h"
#include "trends/trend_chart.h"
#include "tests/designer/ui/designer_rig.h"
#include "tests/support/picture_bytes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

// Base index into Block_Text for the graph block; placeEverything puts the graph and pen names at
// offsets from it.
constexpr int kFileTextBase = 400;

class RepFormFileTest : public ::testing::Test, protected tolmar::test::DesignerRig {
protected:
    void SetUp() override
    {
        // Taken before any test changes the current folder, and restored in TearDown after the
        // designer is unloaded.
        folder = QDir::currentPath();
        blocks->Block_Text_Base(BLOCK_GRA) = kFileTextBase;
        // The save dialog is expected to propose this name plus ".ref".
        project->Project_Name = QStringLiteral("Сушарка");
        registry.setMainWindow(&mainWindow);
        repForm = registry.add<Rep_form>([this] {
            DesignerLinks l = links();
            // Each call to the link records GRAFIK_To_Rep at that moment; the chart is made once,
            // drawing on the designer's graph widget, while trendWindow records anything drawn for
            // the trend window itself.
            l.trendChart = [this]() -> TrendChart& {
                toRepSeen.push_back(trends->GRAFIK_To_Rep);
                if (!chart)
                    chart = std::make_unique<TrendChart>(*trends, *blocks, trendWindow,
                                                         form().Grafik_Rep->paintTarget());
                return *chart;
            };
            return std::make_unique<Rep_form>(l, reporter);
        });
    }
    void TearDown() override
    {
        repForm.unload();
        QDir::setCurrent(folder);
    }

    Rep_form& form() { return repForm.get(); }
    // Makes the designer if needed and shows it, so visibility checks on its elements can pass.
    Rep_form& open()
    {
        Rep_form& f = form();
        f.show();
        return f;
    }
    // Each save must ask exactly one file dialog that proposes the project's file name and filters
    // .ref files.
    void save(const QString& path)
    {
        OpenFileScript& script = reporter.newFileScript();
        script.answer(path);
        form().menus().item("nmu_save_rep").trigger();
        ASSERT_EQ(script.proposedNames.size(), 1u);
        EXPECT_EQ(script.proposedNames[0], project->Project_Name + ".ref");
        EXPECT_EQ(script.requests[0].filter, "Form report file|*.ref");
    }
    void openFile(const QString& path)
    {
        OpenFileScript& script = reporter.newFileScript();
        script.answer(path);
        form().menus().item("mnu_open").trigger();
        EXPECT_EQ(script.requests.at(0).filter, "Form report file|*.ref");
    }
    // The whole form as the file would carry it.
    QStringList formLines()
    {
        // Writes to memory with the same writer the save uses, taking the date stamp from the
        // Data_Time label.
        TextFileWriter out;
        writeReportForm(*designer, form().Data_Time->text(), *trends, *blocks, out);
        return out.lines();
    }
    static void writePicture(const QString& path, QSize size)
    {
        // Always saved as PNG whatever the name; the form file tests give such files .gif names
        // and expect them to load.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    // A page with one element of every kind.
    void placeEverything(Rep_form& f)
    {
        DesignerTables& d = *designer;
        d.Rep_Parametr_Used(1) = 1;
        d.Rep_Parametr_X(1) = 30;
        d.Rep_Parametr_Y(1) = 40;
        d.Rep_Parametr_Width(1) = 50;
        d.Rep_Parametr_Height(1) = 16;
        d.Rep_Parametr_Digits(1) = 2; // three characters, no value yet
        d.Rep_Parametr_FontName(1) = QStringLiteral("Times New Roman");
        d.Rep_Parametr_FontSize(1) = 10;
        d.Rep_Parametr_BorderStyle(1) = 1;
        f.placeParameter(1);
        d.Rep_Parametr_Used(5) = 2; // kept in the file, no element
        d.Rep_Parametr_X(5) = 77;
        d.Rep_Text_Used(1) = 1;
        d.Rep_Text_X(1) = 100;
        d.Rep_Text_Y(1) = 200;
        d.Rep_Text_Color(1) = 255;
        // The caption has CR LF breaks and an empty middle line; the label is expected to show it
        // with LF.
        d.Rep_Text_Caption(1) = QStringLiteral("Звіт\r\n\r\nзміна");
        d.Rep_Text_FontName(1) = QStringLiteral("Arial");
        d.Rep_Text_FontSize(1) = 12;
        d.Rep_Text_Bold(1) = 1;
        f.placeText(1);
        d.Rep_Line_Used(2) = 1;
        d.Rep_Line_X(2) = 10;
        d.Rep_Line_Y(2) = 500;
        d.Rep_Line_Width(2) = 300;
        d.Rep_Line_Height(2) = 3;
        d.Rep_Line_Color(2) = 0xFF0000;
        f.placeLine(2);
        d.Rep_Image_Used(1) = 1;
        d.Rep_Image_X(1) = 600;
        d.Rep_Image_Y(1) = 20;
        d.Rep_Image_Name(1) = QStringLiteral("\\x.gif");
        f.placePicture(1);
        // The graph and the time stamp are single elements with Placed flags rather than numbered
        // slots.
        d.Rep_Graf_Placed = 1;
        d.Rep_Graf_X = 12;
        d.Rep_Graf_Y = 300;
        d.Rep_Graf_Group = 3;
        d.Rep_Graf_Page = 7;
        d.Rep_Time_Placed = 1;
        d.Rep_Time_X = 40;
        d.Rep_Time_Y = 11;
        f.Data_Time->setText(QStringLiteral("03.03.24 14:05"));
        f.Data_Time->show();
        d.Rep_Tab_Used(2) = 1;
        d.Rep_Tab_X(2) = 20;
        d.Rep_Tab_Y(2) = 700;
        d.Rep_Tab_Rows(2) = 3;
        d.Rep_Tab_Cols(2) = 2;
        d.Rep_Tab_First_Row(2) = 1;
        d.Rep_Tab_First_Col(2) = 1;
        // Table 2 has 3 rows and 2 columns starting at row 1, column 1.
        f.placeTable(2);
        // Each Tab_Data cell holds its own "row:col" text, so the grid shows which cell each value
        // came from.
        for (int r = 0; r <= 25; ++r)
            for (int c = 0; c <= 17; ++c)
                d.Tab_Data(r, c) = QStringLiteral("%1:%2").arg(r).arg(c);

        TrendTables& t = *trends;
        t.GRAFIK_Group = 1;
        // Saved with GRAFIK_Page 200 and GRAFIK_Page_Tek 42; after the open the page reads back as
        // 42.
        t.GRAFIK_Page = 200;
        t.GRAFIK_Page_Tek = 42;
        t.GRAFIK_Count = 100;
        t.GRAFIK_Zero_Y = 420; // as the chart fixes it
        t.GRAFIK_Time_Str = QStringLiteral("05/03/24 10:00:00  10:01:00  ");
        for (int c = 0; c < 32; ++c)
            t.GRAFIK_Param(c) = static_cast<int16_t>(31 - c);
        for (int n = 0; n < 100; ++n)
            t.GRAFIK_Data(n, 2) = static_cast<float>(n) / 4;
        t.GRAFIK_Color(1) = 0xFF00FF;
        blocks->Block_Text(kFileTextBase + 33) = QStringLiteral("Тиск");
        // Pen names go to base + 28 - p for p 0 to 3, that is indexes 428, 427, 426 and 425.
        for (int p = 0; p < 4; ++p)
            blocks->Block_Text(kFileTextBase + 31 - 4 - p + 1) = QStringLiteral("Перо %1").arg(p);
    }

    PaintRecorder trendWindow;
    std::unique_ptr<TrendChart> chart;
    // GRAFIK_To_Rep as seen at each trendChart call; empty means the chart was never asked for.
    std::vector<int> toRepSeen;
    RecordingReporter& messages = reporter.cleared();
    // Made with the fixture and removed with it.
    QTemporaryDir dir;
    QString folder;
};

TEST_F(RepFormFileTest, APageSavedClearedAndOpenedComesBackWhole)
{
    writePicture(dir.filePath("x.gif"), {20, 10});
    // The current folder holds x.gif, the picture slot 1 names.
    QDir::setCurrent(dir.path());
    Rep_form& f = open();
    placeEverything(f);
    // Unlocked first so the check below shows that a save locks the page.
    f.setLocked(false);
    const QString path = dir.filePath("form.ref");
    save(path);
    EXPECT_TRUE(f.locked());
    EXPECT_TRUE(messages.messages.empty());
    // The placeholder goes into the slot as well as the file.
    EXPECT_EQ(designer->Rep_Parametr_Value(1), ReportValue(QStringLiteral("888")));
    const QStringList saved = formLines();
    // The file is the same lines encoded with encode1251, each followed by CR LF, the last one
    // included.
    EXPECT_EQ(*readFileBytes(path), encode1251(saved.join("\r\n") + "\r\n"));

    f.menus().item("mnu_rep_NEW").trigger();
    f.setLocked(false);
    // State changed after clearing that the open must overwrite: online flag, group, a data point,
    // a block text and a table cell.
    trends->GRAFIK_Online = 1;
    trends->GRAFIK_Group = 0;
    trends->GRAFIK_Data(5, 2) = 99.0f;
    blocks->Block_Text(kFileTextBase + 33) = QStringLiteral("інший");
    designer->Tab_Data(4, 4) = 1.0;
    openFile(path);
    ASSERT_TRUE(messages.messages.empty()) << messages.messages[0].text.toStdString();

    // Slots, Tab_Data, the stamp and the trend page write the same file again; page 200
    // comes back as the controller's page number.
    EXPECT_EQ(trends->GRAFIK_Page, 42);
    const QStringList now = formLines();
    // Count first, then each line, so a mismatch names the first differing line.
    ASSERT_EQ(now.size(), saved.size());
    for (int i = 0; i < now.size(); ++i)
        ASSERT_EQ(now[i], saved[i]) << "line " << i + 1;
    EXPECT_EQ(trends->GRAFIK_Online, 0);
    EXPECT_EQ(blocks->Block_Text(kFileTextBase + 33), "Тиск");
    EXPECT_TRUE(f.locked());

    // The parameter shows 888, the placeholder the save stored in its slot.
    EXPECT_EQ(f.Rep_parametr(1).text(), "888");
    EXPECT_EQ(f.Rep_parametr(1).geometry(), QRect(30, 40, 50, 16));
    EXPECT_TRUE(f.Rep_parametr(1).isVisible());
    // Slot 5 with Used 2 comes back in the table but gets no widget.
    EXPECT_FALSE(f.Rep_parametr.exists(5));
    EXPECT_EQ(designer->Rep_Parametr_Used(5), 2);
    EXPECT_EQ(designer->Rep_Parametr_X(5), 77);
    EXPECT_EQ(f.Label1(1).text(), "Звіт\n\nзміна");
    EXPECT_EQ(f.Label1(1).pos(), QPoint(100, 200));
    EXPECT_EQ(f.Line_1(2).geometry(), QRect(10, 500, 300, 3));
    EXPECT_TRUE(f.Image_Rep(1).isVisible());
    EXPECT_EQ(f.Image_Rep(1).pos(), QPoint(600, 20));
    EXPECT_EQ(f.Image_Rep(1).picture().size(), QSize(20, 10));
    EXPECT_TRUE(f.Data_Time->isVisible());
    EXPECT_EQ(f.Data_Time->pos(), QPoint(40, 11));
    EXPECT_EQ(f.Data_Time->text(), "03.03.24 14:05");
    EXPECT_TRUE(f.MSFlexGrid1.exists(2));
    EXPECT_TRUE(f.MSFlexGrid1(2).isVisible());
    EXPECT_EQ(f.MSFlexGrid1(2).pos(), QPoint(20, 700));
    // Laid out and filled from the table values read back.
    EXPECT_EQ(f.MSFlexGrid1(2).rows(), 4);
    EXPECT_EQ(f.MSFlexGrid1(2).cols(), 3);
    EXPECT_EQ(f.MSFlexGrid1(2).text(1, 0), "0:0 - 0:1");
    EXPECT_EQ(f.MSFlexGrid1(2).text(1, 1), "0:2");
    // Each kind has its template and one placed element.
    for (ReportKind k : {ReportKind::Parameter, ReportKind::Text, ReportKind::Line, ReportKind::Table,
                          ReportKind::Picture})
        EXPECT_EQ(f.members(k).indexes().size(), 2u);

    // The graph is redrawn on the report target, time labels included.
    EXPECT_EQ(f.Grafik_Rep->pos(), QPoint(12, 300));
    EXPECT_TRUE(f.Grafik_Rep->isVisible());
    // The chart was asked for once, with GRAFIK_To_Rep 1 at that moment, and the flag is 0 again
    // afterwards.
    EXPECT_EQ(toRepSeen, std::vector<int>{1});
    EXPECT_EQ(trends->GRAFIK_To_Rep, 0);
    // Nothing is drawn on the trend window; the texts printed on the graph widget include the
    // graph name and parts of the time label.
    EXPECT_TRUE(trendWindow.ops().empty());
    std::vector<QString> texts;
    for (const auto& p : f.Grafik_Rep->printed())
        texts.push_back(p.text);
    for (const char* expected : {"Тиск", "10:00:00", "05/03/24"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8(expected)), texts.end()) << expected;
}

TEST_F(RepFormFileTest, ATableThatCannotBeLaidOutIsReportedAndTheOpenGoesOn)
{
    QDir::setCurrent(dir.path());
    Rep_form& f = open();
    placeEverything(f);
    designer->Rep_Tab_First_Col(2) = 16; // 16 + 2 columns run past the report names
    const QString path = dir.filePath("bad-table.ref");
    save(path);
    f.menus().item("mnu_rep_NEW").trigger();
    f.setLocked(false);
    openFile(path);
    // Once from the layout and once from the fill, which stops at the same column.
    ASSERT_EQ(messages.messages.size(), 2u);
    for (const auto& m : messages.messages)
        EXPECT_EQ(m.text, QString::fromUtf8("Помилка параметрів таблиці!!!"));
    // The open still finishes: the page is locked, the stamp shown and the table slot kept.
    EXPECT_TRUE(f.locked());
    EXPECT_TRUE(f.Data_Time->isVisible());
    EXPECT_EQ(designer->Rep_Tab_Used(2), 1);
}

TEST_F(RepFormFileTest, ABadFileChangesNeitherThePageNorTheTrendPage)
{
    Rep_form& f = open();
    placeEverything(f);
    const QString path = dir.filePath("good.ref");
    save(path);
    QStringList lines = formLines();
    f.setLocked(false);
    // The page is changed after the save, so a failed open can be seen to leave the current page
    // rather than the saved one.
    designer->Rep_Text_Caption(1) = QStringLiteral("на сторінці");
    f.placeText(1);
    trends->GRAFIK_Group = 6;
    const QStringList before = formLines();

    const QString cut = dir.filePath("cut.ref");
    const QString byte = dir.filePath("byte.ref");
    {
        QFile out(cut);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(encode1251(lines.mid(0, 3000).join("\r\n") + "\r\n"));
    }
    lines[6] = "x"; // slot 0's border style, a Byte
    {
        QFile out(byte);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(encode1251(lines.join("\r\n") + "\r\n"));
    }
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {cut, "Помилка файлу форми звіту!!! Рядок 3001"},
        {byte, "Помилка файлу форми звіту!!! Рядок 7"},
        {dir.path(), "Помилка файлу форми звіту!!! Файл не відкривається"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        messages.messages.clear();
        openFile(c.file);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, c.message);
        EXPECT_EQ(messages.messages[0].icon, MsgIcon::Critical);
        // After each failure tables and trend state (group 6) are as before, the edited caption
        // still shows, the page is unlocked and the chart was never asked for.
        EXPECT_EQ(formLines(), before);
        EXPECT_TRUE(f.Label1.exists(1));
        EXPECT_EQ(f.Label1(1).text(), "на сторінці");
        EXPECT_TRUE(f.Rep_parametr(1).isVisible());
        EXPECT_FALSE(f.locked());
        EXPECT_TRUE(toRepSeen.empty());
    }
}

TEST_F(RepFormFileTest, PicturesLoadOnlyFromTheFormsFolder)
{
    // x.gif here and another two folders up; the form names the one up there.
    ASSERT_TRUE(QDir(dir.path()).mkpath("a/b"));
    writePicture(dir.filePath("x.gif"), {40, 40});
    writePicture(dir.filePath("a/b/x.gif"), {20, 10});
    Rep_form& f = open();
    DesignerTables& d = *designer;
    for (int i : {1, 2, 3}) {
        d.Rep_Image_Used(i) = 1;
        d.Rep_Image_X(i) = static_cast<int16_t>(100 * i);
        d.Rep_Image_Y(i) = 50;
    }
    // Name 1 climbs two folders up, name 2 names no file and name 3 is only "..".
    d.Rep_Image_Name(1) = QStringLiteral("\\..\\..\\x.gif");
    d.Rep_Image_Name(2) = QStringLiteral("\\missing.gif");
    d.Rep_Image_Name(3) = QStringLiteral("\\..");
    d.Rep_Time_Placed = 1;
    f.Data_Time->setText("after the pictures");
    const QString path = dir.filePath("a/b/form.ref");
    save(path);

    f.menus().item("mnu_rep_NEW").trigger();
    QDir::setCurrent(dir.path());
    openFile(path); // the dialog makes a/b the current folder
    EXPECT_TRUE(messages.messages.empty());
    // Picture 1 loads a/b/x.gif, the 20 x 10 one beside the form, and its name is cut to the base
    // name.
    EXPECT_TRUE(f.Image_Rep(1).isVisible());
    EXPECT_EQ(f.Image_Rep(1).picture().size(), QSize(20, 10));
    EXPECT_EQ(d.Rep_Image_Name(1), "\\x.gif");
    // Pictures that cannot be loaded keep their slot and widget, hidden and not moved to their
    // saved place.
    for (int i : {2, 3}) {
        ASSERT_TRUE(f.Image_Rep.exists(i)) << i;
        EXPECT_TRUE(f.Image_Rep(i).isHidden()) << i;
        EXPECT_NE(f.Image_Rep(i).pos(), QPoint(100 * i, 50)) << i;
        EXPECT_EQ(d.Rep_Image_Used(i), 1) << i;
    }
    // Loading goes on after the failed pictures: the stamp is still shown with its text.
    EXPECT_TRUE(f.Data_Time->isVisible());
    EXPECT_EQ(f.Data_Time->text(), "after the pictures");

    // Saved back with the base name only.
    save(path);
    const QStringList lines = decode1251(*readFileBytes(path)).split("\r\n");
    EXPECT_TRUE(lines.contains("\\x.gif"));
    EXPECT_FALSE(lines.contains("\\..\\..\\x.gif"));
}

TEST_F(RepFormFileTest, PicturesKeepWhatThePageShowsAndTooLargeOnesAreNotLoaded)
{
    Rep_form& f = open();
    const QSize page = f.PAGE->size();
    // The page is narrower than 3000, so wide.gif is expected cut to the page width.
    ASSERT_LT(page.width(), 3000);
    writePicture(dir.filePath("wide.gif"), {3000, 20});
    writePicture(dir.filePath("huge.gif"), {4097, 2});
    writePicture(dir.filePath("small.gif"), {30, 15});
    // Its directory says 256 x 256.
    QFile icon(dir.filePath("lying.ico"));
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    // A 5700 x 5700 PNG inside an icon whose directory says 256, so only its content shows it is
    // too large.
    icon.write(test::iconAround(test::blackPng(5700, 5700), 256));
    icon.close();
    DesignerTables& d = *designer;
    const char* names[] = {"\\wide.gif", "\\huge.gif", "\\small.gif", "\\lying.ico"};
    for (int i : {1, 2, 3, 4}) {
        d.Rep_Image_Used(i) = 1;
        d.Rep_Image_X(i) = static_cast<int16_t>(10 * i);
        d.Rep_Image_Y(i) = 70;
        d.Rep_Image_Name(i) = QString::fromLatin1(names[i - 1]);
    }
    const QString path = dir.filePath("pictures.ref");
    save(path);
    f.menus().item("mnu_rep_NEW").trigger();
    openFile(path);

    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(f.Image_Rep(1).isVisible());
    // The wide picture keeps the page's width and its full height of 20.
    EXPECT_EQ(f.Image_Rep(1).picture().size(), QSize(page.width(), 20));
    // Over the read limit, by its header or by what it holds: as a picture that cannot be
    // loaded, hidden with its slot in use.
    for (int i : {2, 4}) {
        ASSERT_TRUE(f.Image_Rep.exists(i)) << i;
        EXPECT_TRUE(f.Image_Rep(i).isHidden()) << i;
        EXPECT_EQ(d.Rep_Image_Used(i), 1) << i;
    }
    // A picture that was not loaded keeps its name in the slot.
    EXPECT_EQ(d.Rep_Image_Name(2), "\\huge.gif");
    EXPECT_TRUE(f.Image_Rep(3).isVisible());
    EXPECT_EQ(f.Image_Rep(3).picture().size(), QSize(30, 15));
    EXPECT_EQ(f.Image_Rep(3).pos(), QPoint(30, 70));
}

TEST_F(RepFormFileTest, AFailedOrRefusedSaveSaysSoAndLeavesFileAndLockAlone)
{
    Rep_form& f = open();
    f.setLocked(false);
    QFile plain(dir.filePath("plain.ref"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("old\r\n");
    plain.close();
    // A folder named folder.ref, so saving to that name cannot open a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ref"));

    save(dir.filePath("folder.ref"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Файл заблоковано!!!");
    EXPECT_EQ(messages.messages[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(f.locked());

    // A caption the file cannot hold: the save refuses before writing, the message quotes -/-, and
    // plain.ref keeps its old bytes.
    designer->Rep_Text_Caption(3) = QStringLiteral("a\r\n-/-");
    save(plain.fileName());
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_TRUE(messages.messages[1].text.contains("-/-"));
    EXPECT_EQ(*readFileBytes(plain.fileName()), "old\r\n");
    EXPECT_FALSE(f.locked());

    // A read-only folder, where the permissions bind this process.
    designer->Rep_Text_Caption(3).clear();
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnly));
    QFile probe(dir.filePath("probe"));
    // Runs only where the probe write fails, so the test still passes where this process can write
    // despite the permissions.
    if (!probe.open(QIODevice::WriteOnly)) {
        save(plain.fileName());
        EXPECT_EQ(messages.messages.back().text, "Файл заблоковано!!!");
        EXPECT_EQ(*readFileBytes(plain.fileName()), "old\r\n");
        EXPECT_FALSE(f.locked());
    }
    // Write permission back so the temporary folder can be removed.
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
}

TEST_F(RepFormFileTest, CancelledDialogsChangeNothing)
{
    Rep_form& f = open();
    designer->Rep_Text_Used(1) = 1;
    designer->Rep_Text_Caption(1) = "stays";
    f.placeText(1);
    f.setLocked(false);
    {
        OpenFileScript& script = reporter.newFileScript();
        script.cancel();
        f.menus().item("nmu_save_rep").trigger();
        EXPECT_EQ(script.requests.size(), 1u);
    }
    EXPECT_FALSE(f.locked());
    EXPECT_EQ(designer->Rep_Parametr_Value(0), ReportValue()); // no placeholder
    // Nothing was written into the folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    {
        OpenFileScript& script = reporter.newFileScript();
        script.cancel();
        f.menus().item("mnu_open").trigger();
        EXPECT_EQ(script.requests.size(), 1u);
    }
    EXPECT_FALSE(f.locked());
    EXPECT_TRUE(f.Label1(1).isVisible());
    EXPECT_TRUE(messages.messages.empty());
    // Neither the cancelled save nor the cancelled open reached the chart.
    EXPECT_TRUE(toRepSeen.empty());
}

} // namespace
} // namespace tolmar
