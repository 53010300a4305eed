/*
 * Steps one shared 31-bit state, from which the integer, fraction and range draws are all derived.
 * The state exists only between open and close; each range draw costs exactly one step.
 */
#include "shell/ConcurrentRandom.h"

#include "base/Numbers.h"

#include <cmath>
#include <optional>

namespace zanderly::shell {
namespace {

constexpr std::uint32_t kStateMask = 2147483647;
constexpr std::uint32_t kMultiplier = 214013;
constexpr std::uint32_t kIncrement = 2531011;
constexpr double kLargestDraw = 32767;

std::optional<std::uint32_t> sequence;

std::uint32_t& state() {
    return sequence.value();
}

} // namespace

void ConcurrentRandom::open() {
    sequence = 0;
}

void ConcurrentRandom::close() {
    sequence.reset();
}

std::int32_t ConcurrentRandom::seed() {
    return static_cast<std::int32_t>(state());
}

void ConcurrentRandom::setSeed(std::int32_t seed) {
    state() = static_cast<std::uint32_t>(seed);
}

void ConcurrentRandom::restoreSeed(std::int32_t seed) noexcept {
    // OwnStream calls this from its destructor, where the exception that state() throws would end
    // the program.
    if (sequence)
        *sequence = static_cast<std::uint32_t>(seed);
}

void ConcurrentRandom::modifySeed(std::uint32_t modifier) {
    state() = state() * modifier & kStateMask;
}

int ConcurrentRandom::nextInt() {
    std::uint32_t& current = state();
    // Unsigned overflow wraps, which is part of the sequence. From seed 0 the state becomes
    // 2531011, and its upper bits give the draw 38.
    current = (current * kMultiplier + kIncrement) & kStateMask;
    return static_cast<int>(current >> 16);
}

double ConcurrentRandom::nextFloat() {
    return nextInt() / kLargestDraw;
}

int ConcurrentRandom::nextIntRange(double min, double max) {
    return toInt32(std::floor(nextFloat() * (1 + max - min)) + min);
}

} // namespace zanderly::shell
