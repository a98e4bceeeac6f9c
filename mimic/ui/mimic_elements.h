#pragma once
#include "mimic/ui/element_events.h"
#include "mimic/ui/element_limits.h"
#include "mimic/ui/equipment_elements.h"
#include "mimic/ui/indicator_elements.h"
#include "mimic/ui/screen_elements.h"
#include "platform/reporter.h"
#include "project/project_load.h"
#include "project/project_model.h"

#include <QObject>

namespace tolmar {

class Timer;

// The main window's controls that the mimic screens' elements are made in and from.
struct MimicElementControls {
    TabControl& SCADA_SSTab;
    ControlArray<DrawSurface>& SCADA_Picture;
    Timer& Timer_Vent;
    IndicatorPatterns indicators = {}; // patterns of the first element section
    EquipmentPatterns equipment = {};  // patterns of sections 6 to 12, Varning_Text
};

// The mimic screens' elements: made from their patterns when opening a project commits a
// screen section, kept by key, their mouse events reported through `events()`. Runs the
// element steps of the open-project command and the show routine of the screens. The
// display controls among them are copied, set and heard through `host`.
class MimicElements : public QObject, public ProjectWindowSteps {
    Q_OBJECT

public:
    MimicElements(const ProjectModel& model, const MimicElementControls& controls, ControlHost& host,
                  Reporter& reporter, QObject* parent = nullptr);

    ScreenElements& elements() { return elements_; }
    ElementEvents& events() { return events_; }

    // Cur_Screen = 0, tab 0 (through the tab-change handler), the tab control at
    // (1, 44) 803 x 520 in front, picture boxes 0..N-1 at (1, 41) 800 x 480, the
    // elements of screen 0 restored.
    void showScreens();

    void removePrevious(int previousScreens) override;
    void sectionCommitted(PrtSection section, const StagedProject& staged) override;
    // The screens shown, then one message naming the elements left out for their size.
    void finalSteps() override;

signals:
    // The previous project's elements are gone and the warning line is hidden and empty;
    // what others show for that project goes now.
    void previousRemoved();

private:
    ProjectModel model_;
    MimicElementControls c_;
    ScreenElements elements_;
    ElementEvents events_;
    OversizedElements oversized_;
    IndicatorElements indicators_;
    EquipmentElements equipment_;
    Reporter& reporter_;
};

} // namespace tolmar
