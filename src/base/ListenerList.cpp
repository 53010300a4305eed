#include "base/ListenerList.h"

#include <algorithm>

namespace zanderly {
namespace {

std::uint64_t lastListenerId = 0;

} // namespace

Listener::Listener(const Object* owner, MethodKey method, ListenOptions options)
    : _owner(owner ? &owner->weakLink() : nullptr), _keptOwner(options.isStrong ? owner : nullptr), _method(method),
      _id(ListenerId{++lastListenerId}), _priority(options.priority), _epoch(_owner ? _owner->epoch : 0),
      _once(options.isOnce) {
    if (_owner)
        _owner->hold();
}

Listener::~Listener() {
    if (_owner)
        _owner->drop();
}

/// Shared between a list and the dispatches that are walking it.
struct ListenerList::Entries {
    /// The owner is repeated here so that a search reads only this array.
    struct Entry {
        const detail::WeakLink* owner;
        Listener* listener;
    };

    static void drop(Listener* listener) {
        if (--listener->_holders == 0)
            delete listener;
    }

    template <class Test>
    void eraseIf(Test test) {
        std::erase_if(items, [&](const Entry& entry) {
            if (!test(entry))
                return false;
            drop(entry.listener);
            return true;
        });
    }

    void sweep() {
        eraseIf([](const Entry& entry) { return !entry.listener->alive(); });
        hasDead = false;
    }

    void release() {
        if (--holders > 0)
            return;
        for (const Entry& entry : items)
            drop(entry.listener);
        delete this;
    }

    std::vector<Entry> items;
    std::uint32_t holders = 1;
    std::uint32_t walks = 0;
    bool hasDead = false;
};

ListenerList::Walk::Walk(const ListenerList& list) : _entries(list._entries) {
    ++_entries->holders;
    ++_entries->walks;
}

ListenerList::Walk::~Walk() {
    if (--_entries->walks == 0 && _entries->hasDead)
        _entries->sweep();
    _entries->release();
}

// Inline in both ways of walking, which every dispatch takes.
[[gnu::always_inline]] inline Listener* ListenerList::Walk::nextAlive() {
    for (; _position < _entries->items.size(); ++_position) {
        Listener* listener = _entries->items[_position].listener;
        if (listener->alive())
            return listener;
        _entries->hasDead = true;
    }
    return nullptr;
}

[[gnu::always_inline]] inline Listener* ListenerList::Walk::take(Listener& listener) {
    ++_position;
    if (listener._once) {
        listener._spent = true;
        listener._keptOwner.reset();
        _entries->hasDead = true;
    }
    return &listener;
}

Listener* ListenerList::Walk::next() {
    Listener* listener = nextAlive();
    return listener ? take(*listener) : nullptr;
}

Listener* ListenerList::Walk::nextAbove(std::int32_t priority) {
    Listener* listener = nextAlive();
    return listener && listener->_priority > priority ? take(*listener) : nullptr;
}

ListenerId ListenerList::add(Listener* listener) {
    std::unique_ptr<Listener> added(listener);
    if (added->_method != MethodKey{})
        if (const Listener* existing = find(added->_owner, added->_method))
            return existing->_id;

    Entries& entries = writable();
    auto& items = entries.items;
    // A list that is seldom dispatched would otherwise collect the listeners of dead owners without end.
    if (items.size() == items.capacity())
        entries.sweep();
    const auto place = std::partition_point(items.begin(), items.end(), [&](const Entries::Entry& entry) {
        return entry.listener->_priority >= added->_priority;
    });
    items.insert(place, {added->_owner, added.get()});
    ++added->_holders;
    return added.release()->_id;
}

template <class Test>
void ListenerList::removeIf(Test test) {
    if (!_entries || std::none_of(_entries->items.begin(), _entries->items.end(), test))
        return;
    writable().eraseIf(test);
}

void ListenerList::remove(const Object& owner, MethodKey method) {
    if (!_entries)
        return;
    removeIf([link = &owner.weakLink(), method](const Entries::Entry& entry) {
        return entry.owner == link && entry.listener->_method == method;
    });
}

void ListenerList::remove(ListenerId id) {
    removeIf([id](const Entries::Entry& entry) { return entry.listener->_id == id; });
}

void ListenerList::removeOwner(const Object& owner) {
    removeIf([link = &owner.weakLink()](const Entries::Entry& entry) { return entry.owner == link; });
}

void ListenerList::clear() {
    if (Entries* entries = std::exchange(_entries, nullptr))
        entries->release();
}

bool ListenerList::contains(const Object& owner, MethodKey method) const {
    return find(&owner.weakLink(), method) != nullptr;
}

std::size_t ListenerList::size() const {
    if (!_entries)
        return 0;
    return static_cast<std::size_t>(std::count_if(_entries->items.begin(), _entries->items.end(),
                                                  [](const Entries::Entry& entry) { return entry.listener->alive(); }));
}

bool ListenerList::empty() const {
    return !_entries || std::none_of(_entries->items.begin(), _entries->items.end(),
                                     [](const Entries::Entry& entry) { return entry.listener->alive(); });
}

Listener* ListenerList::find(const detail::WeakLink* owner, MethodKey method) const {
    if (_entries)
        for (const Entries::Entry& entry : _entries->items)
            if (entry.owner == owner && entry.listener->_method == method && entry.listener->alive())
                return entry.listener;
    return nullptr;
}

ListenerList::Entries& ListenerList::writable() {
    if (!_entries) {
        _entries = new Entries;
        // Lists of one or two listeners are the most common; both fit in the first room.
        _entries->items.reserve(2);
    } else if (_entries->walks > 0) {
        auto* copy = new Entries{_entries->items};
        for (const Entries::Entry& entry : copy->items)
            ++entry.listener->_holders;
        std::exchange(_entries, copy)->release();
    }
    return *_entries;
}

} // namespace zanderly
