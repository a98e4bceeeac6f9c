#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

namespace tolmar {

// A window area whose drawing persists: text and lines are drawn into a backing image
// that repaints show again, until cls() clears it back to the back colour and picture.
// Positions and sizes are pixels.
class DrawSurface : public QWidget {
    Q_OBJECT

public:
    struct PrintedText {
        QPoint pos;     // top-left corner of the text
        QString text;
        QColor color;
        QFont font;
    };

    explicit DrawSurface(QWidget* parent = nullptr);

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
    void setDrawWidth(int width) { drawWidth_ = width < 1 ? 1 : width; }

    int currentX() const { return currentX_; }
    int currentY() const { return currentY_; }
    void setCurrentX(int x) { currentX_ = x; }
    void setCurrentY(int y) { currentY_ = y; }

    // Clears the drawing and the print log; the current position goes to (0, 0).
    void cls();
    // Prints text in the print font and the fore colour with its top-left corner at
    // (x, y); afterwards the current position is the start of the next line.
    void print(int x, int y, const QString& text);
    void print(const QString& text) { print(currentX_, currentY_, text); }
    // Draws a line in the given colour (the fore colour when invalid) and the draw width.
    void line(int x1, int y1, int x2, int y2, const QColor& color = QColor());

    // Text printed since the last clear, in order.
    const std::vector<PrintedText>& printed() const { return printed_; }
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureImage(int w, int h);
    void clearImage();

    QImage image_;
    QImage picture_;
    QColor backColor_;
    QColor foreColor_ = Qt::black;
    std::optional<QFont> printFont_;
    int drawWidth_ = 1;
    int currentX_ = 0;
    int currentY_ = 0;
    std::vector<PrintedText> printed_;
};

} // namespace tolmar
