#include "support/Allocations.h"

#if defined(__clang__)
#if __has_feature(address_sanitizer)
#define ZANDERLY_WATCHED_ALLOCATOR
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace zanderly {

std::optional<int> allocationsSoFar() {
#ifdef ZANDERLY_WATCHED_ALLOCATOR
    static thread_local int count = 0;
    static const bool watching = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++count; }, [](const volatile void*) {});
    if (watching)
        return count;
#endif
    return std::nullopt;
}

} // namespace zanderly
