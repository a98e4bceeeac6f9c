#include "checked_array.h"

#include <cstdlib>
#include <new>

namespace tolmar {

namespace {

struct Range {
    const char* begin = nullptr;
    const char* end = nullptr;
};

thread_local Range building;

} // namespace

void* ZeroedStorage::allocate(std::size_t bytes)
{
    // A block this large comes straight from the system, whose pages are already zero;
    // calloc then leaves them untouched.
    void* p = std::calloc(1, bytes);
    if (!p)
        throw std::bad_alloc();
    building = {static_cast<const char*>(p), static_cast<const char*>(p) + bytes};
    return p;
}

void ZeroedStorage::release(void* p) noexcept
{
    if (building.begin == p)
        building = {};
    std::free(p);
}

void ZeroedStorage::endConstruction() noexcept { building = {}; }

bool ZeroedStorage::holds(const void* p, std::size_t bytes) noexcept
{
    const auto* c = static_cast<const char*>(p);
    return building.begin && c >= building.begin && c <= building.end
           && bytes <= static_cast<std::size_t>(building.end - c);
}

} // namespace tolmar
