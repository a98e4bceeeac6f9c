#pragma once
#include "platform/paint_target.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tolmar {

// A paint target that draws nothing and logs every call, for tests. Text sizes are
// fixed per character so that layouts are predictable.
class PaintRecorder : public PaintTarget {
public:
    enum class Kind { Text, Line, Box, FilledBox, Clear };

    struct Op {
        Kind kind = Kind::Clear;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // text: x1, y1 is the top-left corner
        std::uint32_t colour = 0;             // text colour for text, else the colour passed
        int width = 1;
        LineStyle style = LineStyle::Solid;
        PaintFont font;
        QString text;
    };

    int charWidth = 8;
    int charHeight = 16;

    void setFont(const PaintFont& font) override { font_ = font; }
    PaintFont font() const override { return font_; }
    void setTextColour(std::uint32_t bgr) override { textColour_ = bgr & 0xFFFFFFu; }
    std::uint32_t textColour() const override { return textColour_; }
    void setLineWidth(int width) override { width_ = width; }
    int lineWidth() const override { return width_; }
    void setLineStyle(LineStyle style) override { style_ = style; }
    LineStyle lineStyle() const override { return style_; }

    void text(int x, int y, const QString& text) override;
    void line(int x1, int y1, int x2, int y2, std::uint32_t bgr) override;
    void box(int x1, int y1, int x2, int y2, std::uint32_t bgr, bool filled) override;
    void clear() override;
    int textWidth(const QString& text) const override { return charWidth * int(text.size()); }
    // A line per line break ('\n') and one more.
    int textHeight(const QString& text) const override { return charHeight * int(text.count(QLatin1Char('\n')) + 1); }

    const std::vector<Op>& ops() const { return ops_; }
    void reset() { ops_.clear(); }
    // The ops of one kind, in order.
    std::vector<Op> ofKind(Kind kind) const;
    // The first text op whose text equals `text`, or nullptr.
    const Op* findText(const QString& text) const;

private:
    Op shape(Kind kind, int x1, int y1, int x2, int y2, std::uint32_t bgr) const;

    std::vector<Op> ops_;
    PaintFont font_;
    std::uint32_t textColour_ = 0;
    int width_ = 1;
    LineStyle style_ = LineStyle::Solid;
};

} // namespace tolmar
