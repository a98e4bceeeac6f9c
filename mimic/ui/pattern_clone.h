#pragma once
#include "mimic/ui/screen_elements.h"
#include "platform/control_array.h"
#include "platform/control_host/control_host.h"

#include <QString>

#include <memory>

namespace tolmar {

// Screen elements are copies of their arrays' element 0, the pattern, which stays hidden
// and unchanged. A copy is made hidden in `parent` and named after the array and the
// element's key; null when there is no pattern to copy, and the element is left out.

template <class T>
std::unique_ptr<T> clonePattern(const ControlArray<T>* patterns, QWidget& parent, const ElementKey& key)
{
    if (!patterns || !patterns->exists(0))
        return nullptr;
    auto w = std::make_unique<T>(&parent);
    copyControlProperties((*patterns)(0), *w);
    w->setObjectName(patterns->name() + QStringLiteral("(%1,%2)").arg(key.screen).arg(key.item));
    w->hide();
    return w;
}

// A display control's copy through a copier of its pattern, restored from the pattern's
// saved state; unnamed. Null without a copier (there is no pattern).
inline std::unique_ptr<QWidget> cloneHostedPattern(const ControlCopier* copier, QWidget& parent)
{
    if (!copier)
        return nullptr;
    std::unique_ptr<QWidget> w(copier->copy(&parent));
    if (w)
        w->hide();
    return w;
}

} // namespace tolmar
