#pragma once
#include "platform/control_array.h"
#include "platform/image.h"
#include "mimic/ui/mimic_pictures.h"
#include "platform/picture_box.h"

#include <QLabel>
#include <QPointer>
#include <QString>

namespace tolmar {

class ControlHost;
class DrawSurface;

// The main window's control arrays of the mimic screens' elements. Element 0 of each is
// its pattern: hidden on the first screen's picture box, never shown or changed; every
// element is made from it by create(i). Beside them, the hidden frame pictures of the
// mechanism overlays. (Menu_Text and Go_Block_Label are the main window's own.)
//
// Signal_Picture and Contora1 hold display controls made by class identifier through the
// control host, made only when a project's elements need them: until
// ensureHostedPatterns() has made element 0 (the screens' element building calls it), and
// while a class is not registered, create() raises Fault; hostedPatternError() tells why
// after a failed attempt, and the next ensureHostedPatterns() tries the registry again.
class MimicControls {
public:
    // The display controls are made and copied through `host`, which outlives these arrays.
    explicit MimicControls(ControlHost& host);
    MimicControls(const MimicControls&) = delete;
    MimicControls& operator=(const MimicControls&) = delete;

    // Makes the patterns in screen0 and the frame pictures in client, all hidden. Once.
    // The display-control patterns wait for ensureHostedPatterns().
    void build(DrawSurface& screen0, QWidget& client);

    // Makes the missing display-control patterns; false when one is still missing.
    bool ensureHostedPatterns();
    // Why a display-control pattern is missing; empty when both exist.
    QString hostedPatternError() const;

    // Value labels: Consolas 14.25 bold, black on white, caption "0", auto-size.
    ControlArray<QLabel> Parametr_Label{QStringLiteral("Parametr_Label")};
    // Signal indicators (Signal controls): ForeColor 0.
    ControlArray<QWidget> Signal_Picture;
    // Text signals: "Сигнализация", Consolas 9.75 bold, red on yellow, auto-size, cross-hair.
    ControlArray<QLabel> Text_Signal_Picture{QStringLiteral("Text_Signal_Picture")};
    // Shapes (Contora controls): BackStyle 0, BorderWidth 3, BorderColor 255.
    ControlArray<QWidget> Contora1;
    // Level bars: back part blue, front part yellow; no border, cross-hair.
    ControlArray<PictureBox> Level_Picture{QStringLiteral("Level_Picture")};
    ControlArray<PictureBox> Level_Picture_1{QStringLiteral("Level_Picture_1")};
    // Operator controls: no picture, 60 x 60, picture stretched.
    ControlArray<Image> Control_Image{QStringLiteral("Control_Image")};
    // Mechanisms: base picture and the overlays of kinds 0..7 (Krylcatka) and 8..21
    // (Motor); not stretched, so each takes its picture's size.
    ControlArray<Image> Ventilator_Picture{QStringLiteral("Ventilator_Picture")};
    ControlArray<Image> Krylcatka{QStringLiteral("Krylcatka")};
    ControlArray<Image> Motor{QStringLiteral("Motor")};
    // Menu-button pictures: 123 x 44, not stretched.
    ControlArray<Image> Menu_Image{QStringLiteral("Menu_Image")};
    // Text labels: Arial 9.75 bold, transparent, auto-size.
    ControlArray<QLabel> Text_Label_Label{QStringLiteral("Text_Label_Label")};
    // Trend pictures: 100 x 60, stretched.
    ControlArray<Image> Grafik_Image{QStringLiteral("Grafik_Image")};
    // Clocks: time 61 x 27, Arial 14.25 bold, green on dark green; date 61 x 15, centred,
    // Courier New 8.25 bold on white; both with a single-line border.
    ControlArray<QLabel> Real_Clock{QStringLiteral("Real_Clock")};
    ControlArray<QLabel> Real_Time{QStringLiteral("Real_Time")};

    // Frame pictures of the overlays, elements 0..count - 1 (see MechanismFrames).
    ControlArray<Image> Image_Vent1{QStringLiteral("Image_Vent1")};
    ControlArray<Image> Image_Vent01{QStringLiteral("Image_Vent01")};
    ControlArray<Image> ImageMotorHoriz{QStringLiteral("ImageMotorHoriz")};
    ControlArray<Image> ImageMotorVert{QStringLiteral("ImageMotorVert")};
    ControlArray<Image> PictureSnek{QStringLiteral("PictureSnek")};
    ControlArray<Image> PictureKonveer_R{QStringLiteral("PictureKonveer_R")};
    ControlArray<Image> PictureNoria_L{QStringLiteral("PictureNoria_L")};
    ControlArray<Image> PictureNoria_R{QStringLiteral("PictureNoria_R")};
    ControlArray<Image> PictureKonveer_L45{QStringLiteral("PictureKonveer_L45")};
    ControlArray<Image> PictureKonveer_R45{QStringLiteral("PictureKonveer_R45")};
    // Bare impellers that replace a masked fan's base picture: 28 x 28 and 20 x 20.
    Image* Krylcatka1 = nullptr;
    Image* Krylcatka0 = nullptr;

    // The frame array of a set.
    ControlArray<Image>& frames(MechanismFrames set);

private:
    void buildPatterns(DrawSurface& screen0);
    void buildFrames(QWidget& client);

    ControlHost& host_;
    QPointer<DrawSurface> screen0_;
    QString signalError_;
    QString contoraError_;
};

} // namespace tolmar
