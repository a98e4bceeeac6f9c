/*
 * Shows the step trace window. It registers with the trace view on load and unload, and on each
 * paint it draws every trace cell at its stored position.
 */
#include "emulator/ui/algoritm_step.h"
#include "emulator/alg/alg_trace_view.h"

#include <QFontMetrics>
#include <QPainter>

namespace tolmar {

ALGORITM_Step::ALGORITM_Step(AlgState& state)
    : Form(Name, QStringLiteral("Програма АЛГОРИТМ")), state_(state)
{
    resize(FormWidth, FormHeight);
}

void ALGORITM_Step::formLoad()
{
    algTraceWindowLoaded(state_.traceView);
    placeOnScreen();
}

void ALGORITM_Step::formUnload() { algTraceWindowUnloaded(state_.traceView); }

void ALGORITM_Step::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // A cell's y is its top edge; adding the ascent turns it into the baseline that drawText
    // expects.
    const int ascent = QFontMetrics(font()).ascent();
    for (const AlgTraceCell& c : algTraceCells(state_))
        p.drawText(QPoint(c.x, c.y + ascent), c.text);
}

} // namespace tolmar
