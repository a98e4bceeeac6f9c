#pragma once
// The largest single allocation made since the last reset, seen through the sanitizer
// runtime's allocation hooks: in the fuzzer and in the replay of the sanitizer build. A
// build without AddressSanitizer has no hooks, and sees nothing (0).
#include <atomic>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) && __has_include(<sanitizer/allocator_interface.h>)
#define TOLMAR_FUZZ_ALLOCATION_HOOKS 1
#endif
#endif

#ifdef TOLMAR_FUZZ_ALLOCATION_HOOKS
#include <sanitizer/allocator_interface.h>
#endif

namespace tolmar::fuzz {

class LargestAllocation {
public:
    // Starts watching at the first call; forgets what was seen before.
    static void reset()
    {
#ifdef TOLMAR_FUZZ_ALLOCATION_HOOKS
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&seen, &freed) != 0;
        (void)installed;
#endif
        largest_.store(0, std::memory_order_relaxed);
    }
    static std::size_t largest() { return largest_.load(std::memory_order_relaxed); }

private:
    static void seen(const volatile void*, std::size_t size)
    {
        std::size_t was = largest_.load(std::memory_order_relaxed);
        while (size > was && !largest_.compare_exchange_weak(was, size, std::memory_order_relaxed)) {
        }
    }
    static void freed(const volatile void*) {}

    static inline std::atomic<std::size_t> largest_{0};
};

} // namespace tolmar::fuzz
