#pragma once

#include "economy/draws/RandomDrawItem.h"

namespace zanderly::economy {

/// The reel that presents a draw: about a hundred items in proportion to their weights. It takes no seeded numbers.
class RandomDrawShuffle final : public virtual Object {
public:
    /// Takes the weights of `RandomDraw::getItems`.
    void init(const Value& weights, Ref<RandomDrawItem> drawn);

    /// Goes round and round; none if the reel is empty.
    Ref<RandomDrawItem> getNextItem();
    const Ref<RandomDrawItem>& getDrawnItem() const { return _drawn; }

private:
    std::vector<Ref<RandomDrawItem>> _queue;
    std::size_t _next = 0;
    Ref<RandomDrawItem> _drawn;
};

} // namespace zanderly::economy
