// The printer on Qt Print Support, in a module of its own.
#include "platform/print_device.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace tolmar {

namespace {

// Wraps one high-resolution QPrinter. Each method hands straight to it, and the bool results come
// from QPrinter itself.
class QtPrintDevice final : public PrintDevice {
public:
    // Without pdf, the QPrinter keeps the system's default printer. With pdf, it writes a PDF at
    // pdfResolution dpi on A4, full page with zero margins, so drawing coordinates start at the
    // paper's corner.
    QtPrintDevice(bool pdf, int pdfResolution) : printer_(QPrinter::HighResolution)
    {
        if (pdf) {
            printer_.setOutputFormat(QPrinter::PdfFormat);
            printer_.setResolution(pdfResolution);
            printer_.setPageSize(QPageSize(QPageSize::A4));
            printer_.setFullPage(true);
            printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        }
    }

    QPaintDevice& paintDevice() override { return printer_; }
    void setDocName(const QString& name) override { printer_.setDocName(name); }
    bool setPageOrientation(PageOrientation o) override
    {
        return printer_.setPageOrientation(o == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
    }
    void setCopyCount(int copies) override { printer_.setCopyCount(copies); }
    void setOutputFileName(const QString& path) override { printer_.setOutputFileName(path); }
    bool newPage() override { return printer_.newPage(); }
    void abort() override { printer_.abort(); }

private:
    QPrinter printer_;
};

class QtPrintModule final : public PrintModule {
public:
    bool hasDefaultPrinter() const override { return !QPrinterInfo::defaultPrinter().isNull(); }
    std::unique_ptr<PrintDevice> device(bool pdf, int pdfResolution) const override
    {
        return std::make_unique<QtPrintDevice>(pdf, pdfResolution);
    }
};

} // namespace

} // namespace tolmar

// C linkage keeps the symbol's plain name for lookup. The module is a function-local static, built
// on the first call and shared by every caller, so the pointer stays valid until the program ends.
extern "C" Q_DECL_EXPORT const tolmar::PrintModule* tolmar_print()
{
    static const tolmar::QtPrintModule module;
    return &module;
}
