// print_sample [FOLDER]: draws a sample page, prints it to a PDF and writes a sample
// workbook in FOLDER (the current folder by default), then prints both paths. The files
// are opened with the desktop's default applications.
#include "platform/desktop_install.h"
#include "platform/new_file_name.h"
#include "platform/printer.h"
#include "platform/workbook.h"
#include "platform/xlsx_writer.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>

using namespace tolmar;

namespace {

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
    p.box(13875, 100, 14750, 375, 0xFFFFFF, true);
    p.text(13875, 100, "5");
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

Workbook sampleWorkbook()
{
    Workbook book;
    Sheet& s = book.activeSheet();
    EXCEL_Page_Setup(s);
    s.range("A1:E484").setHorizontalAlignment(xl::CentreLegacy);
    s.range("A1").setColumnWidth(20);
    s.range("B1:E1").setColumnWidth(16);
    s.range("A1:E484").setFontName("Arial Cyr").setFontStyle("обычный").setFontSize(7).setBorderWeight(1);
    s.range("A1:E484").setVerticalAlignment(xl::Justify).setReadingOrder(xl::Context);
    s.range("A4:E484").setRowHeight(10);
    s.range("A1:E1").merge();
    s.range("A1:E1").setBorderWeight(2).setFontSize(10);
    s.range("A1").setFontColour(0xFF0000).setBold(true).setValue(QStringLiteral("Сушарка №1"));
    s.range("A2:E2").setBorderWeight(3).setFontColour(255);
    s.range("A2:E2").setValues({{QStringLiteral("Дата              Час"), QStringLiteral("Параметр 1"),
                                 QStringLiteral("Параметр 2"), QStringLiteral("Параметр 3"),
                                 QStringLiteral("Параметр 4")}});
    s.range("A3:E3").setBorderWeight(3).setBold(true);
    s.range("B3:E3").setValues({{QStringLiteral("Температура"), QStringLiteral("Тиск"), QStringLiteral("Рівень"),
                                 QStringLiteral("Витрата")}});
    s.range("B3:E3").setHorizontalAlignment(xl::Centre).setVerticalAlignment(xl::Centre).setWrapText(true);
    s.range("C:C").setHorizontalAlignment(xl::Centre).setVerticalAlignment(xl::Centre);
    s.range("A4:A480").setFontColour(0xFF0000).setBold(true).setNumberFormat("@");
    std::vector<std::vector<CellValue>> values(480, std::vector<CellValue>(4));
    for (int n = 0; n < 480; ++n)
        for (int pen = 0; pen < 4; ++pen)
            values[n][pen] = std::floor(1000 * (pen * 10 + n * 0.0625) + 0.5) / 1000;
    s.range("B4").resize(480, 4).setValues(values);
    for (int k = 0; k < 8; ++k)
        s.cells(4 + 60 * k, 1).setValue(QStringLiteral("05/03/24       09:%1:00").arg(k * 5, 2, 10, QLatin1Char('0')));
    return book;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installDesktopServices();
    if (argc > 1 && !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "print_sample: no folder %s\n", argv[1]);
        return 2;
    }
    Printer printer(QStringLiteral("Графіки"), PrinterChoice::Pdf);
    drawPage(printer);
    if (!printer.endDoc()) {
        std::fprintf(stderr, "print_sample: %s\n", qPrintable(printer.errorText()));
        return 1;
    }
    std::printf("%s\n", qPrintable(printer.pdfPath()));
    const SavedWorkbook saved =
        saveNewWorkbook(sampleWorkbook(), documentStem(QStringLiteral("Графік"), QDateTime::currentDateTime()));
    if (!saved.ok()) {
        std::fprintf(stderr, "print_sample: %s\n", qPrintable(saved.error));
        return 1;
    }
    std::printf("%s\n", qPrintable(saved.path));
    return 0;
}
