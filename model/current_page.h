#pragma once
#include <cstdint>

namespace tolmar {

// The page number that asks the controller for its current page, of trends and of the
// alarm journal alike; the page read back is shown by its own number.
constexpr int16_t kCurrentPage = 200;

} // namespace tolmar
