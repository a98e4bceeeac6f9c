#pragma once
#include "platform/print_target.h"

#include <QString>

#include <memory>

class QPaintDevice;

namespace tolmar {

// The device Printer draws on (a QPrinter), made by the print module.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    virtual QPaintDevice& paintDevice() = 0;
    virtual void setDocName(const QString& name) = 0;
    virtual bool setPageOrientation(PageOrientation orientation) = 0;
    virtual void setCopyCount(int copies) = 0;
    virtual void setOutputFileName(const QString& path) = 0;
    virtual bool newPage() = 0;
    virtual void abort() = 0;
};

// What the print module (Qt Print Support) gives.
class PrintModule {
public:
    virtual bool hasDefaultPrinter() const = 0;
    // The default printer at its high resolution, or a PDF writer at `pdfResolution` dpi on
    // A4 with no margins.
    virtual std::unique_ptr<PrintDevice> device(bool pdf, int pdfResolution) const = 0;

protected:
    ~PrintModule() = default;
};

// The module, loaded on the first call; null when it cannot be loaded.
const PrintModule* printModule();

} // namespace tolmar
