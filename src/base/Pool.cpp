#include "base/Pool.h"

#include <array>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ZANDERLY_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZANDERLY_POOL_OFF 1
#endif
#endif

namespace zanderly::pool {

#ifdef ZANDERLY_POOL_OFF

void* take(std::size_t size) {
    return ::operator new(size);
}

void give(void* block, std::size_t) noexcept {
    ::operator delete(block);
}

#else

namespace {

constexpr std::size_t kStep = alignof(std::max_align_t);
constexpr std::size_t kLargest = 512;
constexpr std::size_t kChunk = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

/// For each size up to the largest, in steps of the alignment, the freed blocks; and the rest of the latest chunk.
struct Lists {
    std::array<FreeBlock*, kLargest / kStep + 1> freed{};
    std::vector<std::unique_ptr<std::byte[]>> chunks;
    std::byte* rest = nullptr;
    std::size_t restSize = 0;
};

Lists& lists() {
    // Never destroyed: objects that statics hold may be freed while the process exits.
    thread_local auto* own = new Lists;
    return *own;
}

std::size_t stepsOf(std::size_t size) {
    return (size + kStep - 1) / kStep;
}

} // namespace

void* take(std::size_t size) {
    if (size > kLargest || size == 0)
        return ::operator new(size);
    Lists& own = lists();
    FreeBlock*& freed = own.freed[stepsOf(size)];
    if (freed)
        return std::exchange(freed, freed->next);
    const std::size_t bytes = stepsOf(size) * kStep;
    if (own.restSize < bytes) {
        own.rest = own.chunks.emplace_back(std::make_unique_for_overwrite<std::byte[]>(kChunk)).get();
        own.restSize = kChunk;
    }
    own.restSize -= bytes;
    return std::exchange(own.rest, own.rest + bytes);
}

void give(void* block, std::size_t size) noexcept {
    if (size > kLargest || size == 0) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& freed = lists().freed[stepsOf(size)];
    freed = new (block) FreeBlock{freed};
}

#endif

} // namespace zanderly::pool
