// print_sample [FOLDER]: draws a sample page, prints it to a PDF and writes a sample
// workbook in FOLDER (the current folder by default), then prints both paths. The files
// are opened with the desktop's default applications.
#include "platform/desktop_reporter.h"
#include "platform/printer.h"
#include "trends/trend_export.h"
#include "trends/trend_page.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace tolmar;

namespace {

// Draws a trend page in page units: heading texts, a fine and a coarse grid, axes, four pens each
// with its own style and colour, a framed box, a small picture and time stamps along the bottom.
// Width and style are set before the lines they affect.
void drawPage(PrintTarget& p)
{
    p.setFontSize(10);
    p.setOrientation(PageOrientation::Landscape);
    p.setCopies(1);
    p.setLineWidth(4);
    p.setLineStyle(LineStyle::Solid);
    p.setTextColour(0x00FF00);
    p.text(9675, 100, "Група - ");
    p.setTextColour(0x0000FF);
    p.text(11000, 100, "3");
    p.setTextColour(0);
    p.text(4750, 100, "Графіки: ");
    p.text(12125, 100, "Сторінка - ");
    // The box is drawn before the page number, so the text lands on it.
    p.box(13875, 100, 14750, 375, 0xFFFFFF, true);
    p.text(13875, 100, "5");
    // A fine grid every 250 units, then a coarse one every 1500 across and 1250 down over the same
    // area, drawn on top.
    for (int x = 4000; x <= 15750; x += 250)
        p.line(x, 500, x, 10500, 0xE0E0E0);
    for (int y = 500; y <= 10500; y += 250)
        p.line(3775, y, 15750, y, 0xE0E0E0);
    for (int x = 5250; x <= 15750; x += 1500)
        p.line(x, 500, x, 10500, 0xC0C0C0);
    for (int y = 500; y <= 10500; y += 1250)
        p.line(3775, y, 15750, y, 0xC0C0C0);
    p.line(3750, 500, 3750, 10500, 0);
    p.line(3750, 10500, 15750, 10500, 0);
    p.text(16000, 10425, "Т");
    const LineStyle styles[] = {LineStyle::Solid, LineStyle::Dash, LineStyle::Dot, LineStyle::DashDot};
    const std::uint32_t colours[] = {0x0000FF, 0x008000, 0xFF0000, 0x800080};
    // Each pen is 60 segments, each 200 units wide, starting at x 3775, and its y pattern repeats
    // every 7 segments. E.g. pen 0 goes from y 7500 at n 0 to 7625 at n 1; each further pen sits
    // 1000 units higher.
    for (int pen = 0; pen < 4; ++pen) {
        p.setLineWidth(8);
        p.setLineStyle(styles[pen]);
        p.setTextColour(colours[pen]);
        p.text(660, 2950 + 1250 * pen, QStringLiteral("Параметр %1").arg(pen + 1));
        for (int n = 0; n < 60; ++n)
            p.line(25 * (151 + 8 * n), 25 * (300 - 40 * pen + n % 7 * 5), 25 * (151 + 8 * (n + 1)),
                   25 * (300 - 40 * pen + (n + 1) % 7 * 5), colours[pen]);
    }
    p.setLineStyle(LineStyle::Solid);
    p.setLineWidth(2);
    p.box(16000, 500, 16600, 1100, 0x0000FF, false);
    // The QPainter's scope closes before the image is handed over, so painting has finished.
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    {
        QPainter q(&picture);
        q.fillRect(8, 8, 16, 16, Qt::darkBlue);
    }
    p.picture(16000, 1500, picture);
    p.setTextColour(0xFF0000);
    for (int k = 0; k < 8; ++k)
        p.text(3750 + 1500 * k, 10600, QStringLiteral("09:%1:00").arg(k * 5, 2, 10, QLatin1Char('0')));
    p.setTextColour(0);
    p.text(3750, 10900, "05/03/24");
}

// A sample trend page: group 2, clock stamps five minutes apart, four slow waves.
void fillSamplePage(TrendTables& t, BlockModel& b)
{
    // The trend block gets a text base before its title and the four names (texts 4..7) are
    // written.
    b.Block_Text_Base(BLOCK_GRA) = 100;
    b.text(BLOCK_GRA, kTrendTitleText) = QStringLiteral("Сушарка №1");
    const char* names[] = {"Температура", "Тиск", "Рівень", "Витрата"};
    t.GRAFIK_Group = 2;
    for (int p = 0; p < 4; ++p) {
        // GRAFIK_Param entries 8..11 get 3..6.
        t.GRAFIK_Param(8 + p) = static_cast<int16_t>(p + 3);
        b.text(BLOCK_GRA, p + 4) = QString::fromUtf8(names[p]);
    }
    const std::uint32_t colours[] = {0x0000FF, 0x008000, 0xFF0000, 0x800080};
    for (int p = 0; p < 4; ++p)
        t.GRAFIK_Color(p + 1) = static_cast<std::int32_t>(colours[p]);
    // The count is 480, but data is filled for n 0..480: 481 rows per pen.
    t.GRAFIK_Count = 480;
    t.GRAFIK_Time_Str = QStringLiteral("05/03/24 ");
    for (int k = 0; k < 8; ++k)
        t.GRAFIK_Time_Str += QStringLiteral("09:%1:00  ").arg(k * 5, 2, 10, QLatin1Char('0'));
    // Each pen is a sine wave of amplitude 20 around 50 + 10 * pen, shifted by pen. E.g. pen 1 at
    // n 0 is 60 + 20 sin 1 ≈ 76.8.
    for (int n = 0; n <= 480; ++n)
        for (int p = 0; p < 4; ++p)
            t.GRAFIK_Data(n, p) = static_cast<float>(50 + 10 * p + 20 * std::sin(0.02 * n + p));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A folder that can't be entered ends with exit code 2 before anything is drawn.
    if (argc > 1 && !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "print_sample: no folder %s\n", argv[1]);
        return 2;
    }
    // The folder given stands for the one the program was started in: documents go there.
    DesktopReporter reporter;
    Printer printer(QStringLiteral("Графіки"), reporter, PrinterChoice::Pdf);
    drawPage(printer);
    // pdfPath is printed only after endDoc has finished the document.
    if (!printer.endDoc()) {
        std::fprintf(stderr, "print_sample: %s\n", qPrintable(printer.errorText()));
        return 1;
    }
    std::printf("%s\n", qPrintable(printer.pdfPath()));
    auto trends = std::make_unique<TrendTables>();
    auto blocks = std::make_unique<BlockModel>();
    fillSamplePage(*trends, *blocks);
    // Reports through the same reporter; the workbook path is printed only on success.
    const SavedWorkbook saved = exportTrendPage(*trends, *blocks, reporter);
    if (!saved.ok()) {
        std::fprintf(stderr, "print_sample: %s\n", qPrintable(saved.error));
        return 1;
    }
    std::printf("%s\n", qPrintable(saved.path));
    return 0;
}
