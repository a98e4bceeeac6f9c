/*
 * Connects the mouse events of every element array, and of the single graph and stamp widgets, to
 * dragging. It also moves the resize handle Zoom(2) onto a clicked line, picture or graph. A
 * mouse-down stores the press point in Mouse_Down_XY. Each later left-button move snaps the
 * element to the grid step through dragMove and writes the snapped place into that kind's X/Y
 * slot. Zoom_Mode records what the handle was put on (1 line, 2 picture, 3 graph), and only mode 1
 * resizes anything here. The file also opens the grid-step and parameter dialogs and shows the
 * parameter template styled from slot 0.
 */
#include "designer/element_drag.h"
#include "designer/ui/parameter_dialogs.h"
#include "designer/ui/rep_form.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"
#include "platform/draw_surface.h"
#include "platform/painter_target.h"

#include <QLabel>

#include <limits>

// The parameter element, the grid step, dragging and the resize handle.

namespace tolmar {

namespace {

// A dialog of the designer, made afresh for every opening and unloaded with it.
template <class D>
D* freshDialog(const WindowOpener<D>& opener)
{
    // Returns null when the opener holds nothing, and the callers then open no dialog.
    return opener ? &opener.fresh() : nullptr;
}

template <class T>
void storeWhole(T& field, int v)
{
    // A value outside the field's range leaves the field unchanged instead of wrapping. For a
    // 16-bit field, 40000 is not stored and the old value stays.
    if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max())
        field = static_cast<T>(v);
}

bool leftAlone(Qt::MouseButtons buttons)
{
    // True only for the left button alone. Holding left and right together gives false, so no drag
    // happens.
    return buttons == Qt::LeftButton;
}

} // namespace

void Rep_form::connectDragging()
{
    // The array index is ignored: only the press point is kept, and every kind's move handler
    // reads it back.
    auto remember = [this](int, Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) {
        storeWhole(d_.Mouse_Down_XY(0), pos.x());
        storeWhole(d_.Mouse_Down_XY(1), pos.y());
    };
    auto wire = [this, remember](auto& array, TipKind kind) {
        connect(&array, &ControlArrayBase::mouseDown, this, remember);
        connect(&array, &ControlArrayBase::mouseMove, this,
                [this, &array, kind](int i, Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos) {
                    if (array.exists(i))
                        elementMouseMove(kind, i, array(i), buttons, pos);
                });
    };
    wire(Rep_parametr, TipKind::Parameter);
    wire(Label1, TipKind::Text);
    wire(Line_1, TipKind::Line);
    wire(MSFlexGrid1, TipKind::Table);
    wire(Image_Rep, TipKind::Picture);
    connect(&Singles, &ControlArrayBase::mouseDown, this, remember);
    connect(&Singles, &ControlArrayBase::mouseMove, this,
            [this](int i, Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos) {
                // Singles members are told apart by index. Any index other than the graph or the
                // stamp moves nothing.
                if (i == kGraphElement)
                    elementMouseMove(TipKind::Graph, 0, *Grafik_Rep, buttons, pos);
                else if (i == kStampElement)
                    elementMouseMove(TipKind::Stamp, 0, *Data_Time, buttons, pos);
            });

    connect(&Zoom, &ControlArrayBase::mouseDown, this, remember);
    connect(&Zoom, &ControlArrayBase::mouseMove, this,
            [this](int, Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos) { handleMouseMove(buttons, pos); });

    connect(&Line_1, &ControlArrayBase::clicked, this, [this](int i) { Line_1_Click(i); });
    connect(&Image_Rep, &ControlArrayBase::clicked, this, [this](int i) { Image_Rep_Click(i); });
    connect(&Singles, &ControlArrayBase::clicked, this, [this](int i) {
        if (i == kGraphElement)
            Grafik_Rep_Click();
    });
}

void Rep_form::elementMouseMove(TipKind kind, int index, QWidget& element, Qt::MouseButtons buttons, QPoint pos)
{
    // The tooltip is refreshed below on every move, even when the form is locked or no drag is
    // under way.
    if (leftAlone(buttons) && !locked()) {
        const QPoint down(d_.Mouse_Down_XY(0), d_.Mouse_Down_XY(1));
        const DragMove m = dragMove(element.pos(), down, pos, d_.Setka_Step(0), kElementBottom);
        element.move(m.place);
        storePlace(kind, index, m.snapped);
    }
    // Only a parameter's tooltip carries its font size, and the other kinds pass 0.
    const double points = kind == TipKind::Parameter ? element.font().pointSizeF() : 0.0;
    element.setToolTip(elementTip(kind, index, element.x(), element.y(), points));
}

void Rep_form::storePlace(TipKind kind, int index, QPoint snapped)
{
    const int x = snapped.x();
    const int y = snapped.y();
    auto store = [&](auto& xs, auto& ys, int last) {
        // Index 0, the template, is never stored, and indexes past the kind's last slot are
        // dropped as well.
        if (index >= 1 && index <= last) {
            storeWhole(xs(index), x);
            storeWhole(ys(index), y);
        }
    };
    switch (kind) {
    case TipKind::Parameter:
        store(d_.Rep_Parametr_X, d_.Rep_Parametr_Y, DesignerTables::kParameters);
        break;
    case TipKind::Text:
        store(d_.Rep_Text_X, d_.Rep_Text_Y, DesignerTables::kTexts);
        break;
    case TipKind::Line:
        store(d_.Rep_Line_X, d_.Rep_Line_Y, DesignerTables::kLines);
        break;
    case TipKind::Table:
        store(d_.Rep_Tab_X, d_.Rep_Tab_Y, DesignerTables::kTables);
        break;
    case TipKind::Picture:
        store(d_.Rep_Image_X, d_.Rep_Image_Y, DesignerTables::kPictures);
        break;
    case TipKind::Graph:
        storeWhole(d_.Rep_Graf_X, x);
        storeWhole(d_.Rep_Graf_Y, y);
        break;
    case TipKind::Stamp:
        // The stamp's coordinates are assigned directly, without storeWhole's range check.
        d_.Rep_Time_X = x;
        d_.Rep_Time_Y = y;
        break;
    }
}

void Rep_form::handleMouseMove(Qt::MouseButtons buttons, QPoint pos)
{
    // Every handle move sets the grid step to 5, and element drags then use that step too.
    d_.Setka_Step(0) = 5;
    if (!leftAlone(buttons))
        return;
    QLabel& handle = Zoom(2);
    const QPoint down(d_.Mouse_Down_XY(0), d_.Mouse_Down_XY(1));
    const DragMove m = dragMove(handle.pos(), down, pos, d_.Setka_Step(0), kHandleBottom);
    handle.move(m.place);
    // Only in line mode does the handle resize anything. In picture or graph mode the handle moves
    // alone.
    if (d_.Zoom_Mode != 1)
        return;
    const int n = d_.Rep_Line_Selected;
    // The line the handle was put on must still be there.
    if (n < 1 || !Line_1.exists(n) || handleLine_.isNull() || handleLine_.data() != &Line_1(n))
        return;
    QLabel& line = Line_1(n);
    const QRect r = resizedLine(line.geometry(), m.wanted, m.snapped);
    line.setGeometry(r);
    // The size is stored only for indexes inside the line table, but the widget itself is resized
    // regardless.
    if (n <= DesignerTables::kLines) {
        storeWhole(d_.Rep_Line_Width(n), r.width());
        storeWhole(d_.Rep_Line_Height(n), r.height());
    }
}

void Rep_form::Line_1_Click(int index)
{
    if (index < 1 || !Line_1.exists(index))
        return;
    QLabel& line = Line_1(index);
    QLabel& handle = Zoom(2);
    handle.move(handleAtLineEnd(line.geometry()));
    handle.show();
    handle.raise();
    d_.Rep_Line_Selected = static_cast<int16_t>(index);
    d_.Zoom_Mode = 1;
    // handleMouseMove compares against this pointer, so a different widget later created at the
    // same index is not resized.
    handleLine_ = &line;
}

void Rep_form::Image_Rep_Click(int index)
{
    if (!Image_Rep.exists(index))
        return;
    const QRect r = Image_Rep(index).geometry();
    // The handle goes to the bottom-right corner: a picture at 100,50 sized 80x40 puts it at
    // 180,90.
    Zoom(2).move(r.x() + r.width(), r.y() + r.height());
    Zoom(2).raise();
    d_.Zoom_Mode = 2;
}

void Rep_form::Grafik_Rep_Click()
{
    const QRect r = Grafik_Rep->geometry();
    Zoom(2).move(r.x() + r.width(), r.y() + r.height());
    Zoom(2).raise();
    // With Rep_Line_Selected at 0, the n < 1 check in handleMouseMove rules out any line resize.
    d_.Rep_Line_Selected = 0;
    d_.Zoom_Mode = 3;
}

void Rep_form::mnuCoordNet_Click()
{
    if (auto* dialog = freshDialog(links_.dialogs.coordSetka))
        dialog->showFor();
}

void Rep_form::mnuRepParametr_Click()
{
    QLabel& t = Rep_parametr(0);
    showTemplate(t, belowVisibleTop());
    // A zero font size in slot 0 becomes 14 before the font below is built from it.
    if (d_.Rep_Parametr_FontSize(0) == 0)
        d_.Rep_Parametr_FontSize(0) = 14;
    QPalette pal = t.palette();
    // The stored colours are BGR integers, converted here to QColor.
    pal.setColor(QPalette::WindowText, colourFromBgr(static_cast<std::uint32_t>(d_.Rep_Parametr_ForeColor(0))));
    pal.setColor(QPalette::Window, colourFromBgr(static_cast<std::uint32_t>(d_.Rep_Parametr_BackColor(0))));
    t.setPalette(pal);
    t.setAutoFillBackground(true);
    // Any nonzero border style draws a plain box, and 0 draws no frame.
    t.setFrameStyle(d_.Rep_Parametr_BorderStyle(0) != 0 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    QFont f = t.font();
    f.setPointSize(d_.Rep_Parametr_FontSize(0));
    t.setFont(f);
    t.adjustSize();
}

void Rep_form::Rep_parametr_DblClick(int index)
{
    if (auto* dialog = freshDialog(links_.dialogs.repPar))
        dialog->showFor(index);
}

} // namespace tolmar
