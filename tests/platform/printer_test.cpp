/*
 * Checks Printer with PrinterChoice::Pdf from drawing to file. A job draws in twips; endDoc writes
 * one PDF named after the caption and time and passes it to the reporter to open; failures show in
 * failed and errorText. The first page is rendered with pdftoppm and compared pixel by pixel with
 * the same drawing made by PainterTarget on an in-memory image at the same resolution, and pdfinfo
 * reads back the page count and size. Tests needing those tools are skipped when the tools are not
 * on PATH.
 */
#include "platform/reporter.h"
#include "platform/painter_target.h"
#include "platform/printer.h"
#include "temp_folder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// At 150 dpi a twip is 150/1440 of a pixel, so the 450 x 450 crop covers three inches, or 4320
// twips, each way.
constexpr int Dpi = 150;   // the resolution pages are compared at

// A drawing in twips: a red box, a thick blue line and a big letter.
void drawPage(PaintTarget& t, int lineWidth)
{
    t.setFont(PaintFont{QString(), 28});
    t.setTextColour(0);
    t.text(720, 720, "Ж");
    // Colours are in 0xBBGGRR order: 0x0000FF draws the red box and 0xFF0000 the blue line, as the
    // pixel checks expect. The box spans pixels 150 to 300 across and 150 to 225 down.
    t.box(1440, 1440, 2880, 2160, 0x0000FF, true);
    t.setLineWidth(lineWidth);
    // At 150 dpi this line lies at pixel y 300, from x 75 to 225.
    t.line(720, 2880, 2160, 2880, 0xFF0000);
}

QString tool(const char* name)
{
    // Empty when the program is not on PATH, which the tests use to decide whether to skip.
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // Waits up to 60 seconds and then returns whatever the program printed, whether or not it
    // succeeded.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The top-left corner of the first page as pdftoppm renders it.
QImage renderCorner(const QString& pdf, const QString& outStem)
{
    // -x, -y, -W and -H crop the 450 x 450 top-left corner of page 1 at Dpi, and -singlefile names
    // the output outStem.png with no page number.
    run(tool("pdftoppm"), {"-r", QString::number(Dpi), "-f", "1", "-l", "1", "-x", "0", "-y", "0", "-W", "450",
                           "-H", "450", "-png", "-singlefile", pdf, outStem});
    // Converting to RGB32 makes pixel reads here match the in-memory image drawn below.
    return QImage(outStem + ".png").convertToFormat(QImage::Format_RGB32);
}

// Bounding box of the dark pixels inside an area.
QRect darkBox(const QImage& img, const QRect& area)
{
    // A null QRect joined with each dark pixel grows into their bounding box; it stays empty if no
    // pixel is darker than mid-grey.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    // The tolerance per channel absorbs anti-aliasing and colour differences between the two
    // renderers.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

class PrinterTest : public TempFolderTest {
protected:
    RecordingReporter& opener = reporter;
};

} // namespace

TEST_F(PrinterTest, PdfPageAgreesWithTheSameDrawingOnAnImage)
{
    if (tool("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // The slash in the caption shows up as an underscore in the file name checked below.
    Printer printer("Графіки / група 1", reporter, PrinterChoice::Pdf);
    ASSERT_TRUE(printer.printsToPdf());
    // Eight pixels at 600 dpi matches the image's 8 * 150 / 600 = 2 pixels at 150 dpi, so both
    // lines come out equally thick.
    drawPage(printer, 8);   // 8 pixels at 600 dpi
    ASSERT_TRUE(printer.endDoc()) << printer.errorText().toStdString();

    // One new file, named by the caption, opened in the viewer; no temporary file stays.
    ASSERT_EQ(files().size(), 1);
    EXPECT_TRUE(files()[0].startsWith("Графіки _ група 1 20")) << files()[0].toStdString();
    EXPECT_TRUE(files()[0].endsWith(".pdf"));
    EXPECT_EQ(opener.opened, (std::vector<QString>{printer.pdfPath()}));

    const QImage pdf = renderCorner(printer.pdfPath(), dir.filePath("page"));
    ASSERT_FALSE(pdf.isNull());

    QImage image(450, 450, QImage::Format_RGB32);
    // 150 / 0.0254 + 0.5 truncates to 5906 dots per metre, so the image reports 150 dpi to
    // anything that scales by it.
    image.setDotsPerMeterX(int(Dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(Dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterTarget target(image, 1440, 10);
        target.setPainter(&painter);
        drawPage(target, 8 * Dpi / 600);
    }

    for (const QImage* img : {&pdf, static_cast<const QImage*>(&image)}) {
        SCOPED_TRACE(img == &pdf ? "pdf" : "image");
        // Pixel 225,187 is inside the box; 145,187 is just left of it and 225,230 just below it.
        EXPECT_TRUE(near(img->pixelColor(225, 187), Qt::red));      // inside the box
        EXPECT_TRUE(near(img->pixelColor(145, 187), Qt::white));    // just outside it
        EXPECT_TRUE(near(img->pixelColor(225, 230), Qt::white));
        // At 2 pixels thick, the line covers y 300 but not y 306; x 240 lies past its end at 225.
        EXPECT_TRUE(near(img->pixelColor(150, 300), Qt::blue, 90)); // on the line
        EXPECT_TRUE(near(img->pixelColor(150, 306), Qt::white));
        EXPECT_TRUE(near(img->pixelColor(240, 300), Qt::white));    // past its end
    }
    // The letter starts at 720 twips, which is pixel 75, so this square from 60 to 149 holds it.
    const QRect letterArea(60, 60, 90, 90);
    const QRect a = darkBox(pdf, letterArea);
    const QRect b = darkBox(image, letterArea);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NEAR(a.left(), b.left(), 3);
    EXPECT_NEAR(a.top(), b.top(), 3);
    EXPECT_NEAR(a.right(), b.right(), 3);
    EXPECT_NEAR(a.bottom(), b.bottom(), 3);
    // The letter's dark pixels begin at or below pixel 75, so text is placed by its top-left
    // corner, not by its baseline.
    EXPECT_GE(a.top(), 75);   // text hangs from its top-left corner
}

TEST_F(PrinterTest, OrientationAndPagesReachThePdf)
{
    if (tool("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    Printer printer("Журнал", reporter, PrinterChoice::Pdf);
    printer.setOrientation(PageOrientation::Landscape);
    printer.setCopies(1);
    printer.text(500, 500, "Журнал подій");
    printer.newPage();
    printer.text(500, 500, "2");
    ASSERT_TRUE(printer.endDoc());
    const QString info = run(tool("pdfinfo"), {printer.pdfPath()});
    // Two pages, and a page size of about 842 x 595 points, which is A4 landscape.
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+2\b)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page size:\s+84[12][.\d]* x 595[.\d]* pts \(A4\))")))
        << info.toStdString();
}

TEST_F(PrinterTest, AnAbortedOrEmptyJobLeavesNoFile)
{
    {
        Printer printer("Графіки", reporter, PrinterChoice::Pdf);
        printer.text(100, 100, "x");
        printer.killDoc();
        EXPECT_TRUE(files().isEmpty());
        // killDoc dropped what had been drawn; with nothing drawn since, endDoc reports success
        // and writes no file.
        EXPECT_TRUE(printer.endDoc());   // nothing drawn since: nothing to print
        EXPECT_TRUE(files().isEmpty());
    }
    {
        Printer printer("Графіки", reporter, PrinterChoice::Pdf);
        // Destroying a printer whose job never ended must leave no file behind either.
        printer.line(0, 0, 100, 100, 0);
        // dropped with the printer, unfinished
    }
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(PrinterTest, AFolderThatCannotBeWrittenFailsTheJob)
{
    // After this the folder cannot be written; the failure shows at the first drawing call, not at
    // set-up calls such as setFontSize.
    loseCurrentFolder();
    Printer printer("Графіки", reporter, PrinterChoice::Pdf);
    printer.setFontSize(10);
    EXPECT_FALSE(printer.failed());
    printer.text(100, 100, "x");   // the document starts here, and cannot
    EXPECT_TRUE(printer.failed());
    EXPECT_FALSE(printer.errorText().isEmpty());
    printer.line(0, 0, 10, 10, 0);
    EXPECT_FALSE(printer.endDoc());
    EXPECT_TRUE(printer.pdfPath().isEmpty());
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(PrinterTest, TextSizesAreTwipsOfTheCurrentFont)
{
    Printer printer("Графіки", reporter, PrinterChoice::Pdf);
    printer.setFontSize(10);
    const int h10 = printer.textHeight("Ж");
    // 10 pt is 200 twips; with line spacing near 1.15 a line comes to about 230, within 60.
    EXPECT_NEAR(h10, 10 * 20 * 1.15, 60);   // a 10 pt line is about 230 twips
    printer.setFontSize(20);
    EXPECT_NEAR(printer.textHeight("Ж"), 2 * h10, 30);
    // CR LF splits the text into lines, so three lines measure three single-line heights.
    EXPECT_NEAR(printer.textHeight("a\r\nb\r\nc"), 3 * printer.textHeight("a"), 3);
    EXPECT_GT(printer.textWidth("ЖЖ"), printer.textWidth("Ж"));
    // An absurd size is clamped to what fonts accept, so the height stays above zero.
    printer.setFontSize(1e9);   // kept to what fonts take
    EXPECT_GT(printer.textHeight("Ж"), 0);
}

// The PDF goes to the documents' folder whichever folder a file dialog visited last; a
// message names it only when the desktop could not open it.
class PrinterDocumentsTest : public TempFolderTest {
protected:
    RecordingReporter& opener = reporter;
};

TEST_F(PrinterDocumentsTest, ThePdfGoesToTheDocumentsFolderAndIsNamedWhenNothingOpensIt)
{
    ASSERT_TRUE(QDir().mkdir("visited"));
    // Changing the current folder, as a file dialog might, must not move the PDF: it still lands
    // in the fixture's folder, and "visited" stays empty.
    QDir::setCurrent("visited");
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "the desktop opens it" : "no program for PDF files");
        RecordingReporter& messages = reporter.cleared();
        opener.opened.clear();
        // Sets whether the recorded desktop counts as having opened the file; when it has not, one
        // message names the PDF's path.
        opener.opens = opens;
        Printer printer(opens ? "Журнал" : "Графік", reporter, PrinterChoice::Pdf);
        printer.text(100, 100, "x");
        ASSERT_TRUE(printer.endDoc()) << printer.errorText().toStdString();
        EXPECT_EQ(QFileInfo(printer.pdfPath()).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        EXPECT_TRUE(QFileInfo::exists(printer.pdfPath()));
        EXPECT_EQ(opener.opened, (std::vector<QString>{printer.pdfPath()}));
        if (opens) {
            EXPECT_TRUE(messages.messages.empty());
        } else {
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].text, "Файл PDF: " + printer.pdfPath());
        }
    }
    EXPECT_TRUE(QDir(dir.filePath("visited")).isEmpty());
}
