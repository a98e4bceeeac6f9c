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

    // The current position, where print() puts the next text.
    int currentX() const { return currentX_; }
    int currentY() const { return currentY_; }
    void setCurrentX(int x) { currentX_ = x; }
    void setCurrentY(int y) { currentY_ = y; }
    // Prints a text at the current position. With a line end the position moves to the
    // start of the next line (x 0, y + the text's height), else to the end of the text.
    void print(const QString& s, bool lineEnd)
    {
        text(currentX_, currentY_, s);
        if (lineEnd)
            endLine(s);
        else
            currentX_ += textWidth(s);
    }
    // Moves the position down by the height of `s` (one line when empty) and back to x 0.
    void endLine(const QString& s = QString())
    {
        currentY_ += textHeight(s);
        currentX_ = 0;
    }

private:
    int currentX_ = 0;
    int currentY_ = 0;
};

} // namespace tolmar
