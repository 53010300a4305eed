/*
 * Fills a reel with copies of each weighted item, shuffles it, and then deals from it in an
 * endless loop. The drawn item is only kept beside the reel, which is not arranged around it.
 */
#include "economy/draws/RandomDrawShuffle.h"

#include "base/Numbers.h"
#include "shell/RandomUtil.h"

namespace zanderly::economy {

namespace {

constexpr std::int32_t kReelLength = 100;

} // namespace

void RandomDrawShuffle::init(const Value& weights, Ref<RandomDrawItem> drawn) {
    _drawn = std::move(drawn);
    _queue.clear();
    _next = 0;

    double total = 0;
    for (const Value weight : weights.items())
        total += weight.toNumber();
    for (const auto [id, weight] : weights.fields()) {
        // Rounding up gives even a tiny positive weight one copy, so the reel can exceed its
        // nominal length: weights of 1 and 2 give 34 and 67 copies, 101 in all.
        const std::int32_t copies = toInt32(std::ceil(weight.toNumber() / total * kReelLength));
        if (const auto item = RandomDrawItem::getInstance(id))
            _queue.insert(_queue.end(), std::clamp(copies, 0, kReelLength), item);
    }

    for (auto last = static_cast<std::int32_t>(_queue.size()) - 1; last > 0; --last)
        std::swap(_queue[last], _queue[shell::RandomUtil::getRandomNumber(0, last)]);
}

Ref<RandomDrawItem> RandomDrawShuffle::getNextItem() {
    return _queue.empty() ? nullptr : _queue[_next++ % _queue.size()];
}

} // namespace zanderly::economy
