#include "platform/display_text.h"

#include <QLineEdit>

namespace tolmar {

namespace {

constexpr char kDisplayOnly[] = "tolmarDisplayOnly";

} // namespace

void makeDisplayOnly(QLineEdit& box)
{
    if (isDisplayOnly(box))
        return;
    box.setProperty(kDisplayOnly, true);
    box.setReadOnly(true);
    box.setFocusPolicy(Qt::NoFocus);
    box.clearFocus();
    box.setContextMenuPolicy(Qt::NoContextMenu);
    box.setDragEnabled(false);
    box.setCursor(Qt::ArrowCursor);
    box.deselect();
    // The mouse still moves the box's cursor; whatever that selects is dropped at once,
    // before it is ever painted.
    QObject::connect(&box, &QLineEdit::selectionChanged, &box, [b = &box] {
        if (b->hasSelectedText())
            b->deselect();
    });
}

bool isDisplayOnly(const QLineEdit& box)
{
    return box.property(kDisplayOnly).toBool();
}

} // namespace tolmar
