#pragma once
#include "platform/control_array.h"
#include "project/prt_layout.h"
#include "mimic/ui/element_events.h"
#include "mimic/ui/screen_elements.h"

#include <QObject>

class QLabel;
class QLineEdit;

namespace tolmar {

class DrawSurface;
class Image;
class OversizedElements;
class TabControl;
class Timer;
struct ScreenExtras;
struct ScreenTables;

// The main window's patterns and pictures that mechanisms, text labels, trend pictures,
// clocks, operator controls and menu buttons are made from; the warning line. Each
// element is a copy of its array's element 0, which stays hidden and unchanged.
struct EquipmentPatterns {
    ControlArray<Image>* Ventilator_Picture = nullptr;
    ControlArray<Image>* Krylcatka = nullptr;
    ControlArray<Image>* Motor = nullptr;
    Image* Krylcatka1 = nullptr;
    Image* Krylcatka0 = nullptr;
    ControlArray<QLabel>* Text_Label_Label = nullptr;
    ControlArray<Image>* Grafik_Image = nullptr;
    ControlArray<QLabel>* Real_Clock = nullptr;
    ControlArray<QLabel>* Real_Time = nullptr;
    ControlArray<Image>* Control_Image = nullptr;
    ControlArray<Image>* STOP_Image = nullptr;
    ControlArray<Image>* Menu_Image = nullptr;
    ControlArray<QLineEdit>* Menu_Text = nullptr;
    QLineEdit* Varning_Text = nullptr;
};

// The window steps of sections 6 to 12, each run when its section's tables are committed.
// Elements are copies of their patterns in their screens' picture boxes, keyed in
// ScreenElements, their mouse events reported through ElementEvents:
//   {Mechanism, s, j}        part 0 base picture (Ventilator_Picture), part 1 overlay
//                            (Krylcatka for kinds 0..7, Motor for 8..21);
//   {TextLabel, s, j}        j = 0..64;
//   {TrendPicture, r, 0}     record r, on screen r - 1;
//   {Clock, r, 0}            record r, on screen r - 1: part 0 Real_Clock, part 1 Real_Time;
//   {OperatorControl, s, j}  Control_Image: presses and releases, any button;
//   {MenuButton, s, j}       part 0 Menu_Image, part 1 Menu_Text: clicks on either.
// Removing an element clears its existence field. Elements of a screen without a picture
// box (screen 16; record 0 of trend pictures and clocks) and mechanisms of a kind outside
// 0..21 get no control; their records stay in the tables.
//
// The elements go into the picture boxes SCADA_Picture, the tab captions onto SCADA_SSTab
// (which keeps the warning line in front whenever it is brought forward); the equipment
// step switches Timer_Vent on. Elements too large for their screen are left out and noted
// in `oversized`.
class EquipmentElements : public QObject {
    Q_OBJECT

public:
    EquipmentElements(ScreenTables& tables, ScreenElements& elements, ElementEvents& events,
                      const EquipmentPatterns& controls, ControlArray<DrawSurface>& SCADA_Picture,
                      TabControl& SCADA_SSTab, Timer& Timer_Vent, OversizedElements& oversized,
                      QObject* parent = nullptr);

    // Runs the step that follows a committed section; the equipment step ends with
    // Timer_Vent enabled and the overlay pass. The tab captions and back colours, which have
    // no table, come from the `extras` of the project being committed.
    void sectionCommitted(PrtSection section, const ScreenExtras& extras);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMechanisms(const ScreenExtras& extras);
    // Gives each mechanism's overlay its first picture and its place (a set mask bit on a
    // fan swaps the base for the bare impeller).
    void placeOverlays();
    void createTextLabels();
    void applyBackColours(const ScreenExtras& extras);
    void createTrendPictures();
    void createClocks();
    void createOperatorControls();
    void createMenuButtons();

    int screens() const;
    QWidget* box(int screen) const;
    // The closing lines of record (0, item) that act on the window.
    void applyScreenSettings(int item, const ScreenExtras& extras);
    void placeWarningLine();

    ScreenTables& t_;
    ScreenElements& elements_;
    ElementEvents& events_;
    EquipmentPatterns c_;
    ControlArray<DrawSurface>& boxes_;
    TabControl& tab_;
    Timer& timerVent_;
    OversizedElements& oversized_;
};

} // namespace tolmar
