#pragma once
#include <QPixmap>
#include <QWidget>

namespace tolmar {

// An image control: shows its picture at its top-left corner. Without stretch the control
// takes the picture's size when the picture is set; with stretch the picture fills it.
class Image : public QWidget {
    Q_OBJECT

public:
    explicit Image(QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
};

} // namespace tolmar
