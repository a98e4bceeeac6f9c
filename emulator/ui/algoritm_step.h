#pragma once
#include "platform/window_registry.h"
#include "model/alg_state.h"

namespace tolmar {

// The step trace window: the step numbers of the last ALG run, 25 to a row, painted from
// the trace table whenever the window paints, so resizing or covering it loses nothing.
class ALGORITM_Step : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "ALGORITM_Step";
    static constexpr int FormWidth = 770;  // 11550 twips
    static constexpr int FormHeight = 404; // 6060 twips

    explicit ALGORITM_Step(AlgState& state);

protected:
    void formLoad() override;
    void formUnload() override;
    void paintEvent(QPaintEvent* event) override;

private:
    AlgState& state_;
};

} // namespace tolmar
