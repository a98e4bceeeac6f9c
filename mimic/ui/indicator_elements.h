#pragma once
#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "platform/reporter.h"
#include "project/project_model.h"
#include "project/prt_layout.h"
#include "mimic/ui/element_events.h"
#include "mimic/ui/screen_elements.h"

#include <QLabel>

#include <functional>

namespace tolmar {

class ControlHost;
class OversizedElements;
class TabControl;

// The hidden patterns that the elements of the first element section are cloned from. The
// patterns are never shown or changed.
struct IndicatorPatterns {
    ControlArray<QLabel>* Parametr_Label = nullptr;
    ControlArray<QWidget>* Signal_Picture = nullptr;
    ControlArray<QLabel>* Text_Signal_Picture = nullptr;
    ControlArray<PictureBox>* Level_Picture = nullptr;
    ControlArray<PictureBox>* Level_Picture_1 = nullptr;
    ControlArray<QLabel>* Go_Block_Label = nullptr;
    ControlArray<QWidget>* Contora1 = nullptr;
    // Makes the display-control patterns that are missing; false when one still is.
    std::function<bool()> ensureHostedPatterns;
};

// The window steps of sections 2 to 5: the screens' pictures and tab captions after the
// screen flags, then a control for every element of the first element section, placed in
// its screen's picture box and registered under its key. Elements report their mouse
// events through `events`; the display controls are copied and set through `host`.
// Elements too large for their screen, and screen pictures too large to read, are left out
// and noted in `oversized`.
class IndicatorElements {
public:
    IndicatorElements(const ProjectModel& model, TabControl& tabs, ControlArray<DrawSurface>& screens,
                      const IndicatorPatterns& patterns, ScreenElements& elements, ElementEvents& events,
                      ControlHost& host, Reporter& reporter, OversizedElements& oversized);

    // Runs the step that follows a committed section.
    void sectionCommitted(PrtSection section);

private:
    struct Making;
    // For each screen 0..N-1: empty picture and default caption, then, when its flag is 1,
    // its picture (tab selected, caption from the name); afterwards tab 0, Cur_Screen 0.
    void pictureStep();
    // The controls of every existing element of the first element section, screens 0..N.
    void createElements();
    void createValueLabel(int s, int j, QWidget& box, Making& making);
    void createSignal(int s, int j, QWidget& box, Making& making);
    void createTextSignal(int s, int j, QWidget& box, Making& making);
    void createLevelBar(int s, int j, QWidget& box);
    void createGoLabel(int s, int j, QWidget& box);
    void createShape(int s, int j, QWidget& box, Making& making);
    DrawSurface* screenBox(int s) const;
    bool fits(ElementKind kind, int s, int j, int width, int height);

    ProjectModel model_;
    TabControl& tabs_;
    ControlArray<DrawSurface>& screens_;
    IndicatorPatterns patterns_;
    ScreenElements& elements_;
    ElementEvents& events_;
    ControlHost& host_;
    Reporter& reporter_;
    OversizedElements& oversized_;
};

} // namespace tolmar
