#pragma once
#include "platform/paint_target.h"

#include <QString>

namespace tolmar {

enum class PageOrientation { Portrait = 1, Landscape = 2 };

// A printer page: the drawing calls in twips (1440 to an inch) from the top-left corner
// of the printable area, y downwards, plus the calls of a print job. Line widths are
// device pixels of the back-end.
//
// A job starts with the first call after the previous job ended. Any call can fail: the
// job is then failed(), later calls of the job do nothing, and errorText() says why.
// endDoc() always ends the job and prints what was drawn; killDoc() drops it.
class PrintTarget : public PaintTarget {
public:
    virtual void setOrientation(PageOrientation orientation) = 0;
    virtual PageOrientation orientation() const = 0;
    virtual void setCopies(int copies) = 0;
    virtual int copies() const = 0;

    virtual void newPage() = 0;
    // Ends the job; false when any call of it failed.
    virtual bool endDoc() = 0;
    // Abandons the job: nothing prints and no file stays.
    virtual void killDoc() = 0;

    virtual bool failed() const = 0;
    virtual QString errorText() const = 0;
};

} // namespace tolmar
