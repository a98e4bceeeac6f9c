/*
 * With no default printer, printTrendPageOnPrinter renders the chart page to a PDF in the
 * temporary folder and opens it through the reporter. It leaves GRAFIK_Print_Pass at 0. When
 * pdftotext is installed, the test reads word boxes out of the PDF to check where the page number
 * and the title ended up.
 */
#include "trends/trend_print_job.h"

#include "platform/paint_recorder.h"
#include "platform/printer.h"
#include "tests/platform/temp_folder.h"
#include "tests/trends/trend_fixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

class TrendPrintPdf : public TempFolderTest {
protected:
    // The fixture's recording reporter, under the name of its role here.
    tolmar::RecordingReporter& opener = reporter;
};

namespace {

struct PdfWord {
    double xMin, yMin;
    QString text;
};

// Runs pdftotext -bbox on the file and collects each word with its top-left corner in points. The
// tool is given up to 60 seconds, and if it is missing or prints nothing the list is empty.
std::vector<PdfWord> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", pdf, "-"});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<PdfWord> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return out;
}

} // namespace

TEST_F(TrendPrintPdf, WithoutAPrinterThePageBecomesAnOpenedPdf)
{
    using namespace tolmar;
    // A real default printer would take the job, so the test only runs without one.
    if (Printer::hasDefaultPrinter())
        GTEST_SKIP() << "a default printer is installed: the page would go to paper";
    test::TrendFixture f;
    f.trends->GRAFIK_Page = 200;
    f.trends->GRAFIK_Page_Tek = 4;
    PaintRecorder window, report;
    TrendChart chart(*f.trends, *f.blocks, window, report);
    // The chart is built and drawn once before printing, as the window does.
    chart.GRAFIK_NEW();

    EXPECT_TRUE(printTrendPageOnPrinter(chart, *f.trends, *f.blocks, QStringLiteral("Графіки"), reporter));
    ASSERT_EQ(opener.opened.size(), 1u);
    const QString pdf = opener.opened[0];
    EXPECT_EQ(QFileInfo(pdf).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith("Графіки ")) << pdf.toStdString();
    // The PDF is the only file left in the folder, and its name starts with the caption passed in.
    EXPECT_EQ(files(), QStringList{QFileInfo(pdf).fileName()});
    EXPECT_EQ(f.trends->GRAFIK_Print_Pass, 0);

    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // 20 twips to a point: the page number at (13875, 100) is at 693.75 pt, 5 pt.
    const auto words = pdfWords(pdf);
    const auto number = std::find_if(words.begin(), words.end(), [](const PdfWord& w) {
        return w.text == "5" && std::abs(w.xMin - 693.75) <= 1.0;
    });
    ASSERT_NE(number, words.end());
    EXPECT_NEAR(number->yMin, 5.0, 1.0);
    const auto title = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "Сушарка"; });
    ASSERT_NE(title, words.end());
    // The title's x of 6250 twips is 6250 / 20 = 312.5 points.
    EXPECT_NEAR(title->xMin, 312.5, 1.0);
}
