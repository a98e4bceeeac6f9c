#pragma once
#include "platform/paint_target.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace tolmar {

// A window area whose drawing persists: text, lines and boxes are drawn into a backing
// image that repaints show again, until cls() clears it back to the back colour and
// picture. Positions and sizes are pixels. paintTarget() offers the same drawing through
// the interface that printer pages and the test recorder share.
// The backing image is made when something is first drawn, at the size in use; until
// then a repaint shows the back colour and the picture directly.
class DrawSurface : public QWidget {
    Q_OBJECT

public:
    struct PrintedText {
        QPoint pos;     // top-left corner of the text
        QString text;
        QColor color;
        QFont font;
    };
    struct DrawnShape {
        enum class Kind { Line, Box, FilledBox };
        Kind kind;
        QPoint from, to;
        QColor color;
        int width = 1;
        LineStyle style = LineStyle::Solid;
    };

    explicit DrawSurface(QWidget* parent = nullptr);
    ~DrawSurface() override;

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);   // clears the drawing
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color) { foreColor_ = color; }
    // Background picture drawn at (0, 0) under the drawing; setting it clears the drawing.
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    // Font of printed text; until set, the widget's own font. Setting it leaves the font
    // of the widget and of the controls on it alone.
    QFont printFont() const { return printFont_ ? *printFont_ : font(); }
    void setPrintFont(const QFont& f) { printFont_ = f; }
    int drawWidth() const { return drawWidth_; }
    // Widths outside 1..256 are drawn as the nearer bound.
    void setDrawWidth(int width) { drawWidth_ = width < 1 ? 1 : width > 256 ? 256 : width; }
    LineStyle lineStyle() const { return lineStyle_; }
    void setLineStyle(LineStyle style) { lineStyle_ = style; }

    int currentX() const { return currentX_; }
    int currentY() const { return currentY_; }
    void setCurrentX(int x) { currentX_ = x; }
    void setCurrentY(int y) { currentY_ = y; }

    // Clears the drawing and the print log; the current position goes to (0, 0).
    void cls();
    // Prints text in the print font and the fore colour with its top-left corner at
    // (x, y), without smoothing, so that printing the same text there again changes no
    // pixel; afterwards the current position is the start of the next line.
    void print(int x, int y, const QString& text);
    void print(const QString& text) { print(currentX_, currentY_, text); }
    // Draws a line in the given colour (the fore colour when invalid) and the draw width.
    void line(int x1, int y1, int x2, int y2, const QColor& color = QColor());
    // A box with corners (x1, y1) and (x2, y2), both included: filled with the colour,
    // or outlined in it with the draw width and line style.
    void box(int x1, int y1, int x2, int y2, const QColor& color, bool filled);

    // This surface as a paint target.
    PaintTarget& paintTarget();

    // Text printed since the last clear, in order.
    const std::vector<PrintedText>& printed() const { return printed_; }
    // Lines and boxes drawn since the last clear, in order; only the first kShapeLogLimit
    // are kept, so a picture redrawn many times without a clear does not grow without end.
    static constexpr std::size_t kShapeLogLimit = 100000;
    const std::vector<DrawnShape>& shapes() const { return shapes_; }
    // What the surface shows: back colour, picture and drawing (made on demand).
    const QImage& image() const;
    // Whether a backing image exists, that is whether anything was drawn since it was made.
    bool hasBackingImage() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Target;

    void ensureImage(int w, int h) const;
    void ensureImage() const;
    void logShape(const DrawnShape& shape);
    void clearImage() const;
    QPen pen(const QColor& color) const;

    mutable QImage image_;
    QImage picture_;      // as set, in a format that paints without conversion
    QColor backColor_;
    QColor foreColor_ = Qt::black;
    std::optional<QFont> printFont_;
    int drawWidth_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
    int currentX_ = 0;
    int currentY_ = 0;
    std::vector<PrintedText> printed_;
    std::vector<DrawnShape> shapes_;
    std::unique_ptr<Target> target_;
};

} // namespace tolmar
