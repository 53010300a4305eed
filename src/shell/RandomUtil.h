#pragma once

#include "base/Value.h"

namespace zanderly::shell {

/// Draws that need not agree with the server.
class RandomUtil {
public:
    RandomUtil() = delete;

    /// Both ends are included.
    static int getRandomNumber(int min, int max);

    /// One of a list of [item, weight] pairs, by weight: the pair itself, or undefined for an empty list.
    static Value getRandomElement(const Value& pairs);
};

} // namespace zanderly::shell
