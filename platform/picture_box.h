#pragma once
#include "platform/draw_surface.h"

namespace tolmar {

// A picture box: a drawing surface with a border style, 0 none or 1 a single dark line
// round its edge.
class PictureBox : public DrawSurface {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    int borderStyle() const { return borderStyle_; }
    // Raises Fault for a style other than 0 and 1.
    void setBorderStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int borderStyle_ = 0;
};

// What a new element of a picture-box array takes over from its pattern.
void copyControlProperties(const PictureBox& from, PictureBox& to);

} // namespace tolmar
