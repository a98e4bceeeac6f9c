#pragma once
#include "mimic/ui/screen_elements.h"

#include <QObject>
#include <QPointer>

#include <map>

class QWidget;

namespace tolmar {

class ControlHost;

// The mouse events of the mimic screens' elements, each reported with the element's key and
// the part of the element it reached (a level bar: 0 the back picture, 1 the front one).
class ElementEvents : public QObject {
    Q_OBJECT

public:
    // The display controls' events are found through `host`.
    explicit ElementEvents(ControlHost& host, QObject* parent = nullptr);

    // Reports the presses, releases, clicks and double clicks on a plain control.
    void watch(QWidget* control, const ElementKey& key, int part = 0);
    // Reports the Click, DblClick, MouseDown and MouseUp events a display control raises.
    void watchHosted(QWidget* control, const ElementKey& key, int part = 0);

signals:
    void clicked(const tolmar::ElementKey& key, int part);
    void doubleClicked(const tolmar::ElementKey& key, int part);
    void pressed(const tolmar::ElementKey& key, int part, Qt::MouseButton button);
    void released(const tolmar::ElementKey& key, int part, Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        ElementKey key;
        int part;
    };
    ControlHost& host_;
    std::map<const QObject*, Watched> watched_;
    QPointer<QWidget> pressed_;
};

} // namespace tolmar
