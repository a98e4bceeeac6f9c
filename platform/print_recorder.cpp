/*
 * Records print-job calls for tests and can fail one on purpose. Every call that changes something
 * goes through pass(), which counts it within the current job and refuses it once the job has
 * failed. Drawing goes to drawing and job calls go to events.
 */
#include "platform/print_recorder.h"

#include <algorithm>

namespace tolmar {

// With failAt 3, the calls setFont, text and line count 1, 2 and 3. The line is refused and a
// Failure is logged, and every later call of that job returns false without being counted.
bool PrintRecorder::pass()
{
    if (ended_) {
        // The first call after a finished job starts the next one.
        ended_ = false;
        failed_ = false;
        calls_ = 0;
    }
    if (failed_)
        return false;
    ++calls_;
    if (failAt > 0 && calls_ == failAt) {
        failed_ = true;
        log(Event::Failure);
        return false;
    }
    return true;
}

void PrintRecorder::log(Event event, int value)
{
    // opsBefore stores how many drawing ops came before the event, so tests can place it among
    // them.
    events.push_back({event, value, drawing.ops().size()});
}

void PrintRecorder::setFont(const PaintFont& font)
{
    if (pass())
        drawing.setFont(font);
}

void PrintRecorder::setTextColour(std::uint32_t bgr)
{
    if (pass())
        drawing.setTextColour(bgr);
}

void PrintRecorder::setLineWidth(int width)
{
    if (pass())
        drawing.setLineWidth(width);
}

void PrintRecorder::setLineStyle(LineStyle style)
{
    if (pass())
        drawing.setLineStyle(style);
}

void PrintRecorder::text(int x, int y, const QString& text)
{
    if (pass())
        drawing.text(x, y, text);
}

void PrintRecorder::line(int x1, int y1, int x2, int y2, std::uint32_t bgr)
{
    if (pass())
        drawing.line(x1, y1, x2, y2, bgr);
}

void PrintRecorder::box(int x1, int y1, int x2, int y2, std::uint32_t bgr, bool filled)
{
    if (pass())
        drawing.box(x1, y1, x2, y2, bgr, filled);
}

void PrintRecorder::clear()
{
    if (pass())
        drawing.clear();
}

void PrintRecorder::picture(int x, int y, const QImage&)
{
    if (pass())
        pictures.emplace_back(x, y);
}

void PrintRecorder::setOrientation(PageOrientation orientation)
{
    if (!pass())
        return;
    orientation_ = orientation;
    log(Event::Orientation, int(orientation));
}

void PrintRecorder::setCopies(int copies)
{
    if (!pass())
        return;
    // Counts below 1 become 1, so setCopies(0) logs Copies 1.
    copies_ = std::max(1, copies);
    log(Event::Copies, copies_);
}

void PrintRecorder::newPage()
{
    if (pass())
        log(Event::NewPage);
}

// endDoc counts as a call too, so failAt can land on it and make it return false.
bool PrintRecorder::endDoc()
{
    pass();
    log(Event::EndDoc);
    ended_ = true;
    return !failed_;
}

void PrintRecorder::killDoc()
{
    // Killing a job that had already ended clears its failure. Otherwise the failure stays set.
    if (ended_)
        failed_ = false;
    log(Event::KillDoc);
    ended_ = true;
}

int PrintRecorder::count(Event event) const
{
    return int(std::count_if(events.begin(), events.end(), [event](const JobEvent& e) { return e.event == event; }));
}

} // namespace tolmar
