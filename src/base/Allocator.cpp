/*
 * Sets glibc's malloc limits and later gives free pages back; with another C library, only the
 * JSON parser's kept buffers are released.
 */
#include "base/Allocator.h"

#include "base/Json.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zanderly {

void tuneAllocator() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
    mallopt(M_MXFAST, 0);
    mallopt(M_ARENA_MAX, 2);
#endif
}

void releaseFreedMemory() {
    // Comes first, so that the trim below can return these buffers' pages too.
    json::releaseKeptBuffers();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace zanderly
