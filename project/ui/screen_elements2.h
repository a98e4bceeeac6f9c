#pragma once
#include "platform/control_array.h"
#include "project/ui/screen_elements.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>

#include <map>

class QLabel;
class QLineEdit;

namespace tolmar {

class DrawSurface;
class Image;
class TabControl;
class Timer;
class WindowRegistry;
struct ElementRecordsII;
struct ScreenTables;

// The main window's patterns and pictures that mechanisms, text labels, trend pictures,
// clocks, operator controls and menu buttons are made from; the warning line. Each
// element is a copy of its array's element 0, which stays hidden and unchanged.
struct ElementsIIControls {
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

// Creates the elements of sections 6 to 12 on the screens' picture boxes, keyed in
// ScreenElements:
//   {Mechanism, s, j}        part 0 base picture (Ventilator_Picture), part 1 overlay
//                            (Krylcatka for kinds 0..7, Motor for 8..21);
//   {TextLabel, s, j}        j = 0..64;
//   {TrendPicture, r, 0}     record r, on screen r - 1;
//   {Clock, r, 0}            record r, on screen r - 1: part 0 Real_Clock, part 1 Real_Time;
//   {OperatorControl, s, j}  Control_Image;
//   {MenuButton, s, j}       part 0 Menu_Image, part 1 Menu_Text.
// Removing an element clears its existence field. Elements of a screen without a picture
// box (screen 16; record 0 of trend pictures and clocks) and mechanisms of a kind outside
// 0..21 get no control; their records stay in the tables.
class ScreenElementsII : public QObject {
    Q_OBJECT

public:
    ScreenElementsII(ScreenTables& tables, ScreenElements& elements, const ElementsIIControls& controls,
                     QObject* parent = nullptr);

    // Where the elements go and what runs between the sections.
    void setScreens(ControlArray<DrawSurface>* SCADA_Picture, TabControl* SCADA_SSTab);
    void setTimerVent(Timer* Timer_Vent) { timerVent_ = Timer_Vent; }
    void setWindows(WindowRegistry* windows) { windows_ = windows; }

    // Everything, in file order, from tables already holding the records: mechanisms with
    // the screen settings and the warning line, Timer_Vent enabled, the overlay pass, text
    // labels, back colours, trend pictures, clocks, operator controls, menu buttons.
    void create(const ElementRecordsII& records);

    void createMechanisms(const ElementRecordsII& records);
    // Gives each mechanism's overlay its first picture and its place (a set mask bit on a
    // fan swaps the base for the bare impeller); screens 0..screens.
    void placeOverlays(int screens);
    void createTextLabels(int screens);
    void applyBackColours(const ElementRecordsII& records);
    void createTrendPictures(int screens);
    void createClocks(int screens);
    void createOperatorControls(int screens);
    void createMenuButtons(int screens);

signals:
    // An operator control: any mouse button pressed on it (a double click presses again),
    // and released.
    void pressed(tolmar::ElementKey key);
    void released(tolmar::ElementKey key);
    // A menu button: a click on its picture or on its text.
    void clicked(tolmar::ElementKey key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Report { PressRelease, Click };

    QWidget* box(int screen) const;
    void watch(QWidget* w, const ElementKey& key, Report report);
    // The closing lines of record (0, item) that act on the window.
    void applyScreenSettings(int item, const ElementRecordsII& records);
    void placeWarningLine();

    ScreenTables& t_;
    ScreenElements& elements_;
    ElementsIIControls c_;
    ControlArray<DrawSurface>* boxes_ = nullptr;
    TabControl* tab_ = nullptr;
    Timer* timerVent_ = nullptr;
    WindowRegistry* windows_ = nullptr;

    struct Watched {
        ElementKey key;
        Report report;
    };
    std::map<QObject*, Watched> watched_;
    QPointer<QWidget> pressed_;
};

} // namespace tolmar

Q_DECLARE_METATYPE(tolmar::ElementKey)
