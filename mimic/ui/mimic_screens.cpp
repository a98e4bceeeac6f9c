/*
 * Links the main window's tab control and the mimic elements' controls to ElementClicks. Element
 * clicks go to the ElementClicks handler for their kind. The ClickView queries look controls up by
 * key in MimicElements and give their positions, captions and rectangles. Double clicks on the tab
 * control are caught by an event filter, and the two dialogs are opened with the main window
 * disabled. The methods check each control pointer they use and, when it is null, do nothing or
 * return an empty result.
 */
#include "mimic/ui/mimic_screens.h"

#include "mimic/net_number_dialog.h"
#include "mimic/screen_switch.h"
#include "mimic/ui/net_number_window.h"
#include "mimic/ui/set_point_window.h"
#include "model/click_state.h"
#include "model/fault.h"
#include "model/run_state.h"
#include "model/screen_tables.h"
#include "platform/draw_surface.h"
#include "platform/tab_control.h"
#include "platform/window_registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>

namespace tolmar {

MimicScreens::MimicScreens(const ClickModel& model, const MimicWindowControls& controls, QObject* parent)
    : QObject(parent), model_(model), c_(controls), clicks_(model_, *this)
{
    // Only the tabs present at construction get the filter; a tab added later does not report
    // double clicks.
    if (TabControl* tabs = c_.SCADA_SSTab) {
        // The tab control's own area: its tabs, and the parts of its pages that no
        // screen picture covers.
        for (int t = 0; t < tabs->tabs(); ++t) {
            tabs->tabButton(t)->installEventFilter(this);
            tabs->page(t)->installEventFilter(this);
        }
    }
}

MimicScreens::~MimicScreens() = default;

QWidget* MimicScreens::control(ElementKind kind, int screen, int item, int part) const
{
    // Without MimicElements every lookup gives null, so the ClickView queries return their empty
    // values.
    return c_.elements ? c_.elements->elements().control(ElementKey{kind, screen, item}, part) : nullptr;
}

void MimicScreens::elementClicked(const ElementKey& key, int part)
{
    try {
        switch (key.kind) {
        case ElementKind::MenuButton: clicks_.menuClick(key.item); break;
        case ElementKind::GoLabel: clicks_.goToClick(key.item); break;
        case ElementKind::ValueLabel: clicks_.valueLabelClick(key.item); break;
        case ElementKind::Signal: clicks_.signalClick(key.item); break;
        case ElementKind::LevelBar:
            // The front picture has no click of its own.
            if (part == 0)
                clicks_.levelBarClick(key.item);
            break;
        default: break;
        }
    } catch (const Fault&) {
        // A table the project left inconsistent: the click does nothing.
    }
}

void MimicScreens::showScreens()
{
    if (c_.elements) {
        c_.elements->showScreens();
    } else {
        model_.run.Cur_Screen = 0;
        showTab(0);
    }
    // Items 0..32 of screen 0 whose Parametr_Exist is 1 get back their placeholder caption, built
    // from the item's digit count. A missing label or no caption leaves the text as it was.
    for (int j = 0; j <= 32; ++j) {
        if (model_.screens.Parametr_Exist(0, j) != 1)
            continue;
        const auto caption = placeholderCaption(j, model_.screens.Parametr_Digits(0, j));
        if (auto* label = qobject_cast<QLabel*>(control(ElementKind::ValueLabel, 0, j)); label && caption)
            label->setText(*caption);
    }
}

void MimicScreens::SCADA_SSTab_Click()
{
    if (c_.SCADA_SSTab)
        tabChanged(model_.run, c_.SCADA_SSTab->tab());
}

void MimicScreens::SCADA_SSTab_DblClick()
{
    if (!c_.netNumber || !c_.SCADA_SSTab)
        return;
    const int tab = c_.SCADA_SSTab->tab();
    // A Fault from opening the dialog or choosing its entry returns before the main window is
    // disabled, so the window stays usable.
    try {
        auto& dialog = c_.netNumber.get();
        showAbove(dialog, c_.window);
        // The selection comes from the tab shown at the double click; select clears the list when
        // the position is out of range.
        dialog.select(netNumberSelection(model_.screens, tab));
    } catch (const Fault&) {
        return;
    }
    if (c_.window)
        c_.window->setEnabled(false);
}

bool MimicScreens::eventFilter(QObject* watched, QEvent* event)
{
    // The filter always returns false, so the tab buttons and pages still get every event after
    // this handler has seen it.
    if (event->type() != QEvent::MouseButtonDblClick || !c_.SCADA_SSTab)
        return false;
    const auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() != Qt::LeftButton)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    // A page sees the double clicks its children leave unhandled: only its bare area counts.
    if (!qobject_cast<QAbstractButton*>(w) && w->childAt(me->position().toPoint()))
        return false;
    SCADA_SSTab_DblClick();
    return false;
}

void MimicScreens::showTab(int tab)
{
    // A tab index outside 0..tabs - 1 is ignored.
    if (c_.SCADA_SSTab && tab >= 0 && tab < c_.SCADA_SSTab->tabs())
        c_.SCADA_SSTab->setTab(tab);
}

std::optional<QPoint> MimicScreens::goLabelPos(int screen, int item) const
{
    if (QWidget* w = control(ElementKind::GoLabel, screen, item))
        return w->pos();
    return std::nullopt;
}

std::optional<QPoint> MimicScreens::valueLabelPos(int screen, int item) const
{
    if (QWidget* w = control(ElementKind::ValueLabel, screen, item))
        return w->pos();
    return std::nullopt;
}

QString MimicScreens::valueLabelCaption(int screen, int item) const
{
    if (auto* label = qobject_cast<QLabel*>(control(ElementKind::ValueLabel, screen, item)))
        return label->text();
    return QString();
}

std::optional<QRect> MimicScreens::levelBarRect(int screen, int item) const
{
    // Part 0 is the back picture; its geometry is in the coordinates of the screen's picture box.
    if (QWidget* w = control(ElementKind::LevelBar, screen, item, 0))
        return w->geometry();
    return std::nullopt;
}

void MimicScreens::showZoomMarker(int screen, QPoint at)
{
    if (!c_.SCADA_Picture || !c_.SCADA_Picture->exists(screen))
        return;
    QWidget* box = &(*c_.SCADA_Picture)(screen);
    // The marker is made once and reparented when another screen's box shows it. The QPointer
    // becomes null if the box deletes the marker, and then the next call makes a new one.
    if (!zoom_) {
        zoom_ = new QLabel(box);
        zoom_->setObjectName(QStringLiteral("Zoom"));
        zoom_->setFixedSize(10, 10);
        zoom_->setAutoFillBackground(true);
        QPalette grey = zoom_->palette();
        grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        zoom_->setPalette(grey);
    } else if (zoom_->parentWidget() != box) {
        zoom_->setParent(box);
    }
    // `at` is in the coordinates of the picture box; raise puts the marker above that screen's
    // elements.
    zoom_->move(at);
    zoom_->show();
    zoom_->raise();
}

void MimicScreens::hideZoomMarker()
{
    if (zoom_)
        zoom_->hide();
}

void MimicScreens::openSetPointDialog(const QString& entry)
{
    if (!c_.setPoint)
        return;
    // SP_AI_Mode decides when the main window is disabled: before the dialog shows when it is 0,
    // otherwise after the entry text is set. A Fault from get leaves the window enabled.
    const bool analog = model_.clicks.SP_AI_Mode != 0;
    Set_SP_US1* dialog = nullptr;
    try {
        dialog = &c_.setPoint.get();
    } catch (const Fault&) {
        return;
    }
    if (!analog && c_.window)
        c_.window->setEnabled(false);
    showAbove(*dialog, c_.window);
    dialog->setEntryText(entry);
    if (analog && c_.window)
        c_.window->setEnabled(false);
}

} // namespace tolmar
