#pragma once
#include "platform/paint_target.h"

#include <QColor>
#include <QFont>

class QPainter;
class QPaintDevice;

namespace tolmar {

// &HBBGGRR to a colour and back; only the low 24 bits count.
QColor colourFromBgr(std::uint32_t bgr);
std::uint32_t bgrFromColour(const QColor& colour);

// A font's name, size (a pixel-sized font: 8.25), bold, italic, underline and strike-through.
PaintFont paintFontOf(const QFont& font);
// The font with the chosen name, bold and italic, and the chosen size when it is above 0.
void takeFontChoice(QFont& font, const PaintFont& chosen);

// The drawing calls on a QPainter, in units of `unitsPerInch` (1440 for twips). Line
// widths are device pixels. Sizes of text are measured on the device, so they are right
// before any painting starts.
class PainterTarget : public PaintTarget {
public:
    PainterTarget(QPaintDevice& device, double unitsPerInch, double defaultFontSize);

    // The painter that draws (active on the device), or null: drawing then does nothing.
    void setPainter(QPainter* painter) { painter_ = painter; }
    // Units per picture pixel (15 for twips: a picture pixel is 1/96 inch).
    void setPictureScale(double unitsPerPixel) { pictureScale_ = unitsPerPixel; }

    void setFont(const PaintFont& font) override;
    PaintFont font() const override { return font_; }
    void setTextColour(std::uint32_t bgr) override { textColour_ = bgr & 0xFFFFFFu; }
    std::uint32_t textColour() const override { return textColour_; }
    void setLineWidth(int width) override { width_ = width < 1 ? 1 : width; }
    int lineWidth() const override { return width_; }
    void setLineStyle(LineStyle style) override { style_ = style; }
    LineStyle lineStyle() const override { return style_; }

    void text(int x, int y, const QString& text) override;
    void line(int x1, int y1, int x2, int y2, std::uint32_t bgr) override;
    void box(int x1, int y1, int x2, int y2, std::uint32_t bgr, bool filled) override;
    void clear() override {}
    void picture(int x, int y, const QImage& image) override;
    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;

    // The Qt font the current font draws with.
    QFont qtFont() const { return qfont_; }

private:
    double toDevice(double units) const { return units * scale_; }
    QPen pen(std::uint32_t bgr) const;

    QPaintDevice& device_;
    QPainter* painter_ = nullptr;
    double scale_;            // device units per unit
    double pictureScale_ = 1;
    double defaultSize_;
    PaintFont font_;
    QFont qfont_;
    std::uint32_t textColour_ = 0;
    int width_ = 1;
    LineStyle style_ = LineStyle::Solid;
};

} // namespace tolmar
