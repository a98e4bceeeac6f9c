#pragma once
#include <QString>

#include <cstdint>
#include <vector>

class QImage;

namespace tolmar {

enum class LineStyle { Solid, Dash, Dot, DashDot };

// Font of drawn text. Size in points; 0 keeps the target's default.
struct PaintFont {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// The drawing calls shared by a window's persistent picture, a printer page and the
// recorder tests use. Units are the target's own: pixels on a window, twips on a
// printer page. Colours are &HBBGGRR (red in the low byte); only the low 24 bits count.
// Font, text colour, line width and line style carry over between calls. Text is placed
// by its top-left corner.
class PaintTarget {
public:
    virtual ~PaintTarget() = default;

    virtual void setFont(const PaintFont& font) = 0;
    virtual PaintFont font() const = 0;
    virtual void setTextColour(std::uint32_t bgr) = 0;
    virtual std::uint32_t textColour() const = 0;
    virtual void setLineWidth(int width) = 0;
    virtual int lineWidth() const = 0;
    virtual void setLineStyle(LineStyle style) = 0;
    virtual LineStyle lineStyle() const = 0;

    virtual void text(int x, int y, const QString& text) = 0;
    virtual void line(int x1, int y1, int x2, int y2, std::uint32_t bgr) = 0;
    // Box with corners (x1, y1) and (x2, y2), filled with the colour or outlined in it.
    virtual void box(int x1, int y1, int x2, int y2, std::uint32_t bgr, bool filled) = 0;
    // Clears everything drawn (the window's back colour; a printer ignores it).
    virtual void clear() = 0;

    // Size of a text in the current font, in the target's units.
    virtual int textWidth(const QString& text) const = 0;
    virtual int textHeight(const QString& text) const = 0;

    // Draws a picture with its top-left corner at (x, y) at its own size: a pixel of the
    // picture is a pixel on a window and 15 twips on a printer page.
    virtual void picture(int x, int y, const QImage& image)
    {
        (void)x;
        (void)y;
        (void)image;
    }

    void setFontSize(double points)
    {
        PaintFont f = font();
        f.size = points;
        setFont(f);
    }
};

} // namespace tolmar
