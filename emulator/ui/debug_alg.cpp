/*
 * Builds the step-program debugger dialog and wires its controls to the shared breakpoint and
 * step-program state. The pause box and the breakpoint field write the breakpoint directly. The
 * step and cycle buttons call the debugger functions; after a step, the field is reloaded from the
 * breakpoint.
 */
#include "emulator/ui/debug_alg.h"
#include "emulator/alg/alg_debugger.h"
#include "platform/interface_setup.h"
#include "platform/window_frame.h"


namespace tolmar {

namespace {

// A layout given in twips, in pixels.
QRect twips(int left, int top, int width, int height)
{
    // Integer division by 15 turns twips into pixels and drops any remainder: 330 twips gives 22,
    // and 195 gives 13.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

} // namespace

Debug_ALG::Debug_ALG(AlgState& state, AlgBreakpoint& breakpoint)
    : Form(Name, QStringLiteral("Налагодження АЛГОРИТМ")),
      state_(state), breakpoint_(breakpoint)
{
    // Fixed dialog border without minimise or maximise button and no task-bar entry.
    setTitleAndCloseFrame(*this, Qt::Tool);
    setFixedSize(FormWidth, FormHeight);

    STOP = new QCheckBox(QStringLiteral("ПАУЗА"), this);
    STOP->setObjectName(QStringLiteral("STOP"));
    STOP->setGeometry(twips(330, 300, 855, 195));
    STOP->setChecked(breakpoint_.STOP);
    growToShowText(*STOP);

    PAUSE = new QLineEdit(breakpoint_.PAUSE, this);
    PAUSE->setObjectName(QStringLiteral("PAUSE"));
    PAUSE->setGeometry(twips(1320, 240, 675, 345));

    STEP_ALG_INC = new QPushButton(QStringLiteral("КРОК+"), this);
    STEP_ALG_INC->setObjectName(QStringLiteral("STEP_ALG_INC"));
    STEP_ALG_INC->setGeometry(twips(2250, 240, 1245, 345));

    auto* cycle = new QPushButton(QStringLiteral("ЦИКЛ+"), this);
    cycle->setObjectName(QStringLiteral("CONTROL_ALG"));
    cycle->setGeometry(twips(3750, 240, 1245, 345));
    // Registered as element 3 of the control array; its click passes that index on.
    CONTROL_ALG.addDesigned(3, cycle);

    connect(STOP, &QCheckBox::clicked, this, &Debug_ALG::STOP_Click);
    // Each edit goes into the breakpoint at once, so the step programs see the new step without a
    // confirming key.
    connect(PAUSE, &QLineEdit::textChanged, this, [this](const QString& text) { breakpoint_.PAUSE = text; });
    connect(STEP_ALG_INC, &QPushButton::clicked, this, &Debug_ALG::STEP_ALG_INC_Click);
    connect(cycle, &QPushButton::clicked, this, [this] { CONTROL_ALG_Click(3); });
}

void Debug_ALG::formLoad()
{
    placeOnScreen();
}

void Debug_ALG::formUnload() { algDebuggerUnloaded(breakpoint_); }

void Debug_ALG::STOP_Click(bool checked)
{
    breakpoint_.STOP = checked;
    algPauseClicked(state_);
}

void Debug_ALG::STEP_ALG_INC_Click()
{
    algStepForward(state_, breakpoint_);
    // The step may have moved the breakpoint, so the field is reloaded. setText fires textChanged,
    // which writes the same text back.
    PAUSE->setText(breakpoint_.PAUSE);
}

void Debug_ALG::CONTROL_ALG_Click(int) { algCycleRestart(state_); }

} // namespace tolmar
