#pragma once
// The signal indicator: one symbol (square, circle, four triangles, two valves) in one colour.
#include "controls/common/elements.h"
#include "controls/common/hosted_control.h"
#include "controls/common/label_mouse.h"

#include <QVariant>
#include <QWidget>
#include <array>

namespace tolmar {

// Child elements, painted in this order (Label1 in front).
struct SignalElements {
    controls::LabelElement KWADRAT;
    controls::ShapeElement sCircle;
    std::array<controls::LineElement, 51> Line1;
    controls::LabelElement Label1;

    bool operator==(const SignalElements&) const = default;
};

class Signal : public QWidget, public controls::HostedControl {
    Q_OBJECT
    Q_INTERFACES(tolmar::controls::HostedControl)
    Q_CLASSINFO("ClassId", "{BADA702D-D272-413D-A913-633D342C0535}")
    Q_CLASSINFO("ProgId", "Signal_Z7.Signal")
    Q_CLASSINFO("DefaultInterface", "_Signal")
    Q_CLASSINFO("EventInterface", "__Signal")
    Q_CLASSINFO("dispid:Type_Signal", "68030002")
    Q_CLASSINFO("dispid:Border_Style", "68030001")
    Q_CLASSINFO("dispid:ForeColor", "68030000")
    Q_CLASSINFO("event:Click", "1")
    Q_CLASSINFO("event:DblClick", "2")
    Q_CLASSINFO("event:MouseDown", "3")
    Q_CLASSINFO("event:MouseMove", "4")
    Q_CLASSINFO("event:MouseUp", "5")
    Q_PROPERTY(quint8 Type_Signal READ Type_Signal WRITE setType_Signal)
    Q_PROPERTY(quint8 Border_Style READ Border_Style WRITE setBorder_Style)
    Q_PROPERTY(qint32 ForeColor READ ForeColor WRITE setForeColor)

public:
    explicit Signal(QWidget* parent = nullptr);
    ~Signal() override;

    quint8 Type_Signal() const { return type_; }
    quint8 Border_Style() const { return borderStyle_; }
    qint32 ForeColor() const { return foreColor_; }
    void setType_Signal(quint8 value);
    void setBorder_Style(quint8 value);
    void setForeColor(qint32 value);

    // Sets a property by name; returns the reason when the value cannot be taken.
    Q_INVOKABLE QString putProperty(const QString& name, const QVariant& value) override;
    // A new instance without saved state.
    Q_INVOKABLE void initNew() override;
    Q_INVOKABLE QVariantList saveState() const override;
    // Returns the reason when the bag cannot be restored; nothing changes then.
    Q_INVOKABLE QString restoreState(const QVariantList& bag) override;

    const SignalElements& elements() const { return el_; }
    // Inner width and height in drawing units.
    double scaleWidth() const { return 50.0 * width() / pixelsPer50X_; }
    double scaleHeight() const { return 50.0 * height() / pixelsPer50Y_; }
    QPointF toUnits(QPointF pixels) const;
    int redrawCount() const { return redraws_; }

    // Instances alive in this library.
    static int liveInstances();

signals:
    void Click();
    void DblClick();
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);
    // The saved state is out of date.
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void redraw();
    bool layOut();
    void applyVisibility();
    QPointF px(double x, double y) const;
    QRectF pxRect(double x, double y, double w, double h) const;
    void updateIfChanged(const SignalElements& before);
    bool onLabel(QPointF pos) const;

    quint8 type_ = 0;
    quint8 borderStyle_ = 0;
    qint32 foreColor_ = 0;
    SignalElements el_;
    // Pixels that measure 50 drawing units; 50 while the unit is the pixel.
    double pixelsPer50X_ = 50;
    double pixelsPer50Y_ = 50;
    QSize laidOutSize_;
    int redraws_ = 0;
    controls::LabelMouse mouse_;
};

} // namespace tolmar
