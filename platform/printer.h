#pragma once
#include "platform/print_target.h"
#include "platform/reporter.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>

class QTemporaryFile;

namespace tolmar {

class PainterTarget;
class PrintDevice;

enum class PrinterChoice {
    Default,   // the system's default printer; a PDF when there is none
    Pdf,       // always a PDF
};

// The printer: the system's default printer at its high resolution, or, when none is set
// up, a PDF at 600 dpi with no margins, written in the reporter's documentFolder() as
// "<caption> <date time>.pdf" (never over an existing file) and opened with the desktop's
// viewer through `reporter`; when the desktop cannot open it, a message names the file. The
// PDF is written to a temporary file that becomes the document only at endDoc(), so a failed or dropped job leaves nothing behind. Font size 10 until set.
class Printer : public PrintTarget {
public:
    Printer(const QString& caption, Reporter& reporter, PrinterChoice choice = PrinterChoice::Default);
    ~Printer() override;   // drops a job still open
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    static bool hasDefaultPrinter();
    bool printsToPdf() const { return pdf_; }
    // The PDF the last job wrote (empty before, or when printing on paper).
    const QString& pdfPath() const { return pdfPath_; }

    void setFont(const PaintFont& font) override;
    PaintFont font() const override;
    void setTextColour(std::uint32_t bgr) override;
    std::uint32_t textColour() const override;
    void setLineWidth(int width) override;
    int lineWidth() const override;
    void setLineStyle(LineStyle style) override;
    LineStyle lineStyle() const override;

    void text(int x, int y, const QString& text) override;
    void line(int x1, int y1, int x2, int y2, std::uint32_t bgr) override;
    void box(int x1, int y1, int x2, int y2, std::uint32_t bgr, bool filled) override;
    void clear() override {}
    void picture(int x, int y, const QImage& image) override;
    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;

    void setOrientation(PageOrientation orientation) override;
    PageOrientation orientation() const override { return orientation_; }
    void setCopies(int copies) override;
    int copies() const override { return copies_; }
    void newPage() override;
    bool endDoc() override;
    void killDoc() override;
    bool failed() const override { return failed_; }
    QString errorText() const override { return error_; }

private:
    // Starts a new job after an ended one; false while the job has failed.
    bool call();
    // Starts the document and its first page; false when that fails.
    bool started();
    void fail(const QString& error);
    void finish();

    QString caption_;
    Reporter& reporter_;
    bool pdf_;
    std::unique_ptr<PrintDevice> printer_;   // null when the print module is missing
    QImage spare_;                          // measures text when there is no printer_
    std::unique_ptr<PainterTarget> target_;
    std::unique_ptr<QTemporaryFile> temp_;
    QPainter painter_;
    QDateTime startedAt_;
    QString pdfPath_;
    QString error_;
    PageOrientation orientation_ = PageOrientation::Portrait;
    int copies_ = 1;
    bool open_ = false;     // the painter is drawing
    bool failed_ = false;
    bool ended_ = false;
};

} // namespace tolmar
