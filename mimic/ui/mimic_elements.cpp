#include "mimic/ui/mimic_elements.h"

#include "model/project_tables.h"
#include "model/run_state.h"
#include "platform/draw_surface.h"
#include "platform/tab_control.h"

#include <QLineEdit>

namespace tolmar {

MimicElements::MimicElements(const ProjectModel& model, const MimicElementControls& controls, ControlHost& host,
                             Reporter& reporter, QObject* parent)
    : QObject(parent), model_(model), c_(controls), events_(host),
      indicators_(model, controls.SCADA_SSTab, controls.SCADA_Picture, controls.indicators, elements_, events_, host,
                  reporter, oversized_),
      equipment_(model.screens, elements_, events_, controls.equipment, controls.SCADA_Picture, controls.SCADA_SSTab,
                 controls.Timer_Vent, oversized_),
      reporter_(reporter)
{
}

void MimicElements::removePrevious(int previousScreens)
{
    // Every element the previous project made goes, on all of its screens 0..N, and its
    // warning with them: the new project's refresh shows its own.
    (void)previousScreens;
    elements_.removeAll();
    oversized_.clear();
    if (QLineEdit* banner = c_.equipment.Varning_Text) {
        banner->hide();
        banner->clear();
    }
    emit previousRemoved();
}

void MimicElements::sectionCommitted(PrtSection section, const StagedProject& staged)
{
    indicators_.sectionCommitted(section);
    // The tab captions and back colours of the staged file have no table of their own.
    equipment_.sectionCommitted(section, staged.screenExtras);
}

void MimicElements::finalSteps()
{
    showScreens();
    oversized_.report(reporter_);
}

void MimicElements::showScreens()
{
    model_.run.Cur_Screen = 0;
    c_.SCADA_SSTab.setTab(0);
    c_.SCADA_SSTab.setGeometry(1, 44, 803, 520);
    c_.SCADA_SSTab.show();
    c_.SCADA_SSTab.raise();
    for (int i = 0; i < model_.project.Screens_Max; ++i)
        if (c_.SCADA_Picture.exists(i))
            c_.SCADA_Picture(i).setGeometry(1, 41, 800, 480);
    elements_.runShown(0);
}

} // namespace tolmar
