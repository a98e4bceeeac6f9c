#pragma once
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace tolmar {

// An image control: shows its picture at its top-left corner. Without stretch the control
// takes the picture's size when the picture is set; with stretch the picture fills it.
class Image : public QWidget {
    Q_OBJECT

public:
    explicit Image(QWidget* parent = nullptr);

    const QPixmap& picture() const;
    void setPicture(const QPixmap& picture);
    // A picture of the given size that `draw` makes when it is first needed (shown or
    // asked for), once.
    void setPicture(QSize size, std::function<QPixmap()> draw);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QPixmap picture_;
    mutable std::function<QPixmap()> draw_;
    QPixmap scaled_;   // the stretched picture at the size last painted
    bool stretch_ = false;
};

} // namespace tolmar
