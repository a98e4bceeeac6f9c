/*
 * Prints to the print module's device, or to a PDF when there is no default printer, by painting
 * with one QPainter through a PainterTarget that works in twips. Each call first passes call(),
 * which starts a fresh job after an ended one and refuses everything once the job has failed.
 * State setters only store values. Drawing calls and newPage() open the document lazily through
 * started(), so a job that draws nothing creates no page or file. endDoc() and killDoc() release
 * the painter through finish().
 */
#include "platform/printer.h"

#include "platform/reporter.h"
#include "platform/new_file_name.h"
#include "platform/painter_target.h"
#include "platform/print_device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace tolmar {

namespace {

constexpr double TwipsPerInch = 1440;
// Pictures are scaled at 15 twips per image pixel, that is 1440 / 15 = 96 pixels to the inch.
constexpr double TwipsPerPixel = 15;
constexpr int PdfResolution = 600;
constexpr double DefaultFontSize = 10;

} // namespace

bool Printer::hasDefaultPrinter()
{
    const PrintModule* module = printModule();
    return module && module->hasDefaultPrinter();
}

// pdf_ is also true when the module cannot be loaded, because hasDefaultPrinter() is then false.
Printer::Printer(const QString& caption, Reporter& reporter, PrinterChoice choice)
    : caption_(caption), reporter_(reporter), pdf_(choice == PrinterChoice::Pdf || !hasDefaultPrinter())
{
    if (const PrintModule* module = printModule())
        printer_ = module->device(pdf_, PdfResolution);
    if (printer_) {
        printer_->setDocName(caption);
        target_ = std::make_unique<PainterTarget>(printer_->paintDevice(), TwipsPerInch, DefaultFontSize);
    } else {
        // Nothing can print; text is still measured, at the PDF's resolution.
        spare_ = QImage(1, 1, QImage::Format_RGB32);
        // 600 dpi / 0.0254 metres per inch gives 23622 dots per metre, so the spare image measures
        // text as the PDF would.
        spare_.setDotsPerMeterX(qRound(PdfResolution / 0.0254));
        spare_.setDotsPerMeterY(qRound(PdfResolution / 0.0254));
        target_ = std::make_unique<PainterTarget>(spare_, TwipsPerInch, DefaultFontSize);
    }
    target_->setPictureScale(TwipsPerPixel);
}

Printer::~Printer()
{
    if (open_)
        killDoc();
}

// The error is cleared only here, so failed() and errorText() still describe the last job until
// the first call after it.
bool Printer::call()
{
    if (ended_) {
        ended_ = false;
        failed_ = false;
        error_.clear();
    }
    return !failed_;
}

void Printer::fail(const QString& error)
{
    failed_ = true;
    // Only the first error is kept, and later failures of the same job do not replace it.
    if (error_.isEmpty())
        error_ = error;
}

bool Printer::started()
{
    if (open_)
        return true;
    if (failed_)
        return false;
    if (!printer_) {
        fail(QStringLiteral("Принтер недоступний"));
        return false;
    }
    // Orientation and copies are applied before painting begins, so setCopies() during an open job
    // only reaches the next job.
    printer_->setPageOrientation(orientation_);
    printer_->setCopyCount(copies_);
    startedAt_ = QDateTime::currentDateTime();
    if (pdf_) {
        const QString folder = reporter_.documentFolder();
        temp_ = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral(".tolmar-XXXXXX.pdf")));
        if (!temp_->open()) {
            fail(QStringLiteral("Не вдалося створити файл у ") + folder);
            temp_.reset();
            return false;
        }
        // Closing at once lets QPrinter write to the path while temp_ still owns the file.
        // Resetting temp_ removes it.
        temp_->close();
        printer_->setOutputFileName(temp_->fileName());
    }
    if (!painter_.begin(&printer_->paintDevice())) {
        // The message reads temp_'s name before temp_ is reset.
        fail(pdf_ ? QStringLiteral("Не вдалося записати файл ") + temp_->fileName()
                  : QStringLiteral("Принтер недоступний"));
        temp_.reset();
        return false;
    }
    open_ = true;
    target_->setPainter(&painter_);
    return true;
}

void Printer::setFont(const PaintFont& font)
{
    if (call())
        target_->setFont(font);
}

PaintFont Printer::font() const
{
    return target_->font();
}

void Printer::setTextColour(std::uint32_t bgr)
{
    if (call())
        target_->setTextColour(bgr);
}

std::uint32_t Printer::textColour() const
{
    return target_->textColour();
}

void Printer::setLineWidth(int width)
{
    if (call())
        target_->setLineWidth(width);
}

int Printer::lineWidth() const
{
    return target_->lineWidth();
}

void Printer::setLineStyle(LineStyle style)
{
    if (call())
        target_->setLineStyle(style);
}

LineStyle Printer::lineStyle() const
{
    return target_->lineStyle();
}

void Printer::text(int x, int y, const QString& text)
{
    if (call() && started())
        target_->text(x, y, text);
}

void Printer::line(int x1, int y1, int x2, int y2, std::uint32_t bgr)
{
    if (call() && started())
        target_->line(x1, y1, x2, y2, bgr);
}

void Printer::box(int x1, int y1, int x2, int y2, std::uint32_t bgr, bool filled)
{
    if (call() && started())
        target_->box(x1, y1, x2, y2, bgr, filled);
}

void Printer::picture(int x, int y, const QImage& image)
{
    if (call() && started())
        target_->picture(x, y, image);
}

int Printer::textWidth(const QString& text) const
{
    return target_->textWidth(text);
}

int Printer::textHeight(const QString& text) const
{
    return target_->textHeight(text);
}

void Printer::setOrientation(PageOrientation orientation)
{
    if (!call())
        return;
    orientation_ = orientation;
    // Within a job the next page takes it.
    if (open_ && !printer_->setPageOrientation(orientation))
        fail(QStringLiteral("Принтер не прийняв орієнтацію сторінки"));
}

void Printer::setCopies(int copies)
{
    if (call())
        copies_ = std::max(1, copies);
}

void Printer::newPage()
{
    // If nothing has been drawn yet, started() opens the document on its first page and this then
    // adds a second, so the first page stays blank.
    if (!call() || !started())
        return;
    if (!printer_->newPage())
        fail(QStringLiteral("Принтер не почав нову сторінку"));
}

// Detaches the painter from target_ so it is not used outside a job, and marks the job ended so
// the next call starts a new one.
void Printer::finish()
{
    target_->setPainter(nullptr);
    open_ = false;
    ended_ = true;
}

bool Printer::endDoc()
{
    // An endDoc() right after an ended job starts and ends an empty one, returning true.
    call();
    if (!open_) {
        // Nothing was drawn: nothing to print.
        temp_.reset();
        ended_ = true;
        return !failed_;
    }
    const bool ended = painter_.end();
    if (!ended)
        fail(QStringLiteral("Принтер не завершив документ"));
    finish();
    if (pdf_ && ended) {
        // What was drawn before a failure still makes the document.
        const QString folder = QFileInfo(temp_->fileName()).absolutePath();
        const QString path = moveToNewName(temp_->fileName(), folder, documentStem(caption_, startedAt_),
                                           QStringLiteral("pdf"));
        // An empty path from moveToNewName counts as a failure, and the reset below then removes
        // the temporary file.
        if (path.isEmpty()) {
            fail(QStringLiteral("Не вдалося записати файл у ") + folder);
        } else {
            pdfPath_ = path;
            // The callback shows a message naming the file. It holds path by value and the
            // reporter by reference.
            reporter_.openDocument(path, [&reporter = reporter_, path] {
                reporter.showMessage(QStringLiteral("Файл PDF: ") + path, MsgIcon::Information);
            });
        }
    }
    temp_.reset();
    return !failed_;
}

void Printer::killDoc()
{
    if (open_) {
        // Only a paper job is aborted at the printer. A PDF job's partial file goes with temp_
        // below.
        if (!pdf_)
            printer_->abort();
        painter_.end();
        finish();
    }
    temp_.reset();
    ended_ = true;
}

} // namespace tolmar
