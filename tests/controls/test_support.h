#pragma once
// Helpers for the control tests: rendering, event recording, shown hosts.
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <QWidget>
#include <memory>

namespace controls_test {

inline const QRgb kUntouched = qRgb(1, 2, 3);

// One entry of a saved property bag.
inline QVariant entry(const char* name, const QVariant& value, const QVariant& defaultValue)
{
    return QVariant(QVariantList{QString::fromLatin1(name), value, defaultValue});
}

// Draws the control alone over a known colour.
inline QImage rendered(QWidget& w)
{
    QImage img(w.size(), QImage::Format_ARGB32);
    img.fill(kUntouched);
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// A shown window holding the control at 0, 0, so window and control coordinates agree.
struct ShownHost {
    QWidget window;
    explicit ShownHost(QWidget& control)
    {
        window.resize(200, 200);
        control.setParent(&window);
        control.move(0, 0);
        control.show();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
    }
    ~ShownHost()
    {
        // The control belongs to the test, not to this window.
        for (QObject* child : window.children())
            if (auto* w = qobject_cast<QWidget*>(child))
                w->setParent(nullptr);
    }
    QWindow* handle() { return window.windowHandle(); }
};

} // namespace controls_test
