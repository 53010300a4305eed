/*
 * Draws an integer from a range, or a pair from a weighted list, by scaling one
 * `platform::randomNumber()` for each call.
 */
#include "shell/RandomUtil.h"

#include "base/Numbers.h"
#include "platform/Random.h"

#include <cmath>

namespace zanderly::shell {

int RandomUtil::getRandomNumber(int min, int max) {
    // The `1.0` makes the width a double, so a wide range cannot overflow int. For 1 to 6, a draw
    // of 0.5 gives floor(0.5 * 6) + 1 = 4.
    return toInt32(std::floor(platform::randomNumber() * (1.0 + max - min)) + min);
}

Value RandomUtil::getRandomElement(const Value& pairs) {
    double total = 0;
    for (const Value pair : pairs.items())
        total += pair[1].toUint32();

    double left = std::floor(platform::randomNumber() * total);
    Value chosen;
    for (const Value pair : pairs.items()) {
        // Set before the test, so that if the weights are all 0 the last pair is returned. With
        // weights 1 and 3 and a draw of 0.5, `left` goes 2, 1, -2 and the second pair wins.
        chosen = pair;
        left -= pair[1].toUint32();
        if (left < 0)
            break;
    }
    return chosen;
}

} // namespace zanderly::shell
