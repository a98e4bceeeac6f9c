// The printed page against the page on screen: a form is saved, opened again, edited and
// printed to a PDF, and what the PDF shows is compared with what the page shows.
#include "designer/ui/rep_form.h"

#include "designer/ui/element_dialogs.h"
#include "designer/ui/parameter_dialogs.h"
#include "designer/ui/tablycia.h"
#include "model/designer_tables.h"
#include "platform/draw_surface.h"
#include "platform/file_dialog.h"
#include "platform/grid.h"
#include "platform/interface_setup.h"
#include "platform/menu_items.h"
#include "platform/reporter.h"
#include "platform/printer.h"
#include "tests/designer/ui/designer_rig.h"
#include "tests/platform/temp_folder.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace tolmar {
namespace {

constexpr int kCell = 6; // pixels of one cell of the ink maps

using Cells = std::set<std::pair<int, int>>;

// Returns the program's full path found on PATH, or an empty string when it is not installed;
// SetUp skips the tests on an empty result.
QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Runs the program, waits up to 60 seconds and returns its standard output; a program that fails
// to start gives empty output.
QByteArray run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// The first page of the PDF at 96 dpi: one pixel of the page is one pixel of the image.
QImage renderPage(const QString& pdf)
{
    const QString stem = QFileInfo(pdf).absolutePath() + "/render";
    // -singlefile makes pdftoppm write exactly stem + ".png" beside the PDF, with no page number
    // in the name.
    run(tool("pdftoppm"), {"-r", "96", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, stem});
    // A failed run leaves no file and gives a null image, which expectPrintoutShowsThePage asserts
    // against.
    return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

// The words of the PDF's text.
QStringList pdfWords(const QString& pdf)
{
    // "-" sends the text to standard output, which run() returns.
    const QString text = QString::fromUtf8(run(tool("pdftotext"), {pdf, "-"}));
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// Cells of the area holding a dark pixel, outside the left-out rectangles.
Cells inkCells(const QImage& image, const QRect& area, const std::vector<QRect>& leftOut)
{
    Cells cells;
    // The loops stop at the image's edge, so an area larger than the rendered page reads only real
    // pixels.
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
            // A pixel is dark when its gray is below 128. The test's blue (0, 0, 128) has qGray 20
            // and counts as ink; white never does.
            if (qGray(image.pixel(x, y)) >= 128)
                continue;
            const QPoint p(x, y);
            if (std::none_of(leftOut.begin(), leftOut.end(), [&](const QRect& r) { return r.contains(p); }))
                cells.emplace(x / kCell, y / kCell);
        }
    return cells;
}

// The cells of `a` with no cell of `b` at most one cell away, as page points.
std::vector<QPoint> unmatched(const Cells& a, const Cells& b)
{
    std::vector<QPoint> out;
    for (const auto& [cx, cy] : a) {
        bool near = false;
        // Checks the 3 × 3 block of cells around the cell, so a mark drawn a few pixels off on
        // paper still matches.
        for (int dy = -1; dy <= 1 && !near; ++dy)
            for (int dx = -1; dx <= 1 && !near; ++dx)
                near = b.count({cx + dx, cy + dy}) > 0;
        if (!near)
            out.emplace_back(cx * kCell, cy * kCell);
    }
    return out;
}

std::string points(const std::vector<QPoint>& ps)
{
    std::string s;
    // Lists at most 12 points, which keeps the failure message short when a printout is far off.
    for (std::size_t i = 0; i < ps.size() && i < 12; ++i)
        s += "(" + std::to_string(ps[i].x()) + ", " + std::to_string(ps[i].y()) + ") ";
    return s;
}

class RepFormPrintoutTest : public TempFolderTest, protected test::DesignerRig {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        DesignerRig::reporter.setDocumentFolder(dir.path());
        // Skipping here also skips the test body. The PDF checks need a machine with no default
        // printer and with both poppler tools.
        if (Printer::hasDefaultPrinter())
            GTEST_SKIP() << "a default printer is installed: the page would go to paper";
        if (tool("pdftoppm").isEmpty() || tool("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
        // The fonts are installed before the form is built and shown.
        installInterfaceFonts();
        registry.setMainWindow(&mainWindow);
        // Unlike the print fixture, this one keeps the links' own clock.
        repForm = registry.add<Rep_form>([this] { return std::make_unique<Rep_form>(links(), DesignerRig::reporter); });
        form().show();
    }
    void TearDown() override
    {
        // Dialogs the tests opened are unloaded before the form.
        dialogs().repPar.unload();        
        dialogs().tablycia.unload();        
        repForm.unload();
        // Widgets scheduled with deleteLater are destroyed here, before the temporary folder is
        // removed and the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TempFolderTest::TearDown();
    }

    Rep_form& form() { return repForm.get(); }
    void menu(const char* item) { form().menus().item(item).trigger(); }
    void save(const QString& path)
    {
        // The file dialog's answer is scripted before the menu item runs, because the dialog is
        // asked while the item runs.
        OpenFileScript& script = DesignerRig::reporter.newFileScript();
        script.answer(path);
        menu("nmu_save_rep");
    }
    // The designer closed and opened again, then the form read from the file.
    void reopen(const QString& path)
    {
        // After the unload, form() gives a fresh form from the registry's factory, which then
        // reads the file.
        repForm.unload();
        form().show();
        OpenFileScript& script = DesignerRig::reporter.newFileScript();
        script.answer(path);
        menu("mnu_open");
    }
    QString print()
    {
        RecordingReporter& opener = DesignerRig::reporter.cleared();
        menu("mnuPrint_REP");
        EXPECT_EQ(opener.opened.size(), 1u);
        // Returns the first opened path, or an empty string after a failed expectation.
        return opener.opened.empty() ? QString() : opener.opened[0];
    }
    template <class D>
    D& dialog(const WindowOpener<D>& opener)
    {
        // The dialog must already be open; the failure message names its opener.
        D* d = opener.find();
        EXPECT_NE(d, nullptr) << opener.name();
        return *d;
    }
    // The double click lands two pixels inside the element's corner, so it hits the element
    // itself.
    void doubleClick(QWidget& element) { QTest::mouseDClick(&element, Qt::LeftButton, {}, QPoint(2, 2)); }

    // Every dark mark of the printout is on the page and every dark mark of the page is
    // printed, outside `leftOut` (page pixels).
    void expectPrintoutShowsThePage(const QString& pdf, const std::vector<QRect>& leftOut = {})
    {
        const QImage printed = renderPage(pdf);
        ASSERT_FALSE(printed.isNull());
        // The page as drawn on screen. At 96 dpi its pixels line up with the rendered PDF's, so
        // both are read over the same rectangle.
        const QImage shown = form().PAGE->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area = form().PAGE->rect();
        const Cells onPaper = inkCells(printed, area, leftOut);
        const Cells onPage = inkCells(shown, area, leftOut);
        // A page with no ink would let both directions match trivially.
        ASSERT_FALSE(onPage.empty());
        // The comparison runs both ways: ink only on paper and ink the paper lacks are reported
        // separately.
        const std::vector<QPoint> extra = unmatched(onPaper, onPage);
        const std::vector<QPoint> missing = unmatched(onPage, onPaper);
        EXPECT_TRUE(extra.empty()) << "printed, not on the page: " << points(extra);
        EXPECT_TRUE(missing.empty()) << "on the page, not printed: " << points(missing);
    }

    // The words the page shows: its visible labels and table cells.
    QStringList pageWords()
    {
        QStringList words;
        auto add = [&](const QString& s) { words += s.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); };
        // Only visible widgets count, so a hidden element contributes no words.
        for (QLabel* l : form().PAGE->findChildren<QLabel*>())
            if (l->isVisible())
                add(l->text());
        for (Grid* g : form().PAGE->findChildren<Grid*>())
            if (g->isVisible())
                for (int r = 0; r < g->rows(); ++r)
                    for (int c = 0; c < g->cols(); ++c)
                        add(g->text(r, c));
        return words;
    }
    // Every printed word is shown on the page (a table cell's word may be cut short).
    void expectPrintedWordsShown(const QString& pdf)
    {
        const QStringList shown = pageWords();
        for (const QString& w : pdfWords(pdf))
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& s) { return s.startsWith(w); }))
                << "printed, not on the page: " << w.toStdString();
    }

    RecordingReporter& messages = DesignerRig::reporter.cleared();
};

TEST_F(RepFormPrintoutTest, ElementsOverTheGraphArePrintedOverItAndAMissingPictureIsNot)
{
    DesignerTables& d = *designer;
    Rep_form& f = form();
    // Dark blue, so the picture counts as ink; it is written as PNG data under the name the form
    // loads.
    QImage blue(40, 20, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 128));
    ASSERT_TRUE(blue.save("blue.gif", "PNG"));

    // The text, parameter, line and picture all lie below and to the right of the graph's corner
    // at (10, 300).
    d.Rep_Graf_Placed = 1;
    d.Rep_Graf_X = 10;
    d.Rep_Graf_Y = 300;
    d.Rep_Text_Used(1) = 1;
    d.Rep_Text_X(1) = 320;
    d.Rep_Text_Y(1) = 400;
    d.Rep_Text_Caption(1) = QStringLiteral("Зміна 2");
    d.Rep_Text_FontName(1) = QStringLiteral("Arial");
    d.Rep_Text_FontSize(1) = 14;
    f.placeText(1);
    d.Rep_Parametr_Used(1) = 1;
    d.Rep_Parametr_X(1) = 320;
    d.Rep_Parametr_Y(1) = 450;
    d.Rep_Parametr_Width(1) = 60;
    d.Rep_Parametr_Height(1) = 22;
    d.Rep_Parametr_FontName(1) = QStringLiteral("Times New Roman");
    d.Rep_Parametr_FontSize(1) = 12;
    // The white background adds no dark pixels of its own.
    d.Rep_Parametr_BackColor(1) = 0xFFFFFF;
    d.Rep_Parametr_Value(1) = QStringLiteral("12.5");
    f.placeParameter(1);
    d.Rep_Line_Used(1) = 1;
    d.Rep_Line_X(1) = 300;
    d.Rep_Line_Y(1) = 520;
    d.Rep_Line_Width(1) = 200;
    d.Rep_Line_Height(1) = 3;
    f.placeLine(1);
    d.Rep_Image_Used(1) = 1;
    d.Rep_Image_X(1) = 450;
    d.Rep_Image_Y(1) = 400;
    d.Rep_Image_Name(1) = QStringLiteral("\\blue.gif");
    d.Rep_Image_Used(2) = 1; // its file is missing
    d.Rep_Image_Name(2) = QStringLiteral("\\gone.gif");
    // Saving and reopening builds the page from the file, so the print shows what a loaded form
    // shows.
    save("form.ref");

    reopen("form.ref");
    ASSERT_TRUE(form().Grafik_Rep->isVisible());
    // The missing picture still gets an element, kept hidden.
    ASSERT_TRUE(form().Image_Rep.exists(2));
    EXPECT_TRUE(form().Image_Rep(2).isHidden());
    const QString pdf = print();
    EXPECT_TRUE(messages.messages.empty());
    // No rectangles are left out: the whole page is compared.
    expectPrintoutShowsThePage(pdf);
    expectPrintedWordsShown(pdf);
}

TEST_F(RepFormPrintoutTest, ANewFormShowsNothingOfTheOpenedOne)
{
    DesignerTables& d = *designer;
    Rep_form& old = form();
    d.Rep_Parametr_Used(1) = 1;
    d.Rep_Parametr_X(1) = 30;
    d.Rep_Parametr_Y(1) = 40;
    d.Rep_Parametr_Width(1) = 60;
    d.Rep_Parametr_Height(1) = 20;
    // The value carries a leading space, which the reopen keeps.
    d.Rep_Parametr_Value(1) = QStringLiteral(" 12.5");
    old.placeParameter(1);
    d.Rep_Tab_Used(1) = 1;
    d.Rep_Tab_X(1) = 20;
    d.Rep_Tab_Y(1) = 700;
    d.Rep_Tab_Rows(1) = 2;
    d.Rep_Tab_Cols(1) = 2;
    d.Rep_Tab_First_Row(1) = 1;
    d.Rep_Tab_First_Col(1) = 1;
    d.Rep_Tab_Auto(1) = 1;
    old.placeTable(1);
    // Every table cell from 0..25 by 0..17 holds a text beginning "old", so any leftover shows up
    // as such a word.
    for (int r = 0; r <= 25; ++r)
        for (int c = 0; c <= 17; ++c)
            d.Tab_Data(r, c) = QStringLiteral("old%1_%2").arg(r).arg(c);
    d.Rep_Graf_Placed = 1;
    d.Rep_Graf_X = 200;
    d.Rep_Graf_Y = 500;
    save("old.ref");
    reopen("old.ref");
    ASSERT_EQ(form().Rep_parametr(1).text(), " 12.5");
    // The reopened old form shows its parameter value and table data before the new form is made.
    ASSERT_EQ(form().MSFlexGrid1(1).text(1, 1), "old0_2");

    // A new form: a parameter, a table and the graph, placed as a user places them.
    Rep_form& f = form();
    menu("mnu_rep_NEW");
    f.VScroll1->setValue(20); // the page's top at -99
    // Double-clicking the slot-0 element opens the parameter dialog, and confirming it fills slot
    // 1, which is checked next.
    menu("mnuRepParametr");
    doubleClick(f.Rep_parametr(0));
    dialog(dialogs().repPar).Ok_Parametr->click();
    ASSERT_EQ(d.Rep_Parametr_Used(1), 1);
    menu("mnu_Tablycia");
    doubleClick(f.MSFlexGrid1(0));
    Tablycia& t = dialog(dialogs().tablycia);
    // The table dialog is given 2 rows, 2 columns, start row and column 1, and y 600.
    t.Num_Riad_Tab->setText("2");
    t.Num_Stovb_Tab->setText("2");
    t.Start_Riad_Tab->setText("1");
    t.Start_Stovb_Tab->setText("1");
    t.Coord_Y_Rep_Tab->setText("600");
    t.Ok_Parametr->click();
    ASSERT_EQ(d.Rep_Tab_Used(1), 1);
    menu("mnu_Grafik");
    // With the page's top at -99, the graph sits at page y 109 = 99 + 10, and the tables store the
    // same page position.
    EXPECT_EQ(f.Grafik_Rep->pos(), QPoint(10, 109));
    EXPECT_EQ(QPoint(d.Rep_Graf_X, d.Rep_Graf_Y), QPoint(10, 109));
    // The page is scrolled back before printing.
    f.VScroll1->setValue(0);

    const QString pdf = print();
    const QStringList words = pdfWords(pdf);
    // Neither the old parameter value nor any old table data reaches the PDF.
    EXPECT_FALSE(words.contains("12.5"));
    EXPECT_TRUE(words.filter("old").isEmpty()) << words.join(' ').toStdString();
    expectPrintedWordsShown(pdf);

    // Saved and opened again, it still carries nothing of the old form.
    save("new.ref");
    reopen("new.ref");
    Rep_form& again = form();
    // The graph keeps its place through the save and reopen.
    EXPECT_EQ(again.Grafik_Rep->pos(), QPoint(10, 109));
    EXPECT_NE(again.Rep_parametr(1).text(), " 12.5");
    for (int r = 0; r < again.MSFlexGrid1(1).rows(); ++r)
        for (int c = 0; c < again.MSFlexGrid1(1).cols(); ++c)
            EXPECT_FALSE(again.MSFlexGrid1(1).text(r, c).contains("old")) << r << ", " << c;
    EXPECT_TRUE(messages.messages.empty());
    const QString reprinted = print();
    // A second print of the reopened form still carries no old data.
    EXPECT_TRUE(pdfWords(reprinted).filter("old").isEmpty());
    expectPrintedWordsShown(reprinted);
}

} // namespace
} // namespace tolmar
