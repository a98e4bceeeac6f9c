#pragma once
#include "model/block_model.h"
#include "model/io_graf.h"
#include "model/project_tables.h"
#include "platform/control_array.h"
#include "platform/menu_items.h"
#include "platform/reporter.h"
#include "platform/timer.h"
#include "platform/window_registry.h"

#include <QLabel>
#include <QPointer>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QLineEdit;
class QScrollArea;
class QScrollBar;

namespace tolmar {

class DrawSurface;

// The I/O oscilloscope: the recorded channels as rows and traces in one wide picture,
// a cursor that reads the samples under it, per-channel names, colours and scales.
class Grafik_NEW_Z7_IO : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Grafik_NEW_Z7_IO";
    // `mainWindow` is the window it is placed beside; the save dialog proposes the
    // project's name.
    Grafik_NEW_Z7_IO(IoGrafTables& graf, IoRecord& record, const BlockModel& blocks, const ProjectTables& project,
                     QWidget* mainWindow, Reporter& reporter);
    ~Grafik_NEW_Z7_IO() override;

    MenuItems& menus() { return *menus_; }

    // Commands and events.
    void Form_Click();
    void Name_IO_Z7_Click(int k);
    void aINP_OUT_Click(int k);
    void Name_IO_Z7_DblClick(int k);
    void Name_IO_Z7_Text_Enter();
    void Mashtab_Enter(QLineEdit* box);
    void Type_Grafik_Click();
    void Cur_OFF_ON_Click();
    void Grafik_K3_Click();
    void Grafik_K3_DblClick();
    void OFF_ON_IO_DblClick(int c);
    void mnuLoadOSC_Click();
    void mnuDelGraf_Click();
    void mnuDelOSC_Z7_Click();
    void mnuOpen_Click();
    void mnuSave_Click();

    // The full redraw (Timer4's handler) and the row redraw of digital channel c.
    void Timer4_Timer();
    void rowRedraw(int c);

    // Cursor handle events (positions in the handle's pixels) and scrolling.
    void LineCursor1_MouseDown(QPoint pos);
    void LineCursor1_MouseMove(Qt::MouseButtons buttons, QPoint pos);
    void LineCursor1_MouseUp();
    void HScroll1_Change(int value);
    void Timer5_Timer();

    // Colour of a lamp (&HBBGGRR).
    std::uint32_t lampColour(int c) const { return lampColour_.at(static_cast<std::size_t>(c)); }
    std::uint32_t cursorColour() const { return cursorColour_; }

    QWidget* GR_GR = nullptr;
    DrawSurface* Grafik_K3 = nullptr;
    QLabel* LineCursor = nullptr;
    QLabel* LineCursor1 = nullptr;
    QLabel* Cur_Ekran = nullptr;
    QScrollBar* HScroll1 = nullptr;
    ControlArray<QLabel> Name_IO_Z7{QStringLiteral("Name_IO_Z7")};
    ControlArray<QLabel> aINP_OUT{QStringLiteral("aINP_OUT")};
    ControlArray<QLabel> OFF_ON_IO{QStringLiteral("OFF_ON_IO")};
    QLineEdit* Time_ms = nullptr;
    QFrame* Curr_Data = nullptr;
    QLineEdit* Mashtab_Y_min = nullptr;
    QLineEdit* Mashtab_Y_max = nullptr;
    QCheckBox* Type_Grafik = nullptr;
    QCheckBox* Cur_OFF_ON = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Name_IO_Z7_Text = nullptr;
    Timer Timer4{nullptr, 100, false};
    Timer Timer5{nullptr, 50, true};

protected:
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildControls(QWidget* body);
    void selectChannel(int k);
    void setLamp(int c, std::uint32_t bgr);
    void setValueBoxColours(int k);
    void clearAndRedraw();
    void applyReadFile(std::uint32_t background);
    void redrawAfterRead();
    void writeFile(const QString& path);

    IoGrafTables& g_;
    IoRecord& record_;
    const BlockModel& blocks_;
    const ProjectTables& project_;
    QPointer<QWidget> main_;
    Reporter& reporter_;
    std::unique_ptr<MenuItems> menus_;
    QScrollArea* scroll_ = nullptr;
    QWidget* body_ = nullptr;
    std::array<std::uint32_t, 46> lampColour_{};
    std::uint32_t cursorColour_ = 0x00FFFF;
    std::uint32_t valueBack_ = 0;
    std::array<std::uint32_t, 6> valueText_{};
    bool gridPressed_ = false;
};

} // namespace tolmar
