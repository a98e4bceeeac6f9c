/*
 * Builds the hidden pattern controls and mechanism frame pictures that MimicControls holds.
 * build() runs once: it records the first screen, puts the frame pictures on the client area and
 * the plain patterns on the screen. The two arrays of host-made controls get their element 0
 * later, from ensureHostedPatterns(), which makes them through the ControlHost by class identifier
 * and keeps the reason for each failure for hostedPatternError(). Their cloners copy element 0
 * through the same host and throw Fault when a copy fails. frames() maps a MechanismFrames value
 * to its array.
 */
#include "mimic_controls.h"

#include "controls/common/control_ids.h"
#include "model/fault.h"
#include "platform/control_host/control_host.h"
#include "platform/draw_surface.h"

#include <QFont>
#include <QPalette>

namespace tolmar {

namespace {

// Uses a fractional point size, so sizes such as 14.25 and 9.75 keep their quarter points.
QFont font(const QString& family, qreal points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// An invalid back colour, such as a default QColor(), leaves the palette's window colour alone and
// turns background filling off, so the widget shows the screen behind it.
void colours(QWidget& w, const QColor& text, const QColor& back)
{
    QPalette pal = w.palette();
    pal.setColor(QPalette::WindowText, text);
    if (back.isValid())
        pal.setColor(QPalette::Window, back);
    w.setPalette(pal);
    w.setAutoFillBackground(back.isValid());
}

// A new element of a display-control array: the pattern's class restored from the
// pattern's saved state.
ControlArray<QWidget>::Cloner hostedCloner(ControlHost& host, const QString& array)
{
    // Keeps the host by reference and the array name by value. When the host returns null, it
    // throws a BadValue Fault whose text is "<array>: <host's reason>".
    return [&host, array](const QWidget& pattern, QWidget* parent) {
        QString error;
        QWidget* w = host.clone(&pattern, parent, &error);
        if (!w)
            throw Fault(Fault::Kind::BadValue, (array + QStringLiteral(": ") + error).toStdString());
        return w;
    };
}

// One integer design property, by name, set on a newly made host control.
struct HostedProperty {
    const char* name;
    int value;
};

// Makes element 0 of a display-control array, hidden, with its design values. On failure
// the array stays without it and error says why.
bool makeHostedPattern(ControlHost& host, ControlArray<QWidget>& array, const char* classId,
                       DrawSurface& screen0, std::initializer_list<HostedProperty> design, QString& error)
{
    // When element 0 already exists, the error is cleared so hostedPatternError() stops reporting
    // it, and the host is not called.
    if (array.exists(0)) {
        error.clear();
        return true;
    }
    QString why;
    QWidget* w = host.create(QLatin1String(classId), &screen0, &why);
    if (!w) {
        error = QStringLiteral("%1: %2").arg(array.name(), why);
        return false;
    }
    w->hide();
    for (const HostedProperty& p : design) {
        // Stops at the first property the host refuses and deletes the half-set control, so
        // element 0 stays absent and the next call starts again from create.
        if (!host.setProperty(w, QLatin1String(p.name), p.value, &why)) {
            delete w;
            error = QStringLiteral("%1: %2").arg(array.name(), why);
            return false;
        }
    }
    // Becomes element 0 only after every design property has been set.
    array.addDesigned(0, w);
    error.clear();
    return true;
}

// Makes a T on the parent, hides it and stores it as element 0, then returns it so the caller can
// set its design values.
template <class T>
T* pattern(ControlArray<T>& array, QWidget& parent)
{
    auto* w = new T(&parent);
    w->hide();
    array.addDesigned(0, w);
    return w;
}

// A named hidden picture that belongs to no array; its size is given apart from the function that
// draws it.
Image* hiddenImage(QWidget& parent, const QString& name, QSize size, std::function<QPixmap()> draw)
{
    auto* img = new Image(&parent);
    img->setObjectName(name);
    img->setPicture(size, std::move(draw));
    img->hide();
    return img;
}

} // namespace

// Only Signal_Picture and Contora1 get a cloner that copies through the host; host_ is kept for
// ensureHostedPatterns().
MimicControls::MimicControls(ControlHost& host)
    : Signal_Picture(QStringLiteral("Signal_Picture"), nullptr, hostedCloner(host, QStringLiteral("Signal_Picture"))),
      Contora1(QStringLiteral("Contora1"), nullptr, hostedCloner(host, QStringLiteral("Contora1"))), host_(host)
{
}

void MimicControls::build(DrawSurface& screen0, QWidget& client)
{
    // screen0_ is set before anything is built, so a second call returns at once.
    if (screen0_)
        return;
    screen0_ = &screen0;
    buildFrames(client);
    buildPatterns(screen0);
}

void MimicControls::buildPatterns(DrawSurface& screen0)
{
    // The auto-size labels are not measured here: every copy is fitted to its own text and
    // font when it is made, and measuring would load their fonts before the first window.
    QLabel* value = pattern(Parametr_Label, screen0);
    value->setText(QStringLiteral("0"));
    value->setFont(font(QStringLiteral("Consolas"), 14.25, true));
    colours(*value, Qt::black, Qt::white);

    QLabel* textSignal = pattern(Text_Signal_Picture, screen0);
    textSignal->setText(QStringLiteral("Сигнализация"));
    textSignal->setFont(font(QStringLiteral("Consolas"), 9.75, true));
    // Red text on a yellow background.
    colours(*textSignal, QColor(0xFF, 0, 0), QColor(0xFF, 0xFF, 0));
    textSignal->setCursor(Qt::CrossCursor);

    // The level bar has two parts of the same 20 x 100 size: a blue back and a yellow front, which
    // the refresh finds as part 1.
    PictureBox* back = pattern(Level_Picture, screen0);
    back->setBackColor(QColor(0, 0, 0xFF));
    back->setCursor(Qt::CrossCursor);
    back->resize(20, 100);
    PictureBox* front = pattern(Level_Picture_1, screen0);
    front->setBackColor(QColor(0xFF, 0xFF, 0));
    front->setCursor(Qt::CrossCursor);
    front->resize(20, 100);

    Image* control = pattern(Control_Image, screen0);
    // Stretched, so any picture fills the 60 x 60 control.
    control->setStretch(true);
    control->resize(60, 60);

    pattern(Ventilator_Picture, screen0)->resize(32, 32);
    // The pictures are drawn when first needed.
    pattern(Krylcatka, screen0)->setPicture(mechanismFrameSize(MechanismFrames::Image_Vent1),
                                            [] { return mechanismFrame(MechanismFrames::Image_Vent1, 0); });
    pattern(Motor, screen0)->setPicture(mechanismFrameSize(MechanismFrames::ImageMotorHoriz),
                                        [] { return mechanismFrame(MechanismFrames::ImageMotorHoriz, 1); });

    pattern(Menu_Image, screen0)->setPicture(QSize(123, 44), [] { return menuButtonPicture(); });

    QLabel* text = pattern(Text_Label_Label, screen0);
    text->setFont(font(QStringLiteral("Arial"), 9.75, true));
    // The default QColor is invalid, so the label has no background fill.
    colours(*text, Qt::black, QColor());

    Image* trend = pattern(Grafik_Image, screen0);
    trend->setStretch(true);
    // The picture and the control are both 100 x 60.
    trend->setPicture(QSize(100, 60), [] { return trendPicture(); });
    trend->resize(100, 60);

    QLabel* clock = pattern(Real_Clock, screen0);
    clock->setFrameStyle(QFrame::Box | QFrame::Plain);
    clock->setFont(font(QStringLiteral("Arial"), 14.25, true));
    colours(*clock, QColor(0, 0xFF, 0), QColor(0, 0x40, 0));
    clock->resize(61, 27);
    QLabel* date = pattern(Real_Time, screen0);
    date->setFrameStyle(QFrame::Box | QFrame::Plain);
    date->setAlignment(Qt::AlignCenter);
    date->setFont(font(QStringLiteral("Courier New"), 8.25, true));
    colours(*date, Qt::black, Qt::white);
    date->resize(61, 15);
}

bool MimicControls::ensureHostedPatterns()
{
    // Without build() there is no screen to put the patterns on. Both reasons are set, so
    // hostedPatternError() reports it for each array.
    if (!screen0_) {
        signalError_ = contoraError_ = QStringLiteral("the mimic screens are not built");
        return false;
    }
    // Both are tried even when the first fails, so each error is refreshed. The result is true
    // only when both element 0s exist.
    const bool signal = makeHostedPattern(host_, Signal_Picture, controls::kSignalClassId, *screen0_,
                                          {{"ForeColor", 0}}, signalError_);
    const bool contora = makeHostedPattern(host_, Contora1, controls::kContoraClassId, *screen0_,
                                           {{"BackStyle", 0}, {"BorderWidth", 3}, {"BorderColor", 255}},
                                           contoraError_);
    return signal && contora;
}

QString MimicControls::hostedPatternError() const
{
    // Joins the reasons that are not empty with "; ". If only Contora1 failed, only its message is
    // returned. If both failed, the result is "Signal_Picture: a; Contora1: b".
    QStringList reasons;
    for (const QString* e : {&signalError_, &contoraError_})
        if (!e->isEmpty())
            reasons << *e;
    return reasons.join(QStringLiteral("; "));
}

void MimicControls::buildFrames(QWidget& client)
{
    // Each k is cast to a set, so the sets are taken as the values 0 to MechanismFrameSetCount -
    // 1.
    for (int k = 0; k < MechanismFrameSetCount; ++k) {
        const auto set = static_cast<MechanismFrames>(k);
        ControlArray<Image>& array = frames(set);
        for (int n = 0; n < mechanismFrameCount(set); ++n) {
            auto* img = new Image(&client);
            // set and n are captured by value, so each image draws its own frame when its picture
            // is first needed.
            img->setPicture(mechanismFrameSize(set), [set, n] { return mechanismFrame(set, n); });
            img->hide();
            // Frame n becomes element n, so an array holds elements 0 to count - 1.
            array.addDesigned(n, img);
        }
    }
    // Krylcatka1 is drawn by bareImpellerPicture(true) at 28 x 28, and Krylcatka0 by
    // bareImpellerPicture(false) at 20 x 20.
    Krylcatka1 =
        hiddenImage(client, QStringLiteral("Krylcatka1"), QSize(28, 28), [] { return bareImpellerPicture(true); });
    Krylcatka0 =
        hiddenImage(client, QStringLiteral("Krylcatka0"), QSize(20, 20), [] { return bareImpellerPicture(false); });
}

ControlArray<Image>& MimicControls::frames(MechanismFrames set)
{
    // Every listed set returns its array. Any other value leaves the switch and raises an Index
    // Fault.
    switch (set) {
    case MechanismFrames::Image_Vent1: return Image_Vent1;
    case MechanismFrames::Image_Vent01: return Image_Vent01;
    case MechanismFrames::ImageMotorHoriz: return ImageMotorHoriz;
    case MechanismFrames::ImageMotorVert: return ImageMotorVert;
    case MechanismFrames::PictureSnek: return PictureSnek;
    case MechanismFrames::PictureKonveer_R: return PictureKonveer_R;
    case MechanismFrames::PictureNoria_L: return PictureNoria_L;
    case MechanismFrames::PictureNoria_R: return PictureNoria_R;
    case MechanismFrames::PictureKonveer_L45: return PictureKonveer_L45;
    case MechanismFrames::PictureKonveer_R45: return PictureKonveer_R45;
    }
    throw Fault(Fault::Kind::Index, "no such frame set");
}

} // namespace tolmar
