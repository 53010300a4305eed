#include "shell/ConcurrentRandom.h"

#include "base/Numbers.h"
#include "shell/G.h"

#include <cmath>

namespace zanderly::shell {
namespace {

constexpr std::uint32_t kStateMask = 2147483647;
constexpr std::uint32_t kMultiplier = 214013;
constexpr std::uint32_t kIncrement = 2531011;
constexpr double kLargestDraw = 32767;

} // namespace

std::int32_t ConcurrentRandom::seed() {
    return static_cast<std::int32_t>(G::concurrentRandom->_seed);
}

void ConcurrentRandom::setSeed(std::int32_t seed) {
    G::concurrentRandom->_seed = static_cast<std::uint32_t>(seed);
}

void ConcurrentRandom::modifySeed(std::uint32_t modifier) {
    std::uint32_t& state = G::concurrentRandom->_seed;
    state = state * modifier & kStateMask;
}

int ConcurrentRandom::nextInt() {
    std::uint32_t& state = G::concurrentRandom->_seed;
    state = (state * kMultiplier + kIncrement) & kStateMask;
    return static_cast<int>(state >> 16);
}

double ConcurrentRandom::nextFloat() {
    return nextInt() / kLargestDraw;
}

int ConcurrentRandom::nextIntRange(double min, double max) {
    return toInt32(std::floor(nextFloat() * (1 + max - min)) + min);
}

} // namespace zanderly::shell
