#pragma once

#include "base/Object.h"
#include "base/Pool.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace zanderly {

/// Names one subscription, so that a closure can be removed again. The default names none.
enum class ListenerId : std::uint64_t {};

/// How a listener is added. A bare number is a priority: `signal.add(this, &Hud::update, 10)`.
struct ListenOptions {
    constexpr ListenOptions(std::int32_t order = 0) : priority(order) {}

    /// Spent before it is called.
    constexpr ListenOptions once(bool wanted = true) const {
        ListenOptions options = *this;
        options.isOnce = wanted;
        return options;
    }

    /// Keeps its owner alive for as long as it listens.
    constexpr ListenOptions strong(bool wanted = true) const {
        ListenOptions options = *this;
        options.isStrong = wanted;
        return options;
    }

    std::int32_t priority;
    bool isOnce = false;
    bool isStrong = false;
};

/// The bytes of a pointer to a method, by which a listener is recognised. All zero for a closure.
struct MethodKey {
    template <class Method>
    static MethodKey of(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey::words));
        MethodKey key;
        std::memcpy(key.words.data(), &method, sizeof method);
        return key;
    }

    bool operator==(const MethodKey&) const = default;

    std::array<std::uintptr_t, 2> words{};
};

/// One subscription. `Signal` derives from it to add the call; the virtual destructor frees each kind at its own size.
class Listener : public Pooled {
public:
    Listener(const Object* owner, MethodKey method, ListenOptions options);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener();

private:
    friend class ListenerList;

    bool alive() const { return !_spent && (!_owner || (_owner->object && _owner->epoch == _epoch)); }

    detail::WeakLink* _owner;
    Ref<const Object> _keptOwner;
    MethodKey _method;
    ListenerId _id;
    std::int32_t _priority;
    std::uint32_t _epoch;
    std::uint32_t _holders = 0;
    bool _once;
    bool _spent = false;
};

/// The ordered listeners behind every signal and event type. A dispatch walks the list as it was when the dispatch
/// began; a change made meanwhile goes to a copy.
class ListenerList {
    struct Entries;

public:
    /// Walks the listeners of one dispatch. It does not touch the list, which may be destroyed meanwhile.
    class Walk {
    public:
        explicit Walk(const ListenerList& list);
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk();

        /// The next listener to call, or null at the end.
        Listener* next();
        /// The next listener to call if its priority lies above `priority`; else null, and that listener stays next.
        Listener* nextAbove(std::int32_t priority);

    private:
        /// Passes over those that no longer listen, and leaves the next one in place.
        Listener* nextAlive();
        Listener* take(Listener& listener);

        Entries* _entries;
        std::size_t _position = 0;
    };

    constexpr ListenerList() = default;
    ListenerList(ListenerList&& other) noexcept : _entries(std::exchange(other._entries, nullptr)) {}
    ListenerList& operator=(ListenerList&& other) noexcept {
        std::swap(_entries, other._entries);
        return *this;
    }
    ~ListenerList() {
        if (_entries)
            clear();
    }

    /// Takes the listener over. If the same owner and method listen already, that subscription stands.
    ListenerId add(Listener* listener);

    void remove(const Object& owner, MethodKey method);
    void remove(ListenerId id);
    void removeOwner(const Object& owner);
    void clear();

    bool contains(const Object& owner, MethodKey method) const;
    std::size_t size() const;
    bool empty() const;

    /// False when there is certainly nobody to call; costs one comparison.
    bool mayHaveListeners() const { return _entries != nullptr; }

private:
    Listener* find(const detail::WeakLink* owner, MethodKey method) const;
    Entries& writable();
    template <class Test>
    void removeIf(Test test);

    Entries* _entries = nullptr;
};

} // namespace zanderly
