#pragma once

#include "world/trees/LLRBTree.h"

#include <span>

namespace zanderly::world {

/// An ordered map from whole numbers to lists of distinct values, each list in the order of adding.
template <class T>
class LLRBMultiTree {
public:
    LLRBMultiTree() = default;

    bool empty() const { return _lists.empty(); }
    std::uint32_t getHeight() const { return _lists.getHeight(); }
    std::int32_t getMinimum() const { return _lists.getMinimum(); }
    std::int32_t getMaximum() const { return _lists.getMaximum(); }
    std::vector<std::int32_t> getKeys() const { return _lists.getKeys(); }

    /// The key's values, valid until the tree changes.
    std::span<const T> findAll(std::int32_t key) const {
        const List* list = _lists.find(key);
        return list ? std::span<const T>(*list) : std::span<const T>();
    }

    /// The key's first value, or null.
    const T* find(std::int32_t key) const { return findAll(key).data(); }

    std::optional<std::int32_t> getKey(const T& value, std::int32_t hint = 0) const {
        return _lists.findKey([&value](const List& list) { return holds(list, value); }, hint);
    }

    /// All values in ascending order of their keys.
    std::vector<T> getValues() const {
        List values;
        _lists.forEach([&](std::int32_t, const List& list) { values.insert(values.end(), list.begin(), list.end()); });
        return values;
    }

    void put(std::int32_t key, const T& value) { appendNew(_lists.obtain(key), value); }
    void remove(std::int32_t key) { _lists.remove(key); }
    void deleteMinimum() { _lists.deleteMinimum(); }
    void deleteMaximum() { _lists.deleteMaximum(); }

    /// The key goes with its last value. An absent key or value changes nothing.
    void removeValue(std::int32_t key, const T& value) {
        if (List* list = _lists.find(key); list && std::erase(*list, value) > 0 && list->empty())
            _lists.remove(key);
    }

    /// Asks `accepts(key, value)` once for each value.
    template <class Test>
    LLRBMultiTree filter(Test accepts) const {
        LLRBMultiTree result;
        _lists.forEachFromRoot([&](std::int32_t key, const List& list) {
            for (const T& value : list)
                if (accepts(key, value))
                    result._lists.obtain(key).push_back(value);
        });
        return result;
    }

    /// The values that both trees hold under the same key, in this tree's order.
    LLRBMultiTree intersection(const LLRBMultiTree& other) const {
        return filter([&other](std::int32_t key, const T& value) { return holds(other.findAll(key), value); });
    }

    /// Under each key the taller tree's values come first; on a tie, the other tree's.
    LLRBMultiTree unionWith(const LLRBMultiTree& other) const {
        return LLRBMultiTree(_lists.unionWith(other._lists, [](List& held, const List& added) {
            for (const T& value : added)
                appendNew(held, value);
        }));
    }

private:
    using List = std::vector<T>;

    explicit LLRBMultiTree(LLRBTree<List> lists) : _lists(std::move(lists)) {}

    static bool holds(std::span<const T> list, const T& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }

    static void appendNew(List& list, const T& value) {
        if (!holds(list, value))
            list.push_back(value);
    }

    LLRBTree<List> _lists;
};

} // namespace zanderly::world
