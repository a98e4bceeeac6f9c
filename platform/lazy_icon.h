#pragma once
#include <QIcon>
#include <QSize>

#include <functional>
#include <optional>

namespace tolmar {

// An icon made by `make` when it is first drawn or measured. With `size` given it stands
// for a single picture of that size: its size and emptiness are known without making it.
QIcon lazyIcon(std::function<QIcon()> make, std::optional<QSize> size = std::nullopt);

} // namespace tolmar
