/*
 * Declares Contora, a widget that a host drives through the HostedControl interface and Qt's
 * meta-object data. The class info gives the class and program identifiers, the interface names, a
 * dispatch identifier for each property and numbered events. Q_PROPERTY exposes six properties
 * whose getters read straight from the shape element. Mouse input over the label element is raised
 * as the Click, DblClick and mouse signals.
 */
#pragma once
// The shape element of the mimic screens: every property is one of its shape's.
#include "controls/common/elements.h"
#include "controls/common/hosted_control.h"
#include "controls/common/label_mouse.h"

#include <QVariant>
#include <QWidget>

namespace tolmar {

// The defaulted comparison checks both elements member by member. Setters compare a snapshot with
// it to decide whether to repaint.
struct ContoraElements {
    controls::ShapeElement Shape1;
    controls::LabelElement Label1;

    bool operator==(const ContoraElements&) const = default;
};

class Contora : public QWidget, public controls::HostedControl {
    Q_OBJECT
    Q_INTERFACES(tolmar::controls::HostedControl)
    Q_CLASSINFO("ClassId", "{D0728BCC-CEDE-49CF-8144-223EAF854389}")
    Q_CLASSINFO("ProgId", "Contora1.Contora")
    Q_CLASSINFO("DefaultInterface", "_Contora")
    Q_CLASSINFO("EventInterface", "__Contora")
    Q_CLASSINFO("dispid:Shape", "68030000")
    Q_CLASSINFO("dispid:BorderColor", "68030001")
    Q_CLASSINFO("dispid:BorderWidth", "68030002")
    Q_CLASSINFO("dispid:BorderStyle", "68030003")
    Q_CLASSINFO("dispid:BackStyle", "68030004")
    Q_CLASSINFO("dispid:BackColor", "68030005")
    Q_CLASSINFO("event:Click", "1")
    Q_CLASSINFO("event:DblClick", "2")
    Q_CLASSINFO("event:MouseDown", "3")
    Q_CLASSINFO("event:MouseMove", "4")
    Q_CLASSINFO("event:MouseUp", "5")
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(qint16 BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(qint16 BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(qint16 BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(qint32 BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(qint16 Shape READ Shape WRITE setShape)

public:
    explicit Contora(QWidget* parent = nullptr);
    ~Contora() override;

    // BackColor is read as unsigned and BorderColor as signed, so a colour with the top bit set,
    // such as 0x80000005, reads back as -2147483643 through BorderColor.
    quint32 BackColor() const { return el_.Shape1.backColor; }
    qint16 BackStyle() const { return el_.Shape1.backStyle(); }
    qint16 BorderStyle() const { return el_.Shape1.borderStyle(); }
    qint16 BorderWidth() const { return el_.Shape1.borderWidth(); }
    qint32 BorderColor() const { return qint32(el_.Shape1.borderColor); }
    qint16 Shape() const { return el_.Shape1.shape(); }

    // Each returns the reason when the shape refuses the value; nothing changes then.
    QString setBackColor(quint32 value);
    QString setBackStyle(qint16 value);
    QString setBorderStyle(qint16 value);
    QString setBorderWidth(qint16 value);
    QString setBorderColor(qint32 value);
    QString setShape(qint16 value);

    Q_INVOKABLE QString putProperty(const QString& name, const QVariant& value) override;
    Q_INVOKABLE QVariantList saveState() const override;
    // Hands each value to the shape in turn; stops with the reason at the first it refuses.
    Q_INVOKABLE QString restoreState(const QVariantList& bag) override;

    // A read-only view of both elements as they were last set or laid out.
    const ContoraElements& elements() const { return el_; }

    // The library's DllCanUnloadNow allows unloading only while this is zero.
    static int liveInstances();

signals:
    void Click();
    void DblClick();
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);
    // Emitted after every setter the shape accepts, even when the value did not change.
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void layOut();
    QString changed(const char* name, const ContoraElements& before);
    bool onLabel(QPointF pos) const;

    ContoraElements el_;
    // Mouse state kept from one event to the next for raiseMouseEvent.
    controls::LabelMouse mouse_;
};

} // namespace tolmar
