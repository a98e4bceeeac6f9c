/*
 * Writes a computed screen view, the mechanism frames and the clock onto their widgets. A property
 * is changed only when it differs from the wanted value, and each function returns the number of
 * writes it made. Widgets are found through RefreshWidgets. guarded wraps each element's part, so
 * a Fault from one lookup skips only that element and the rest still update.
 */
#include "mimic/ui/refresh_applier.h"

#include "model/fault.h"
#include "platform/control_host/control_host.h"
#include "platform/image.h"

#include <QLabel>
#include <QLineEdit>

namespace tolmar {

namespace {

bool setText(QLabel& label, const QString& text)
{
    if (label.text() == text)
        return false;
    label.setText(text);
    return true;
}

bool setVisible(QWidget& w, bool visible)
{
    // isHidden reflects only the widget's own hide flag, so a widget inside a hidden parent still
    // counts as shown unless it was hidden itself.
    if (w.isHidden() != visible)
        return false;
    w.setVisible(visible);
    return true;
}

bool copyPicture(Image& to, const Image* from)
{
    // Pictures are compared by cacheKey, so a pixmap already set is not set again. A missing or
    // null source leaves the target unchanged.
    if (!from || from->picture().isNull() || to.picture().cacheKey() == from->picture().cacheKey())
        return false;
    to.setPicture(from->picture());
    return true;
}

int applyTextSignal(QLabel& label, const TextSignalView& v)
{
    int writes = 0;
    if (v.fontSize) {
        QFont font = label.font();
        if (font.pointSizeF() != *v.fontSize) {
            font.setPointSize(*v.fontSize);
            label.setFont(font);
            ++writes;
        }
    }
    if (v.text)
        writes += setText(label, *v.text);
    // Only a change of font or text changes the label's size, so a change of visibility alone does
    // not resize it.
    if (writes)
        label.adjustSize(); // a text signal sizes itself to its text
    if (v.visible)
        writes += setVisible(label, *v.visible);
    return writes;
}

int applyItem(int s, int j, const ItemView& item, RefreshWidgets& w)
{
    int writes = 0;
    if (item.label)
        if (QLabel* l = w.valueLabel(s, j))
            writes += setText(*l, item.label->caption); // keeps its size: no automatic sizing
    if (item.level)
        if (QWidget* front = w.levelFront(s, j)) {
            const QSize now = front->size();
            // A horizontal bar changes only its width and a vertical one only its height. For
            // example, size 40 on a horizontal 40 x 12 front makes no write.
            const QSize want = item.level->horizontal ? QSize(item.level->size, now.height())
                                                      : QSize(now.width(), item.level->size);
            if (want != now) {
                front->resize(want);
                ++writes;
            }
        }
    if (item.signalColor)
        if (QWidget* sig = w.signal(s, j)) {
            ControlHost& host = w.controls();
            const QVariant now = host.property(sig, SignalForeColorDispatchId);
            // An invalid value, meaning the property could not be read, counts as different, so a
            // write is tried.
            if (!now.isValid() || now.toInt() != *item.signalColor)
                writes += host.setProperty(sig, SignalForeColorDispatchId, QVariant(*item.signalColor));
        }
    if (item.textSignal)
        if (QLabel* l = w.textSignal(s, j))
            writes += applyTextSignal(*l, *item.textSignal);
    if (item.control)
        if (Image* img = w.controlImage(s, j))
            writes += copyPicture(*img, w.controlPicture(item.control->picture, item.control->kind));
    return writes;
}

// Runs one element's part; a fault from a lookup leaves that element alone.
template <class F>
int guarded(F&& part)
{
    try {
        return part();
    } catch (const Fault&) {
        return 0;
    }
}

} // namespace

int applyScreenView(const ScreenView& view, RefreshWidgets& w)
{
    int writes = 0;
    if (view.screen >= 0) {
        // The eight menu texts are only ever hidden here, never shown.
        for (int i = 0; i < 8; ++i)
            if (view.hideMenuText[static_cast<size_t>(i)])
                writes += guarded([&] {
                    QWidget* text = w.menuText(view.screen, i);
                    return text ? int(setVisible(*text, false)) : 0;
                });
        // Each of items 0..32 is guarded on its own, so a fault in one item does not stop the
        // others.
        for (int j = 0; j <= 32; ++j)
            writes += guarded([&] { return applyItem(view.screen, j, view.items[static_cast<size_t>(j)], w); });
    }
    // The banner is applied even when view.screen is negative and no screen items are written.
    if (view.banner.action != BannerView::Action::None)
        writes += guarded([&] {
            QLineEdit* b = w.banner();
            if (!b)
                return 0;
            if (view.banner.action == BannerView::Action::Hide)
                return int(setVisible(*b, false));
            int n = setVisible(*b, true);
            if (b->text() != view.banner.text) {
                b->setText(view.banner.text);
                ++n;
            }
            return n;
        });
    return writes;
}

int applyMechanismFrames(int screen, const std::array<std::optional<FrameChoice>, 33>& frames, RefreshWidgets& w)
{
    int writes = 0;
    for (int j = 0; j <= 32; ++j) {
        const auto& f = frames[static_cast<size_t>(j)];
        if (!f)
            continue;
        writes += guarded([&] {
            // f->motor picks which overlay of the item is used. A frame the lookup lacks leaves
            // the overlay's picture as it was.
            Image* overlay = w.overlay(screen, j, f->motor);
            return overlay ? int(copyPicture(*overlay, w.frame(f->frames, f->frame))) : 0;
        });
    }
    return writes;
}

int applyClock(const ClockView& view, RefreshWidgets& w)
{
    return guarded([&] {
        QLabel* time = w.clock(view.record);
        if (!time)
            return 0;
        int writes = setText(*time, view.time);
        // The date is written only when the time label exists; without that label nothing is
        // written.
        if (QLabel* date = w.date(view.record))
            writes += setText(*date, view.date);
        return writes;
    });
}

} // namespace tolmar
