/*
 * Keeps listeners sorted by falling priority in a counted block that a list shares with the walks
 * over it. A change goes through writable(), which swaps in a copy while a walk is under way, so
 * positions in the walked block stay valid. Listeners that are spent or whose owner has gone are
 * skipped, and swept out when the last walk ends or when an addition finds the block full. The
 * counts and the id counter are plain integers, so all of this belongs on one thread.
 */
#include "base/ListenerList.h"

#include "base/Pool.h"

#include <algorithm>

namespace zanderly {
namespace {

// Raised before use, so the first id is 1 and the default ListenerId, 0, matches no listener.
std::uint64_t lastListenerId = 0;

} // namespace

// The epoch is read through _owner, which is declared, and so initialised, before it. alive()
// later compares it with the link's current epoch.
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

/// Shared between a list and the dispatches that are walking it. The first listeners lie in the block itself: most
/// lists have one or two.
struct ListenerList::Entries : Pooled {
    /// The owner is repeated here so that a search reads only this array.
    struct Entry {
        const detail::WeakLink* owner;
        Listener* listener;
    };

    static constexpr std::uint32_t kRoom = 2;

    Entries() = default;
    /// A copy whose listeners are held once more.
    Entries(const Entries& other) {
        // The count is still 0 here, so growing moves nothing. The copy starts with one holder and
        // no walks, whatever the source has.
        reserve(other.count);
        std::copy(other.begin(), other.end(), items);
        count = other.count;
        for (const Entry& entry : *this)
            ++entry.listener->_holders;
    }
    Entries& operator=(const Entries&) = delete;
    // Frees only a grown array, as the first room is part of the block. The listeners are dropped
    // by release().
    ~Entries() {
        if (items != room.data())
            pool::give(items, capacity * sizeof(Entry));
    }

    // A listener may stand in several blocks at once; the last one to drop it deletes it.
    static void drop(Listener* listener) {
        if (--listener->_holders == 0)
            delete listener;
    }

    Entry* begin() { return items; }
    Entry* end() { return items + count; }
    const Entry* begin() const { return items; }
    const Entry* end() const { return items + count; }
    std::size_t size() const { return count; }
    bool full() const { return count == capacity; }

    void reserve(std::uint32_t wanted) {
        if (wanted <= capacity)
            return;
        auto* grown = static_cast<Entry*>(pool::take(wanted * sizeof(Entry)));
        std::copy(begin(), end(), grown);
        // The old array goes back with its old size, so capacity may change only afterwards.
        if (items != room.data())
            pool::give(items, capacity * sizeof(Entry));
        items = grown;
        capacity = wanted;
    }

    void insert(Entry* place, Entry entry) {
        // Growing moves the array and would leave the place pointing into the old one, so the
        // offset is kept instead.
        const auto offset = place - items;
        if (full())
            reserve(capacity * 2);
        std::copy_backward(items + offset, end(), end() + 1);
        items[offset] = entry;
        ++count;
    }

    template <class Test>
    void eraseIf(Test test) {
        // remove_if tests each entry exactly once, so each removed listener is dropped once.
        Entry* kept = std::remove_if(begin(), end(), [&](const Entry& entry) {
            if (!test(entry))
                return false;
            drop(entry.listener);
            return true;
        });
        count = static_cast<std::uint32_t>(kept - items);
    }

    // Shifts entries, so it may run only while no walk has a position in this block.
    void sweep() {
        eraseIf([](const Entry& entry) { return !entry.listener->alive(); });
        hasDead = false;
    }

    void release() {
        if (--holders > 0)
            return;
        for (const Entry& entry : *this)
            drop(entry.listener);
        delete this;
    }

    std::array<Entry, kRoom> room;
    Entry* items = room.data();
    std::uint32_t count = 0;
    std::uint32_t capacity = kRoom;
    // One for the list while it uses this block, and one for each walk.
    std::uint32_t holders = 1;
    // Counted apart from the holders, since only a walk forces a change to go to a copy.
    std::uint32_t walks = 0;
    bool hasDead = false;
};

// The list must have a block, which mayHaveListeners() tells.
ListenerList::Walk::Walk(const ListenerList& list) : _entries(list._entries) {
    ++_entries->holders;
    ++_entries->walks;
}

ListenerList::Walk::~Walk() {
    // Sweeping comes before the release, which may delete the block.
    if (--_entries->walks == 0 && _entries->hasDead)
        _entries->sweep();
    _entries->release();
}

// Inline in both ways of walking, which every dispatch takes.
[[gnu::always_inline]] inline Listener* ListenerList::Walk::nextAlive() {
    for (; _position < _entries->size(); ++_position) {
        Listener* listener = _entries->items[_position].listener;
        if (listener->alive())
            return listener;
        _entries->hasDead = true;
    }
    return nullptr;
}

// Steps past the listener before it is called. One that listens once is marked spent here already,
// so a dispatch nested in its call skips it; the block still holds it until the walk ends.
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
    // Equal priority is not enough: a listener at 5 is returned for 4 but not for 5.
    return listener && listener->_priority > priority ? take(*listener) : nullptr;
}

ListenerId ListenerList::add(Listener* listener) {
    // Owned here until the end, so a duplicate, or a failure to make room, frees it. With a
    // duplicate the new priority and options are lost.
    std::unique_ptr<Listener> added(listener);
    // Closures have an all-zero key and are not compared, so the same one can be added twice.
    if (added->_method != MethodKey{})
        if (const Listener* existing = find(added->_owner, added->_method))
            return existing->_id;

    Entries& entries = writable();
    // A list that is seldom dispatched would otherwise collect the listeners of dead owners without end.
    if (entries.full())
        entries.sweep();
    // Finds the end of the listeners with the same or a higher priority, so equals run in the
    // order they were added: 5 added to 10, 5, 0 goes between 5 and 0.
    Entries::Entry* place = std::partition_point(entries.begin(), entries.end(), [&](const Entries::Entry& entry) {
        return entry.listener->_priority >= added->_priority;
    });
    entries.insert(place, {added->_owner, added.get()});
    ++added->_holders;
    return added.release()->_id;
}

template <class Test>
void ListenerList::removeIf(Test test) {
    // Looks for a match first, so that a removal that finds nothing does not copy a walked block.
    // The test runs again for the erasure and must have no side effects.
    if (!_entries || std::none_of(_entries->begin(), _entries->end(), test))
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
    // The list is emptied before the release, so code run by a listener's destruction finds no
    // block here. Walks under way keep theirs.
    if (Entries* entries = std::exchange(_entries, nullptr))
        entries->release();
}

bool ListenerList::contains(const Object& owner, MethodKey method) const {
    return find(&owner.weakLink(), method) != nullptr;
}

std::size_t ListenerList::size() const {
    if (!_entries)
        return 0;
    // Dead listeners may still await a sweep, so they are left out of the count.
    return static_cast<std::size_t>(std::count_if(_entries->begin(), _entries->end(),
                                                  [](const Entries::Entry& entry) { return entry.listener->alive(); }));
}

bool ListenerList::empty() const {
    return !_entries || std::none_of(_entries->begin(), _entries->end(),
                                     [](const Entries::Entry& entry) { return entry.listener->alive(); });
}

// Passes over dead matches, so a method whose single call is spent can be added again before the
// sweep.
Listener* ListenerList::find(const detail::WeakLink* owner, MethodKey method) const {
    if (_entries)
        for (const Entries::Entry& entry : *_entries)
            if (entry.owner == owner && entry.listener->_method == method && entry.listener->alive())
                return entry.listener;
    return nullptr;
}

// Gives a block that no walk is using, made on first need. Positions must be looked up after this
// call, as it may replace the block.
ListenerList::Entries& ListenerList::writable() {
    if (!_entries)
        _entries = new Entries;
    else if (_entries->walks > 0)
        std::exchange(_entries, new Entries(*_entries))->release();
    return *_entries;
}

} // namespace zanderly
