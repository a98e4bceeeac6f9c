#pragma once
#include "platform/paint_recorder.h"
#include "platform/print_target.h"

#include <QString>

#include <utility>
#include <vector>

namespace tolmar {

// A print target that logs every call in twips for tests. failAt = n makes the n-th
// call of a job (counting every call that changes something, from 1) fail. Text sizes
// are fixed: 120 twips a character, 240 a line.
class PrintRecorder : public PrintTarget {
public:
    PrintRecorder()
    {
        drawing.charWidth = 120;
        drawing.charHeight = 240;
    }

    enum class Event { Orientation, Copies, NewPage, EndDoc, KillDoc, Failure };

    struct JobEvent {
        Event event;
        int value = 0;           // orientation (1 or 2), copies
        std::size_t opsBefore;   // drawing ops logged before it
    };

    // Every drawing call, with the state it was drawn in.
    PaintRecorder drawing;
    std::vector<JobEvent> events;
    int failAt = 0;

    void setFont(const PaintFont& font) override;
    PaintFont font() const override { return drawing.font(); }
    void setTextColour(std::uint32_t bgr) override;
    std::uint32_t textColour() const override { return drawing.textColour(); }
    void setLineWidth(int width) override;
    int lineWidth() const override { return drawing.lineWidth(); }
    void setLineStyle(LineStyle style) override;
    LineStyle lineStyle() const override { return drawing.lineStyle(); }

    void text(int x, int y, const QString& text) override;
    void line(int x1, int y1, int x2, int y2, std::uint32_t bgr) override;
    void box(int x1, int y1, int x2, int y2, std::uint32_t bgr, bool filled) override;
    void clear() override;
    void picture(int x, int y, const QImage& image) override;
    int textWidth(const QString& text) const override { return drawing.textWidth(text); }
    int textHeight(const QString& text) const override { return drawing.textHeight(text); }

    void setOrientation(PageOrientation orientation) override;
    PageOrientation orientation() const override { return orientation_; }
    void setCopies(int copies) override;
    int copies() const override { return copies_; }
    void newPage() override;
    bool endDoc() override;
    void killDoc() override;
    bool failed() const override { return failed_; }
    QString errorText() const override { return failed_ ? QStringLiteral("printer failure (scripted)") : QString(); }

    // How many of the events are of this kind.
    int count(Event event) const;
    // Top-left corners of the pictures drawn.
    std::vector<std::pair<int, int>> pictures;

private:
    // Counts a call; false when the job has failed or this call fails.
    bool pass();
    void log(Event event, int value = 0);

    int calls_ = 0;
    bool failed_ = false;
    bool ended_ = false;
    PageOrientation orientation_ = PageOrientation::Portrait;
    int copies_ = 1;
};

} // namespace tolmar
