#pragma once
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

namespace tolmar {

// A position snapped to the grid: v less v mod step, the remainder taking v's sign, so a
// negative v snaps toward zero. A step of 0 leaves v as it is.
int snapToGrid(int v, int step);

// Page bounds of a drag: a new left must lie in 1..750, a new top in 1..maxTop.
constexpr int kDragRight = 750;
constexpr int kElementBottom = 1090;
constexpr int kHandleBottom = 1100;

// One mouse move of a drag. `pos` is the element's place, `down` the pointer inside it
// at the mouse-down and `pointer` the pointer inside it now.
struct DragMove {
    QPoint wanted;   // the unsnapped place: pos - down + pointer
    QPoint snapped;  // what the slot stores, whether or not the element moved
    QPoint place;    // where the element goes: snapped where within bounds, else unchanged
};
DragMove dragMove(QPoint pos, QPoint down, QPoint pointer, int step, int maxTop);

// An element's tool tip from its current left and top.
enum class TipKind { Parameter, Text, Line, Table, Picture, Graph, Stamp };
QString elementTip(TipKind kind, int index, int left, int top, double fontPoints = 0,
                   const QLocale& locale = QLocale());

// Where a click on line `line` puts the resize handle: below the end of a vertical line
// (narrower than high), else right of its end.
QPoint handleAtLineEnd(const QRect& line);

// The line the handle makes: horizontal when the line is at least as wide as the pointer
// is far from its top (|top - wantedY|), else vertical; two pixels thick. Width and height
// are measured from the line's corner to the snapped pointer.
QRect resizedLine(const QRect& line, QPoint wanted, QPoint snapped);

// The grid step typed in the dialog: the leading number, halves to even. Nothing for 0 and
// for what does not fit an Integer.
std::optional<int16_t> gridStepFromText(const QString& text);
QString gridStepRefusal();

} // namespace tolmar
