#include "support/FakeBackends.h"

#include "base/Numbers.h"

namespace zanderly {

double SeededRandom::uniform() {
    if (!upcoming.empty()) {
        const double chosen = upcoming.front();
        upcoming.pop_front();
        return chosen;
    }
    // A linear congruential generator, of which the upper 53 bits fill a double.
    state = state * 6364136223846793005U + 1442695040888963407U;
    return static_cast<double>(state >> 11) * 0x1p-53;
}

Bytes SeededRandom::strongBytes(std::size_t count) {
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(toInt32(uniform() * 256));
    return bytes;
}

bool FakeSystem::open(const std::string& address) {
    opened.push_back(address);
    return true;
}

} // namespace zanderly
