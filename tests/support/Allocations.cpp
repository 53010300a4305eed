/*
 * Measures memory for tests: allocations of a thread through the sanitizer's hooks, resident pages
 * through the proc file system, and heap use through whichever allocator the build has.
 */
#include "support/Allocations.h"

#if defined(__clang__)
#if __has_feature(address_sanitizer)
#define ZANDERLY_WATCHED_ALLOCATOR
#include <sanitizer/allocator_interface.h>
#endif
#endif

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace zanderly {

std::optional<int> allocationsSoFar() {
#ifdef ZANDERLY_WATCHED_ALLOCATOR
    static thread_local int count = 0;
    // A static, so the hooks are installed once; each allocation then raises the count of the
    // thread that made it.
    static const bool watching = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++count; }, [](const volatile void*) {});
    if (watching)
        return count;
#endif
    return std::nullopt;
}

std::size_t residentBytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

std::size_t heapBytes() {
#ifdef ZANDERLY_WATCHED_ALLOCATOR
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = ::mallinfo2();
    // Large blocks that malloc maps separately are counted in hblkhd, not in uordblks, so both are
    // needed.
    return heap.uordblks + heap.hblkhd;
#endif
}

} // namespace zanderly
