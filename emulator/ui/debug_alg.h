#pragma once
#include "model/alg_state.h"
#include "platform/control_array.h"
#include "platform/window_registry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace tolmar {

// The step-program debugger: a breakpoint step and two buttons that walk it along the
// recorded trace. Its controls are bound to the shared breakpoint settings, which the
// step programs read at every step; the window itself holds nothing the run needs.
class Debug_ALG : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Debug_ALG";
    static constexpr int FormWidth = 348; // 5220 twips
    static constexpr int FormHeight = 55; // 825 twips

    Debug_ALG(AlgState& state, AlgBreakpoint& breakpoint);

    QCheckBox* STOP = nullptr;            // "ПАУЗА"
    QLineEdit* PAUSE = nullptr;           // breakpoint step, counted from 1
    QPushButton* STEP_ALG_INC = nullptr;  // "КРОК+"
    ControlArray<QPushButton> CONTROL_ALG{QStringLiteral("CONTROL_ALG")}; // element 3 "ЦИКЛ+"

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void STOP_Click(bool checked);
    void STEP_ALG_INC_Click();
    void CONTROL_ALG_Click(int index);

    AlgState& state_;
    AlgBreakpoint& breakpoint_;
};

} // namespace tolmar
