/*
 * Defers the deletion of counted objects: the last release only queues an object, and
 * `drainReleased` deletes it later unless a new `Ref` has revived it by then. Weak links outlive
 * their object and are cut before its destructor runs.
 */
#include "base/Object.h"

#include "base/Errors.h"

#include <vector>

namespace zanderly {
namespace {

std::size_t liveObjects = 0;

// Never destroyed: a static `Ref` may let go of its object while the process exits.
std::vector<const Object*>& releasedObjects() {
    static auto* queue = new std::vector<const Object*>;
    return *queue;
}

} // namespace

void detail::WeakLink::drop() {
    if (--holders == 0)
        delete this;
}

void detail::throwEmptyReference() {
    throw EmptyReferenceError();
}

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
    if (_link) {
        _link->object = nullptr;
        _link->drop();
    }
}

void Object::endSubscriptions() {
    if (_link)
        ++_link->epoch;
}

detail::WeakLink& Object::weakLink() const {
    if (!_link)
        _link = new detail::WeakLink(const_cast<Object*>(this));
    return *_link;
}

void Object::enqueue() const {
    if (!std::exchange(_queued, true))
        releasedObjects().push_back(this);
}

void Object::drainReleased() {
    auto& queue = releasedObjects();
    // Destructors may release further objects, so the queue is looked at afresh each time.
    while (!queue.empty()) {
        const Object* object = queue.back();
        queue.pop_back();
        // Held again since it was queued. Clearing the flag lets its next last release queue it
        // anew.
        if (object->_count > 0) {
            object->_queued = false;
            continue;
        }
        if (object->_link)
            object->_link->object = nullptr;
        delete object;
    }
}

std::size_t Object::liveCount() {
    return liveObjects;
}

} // namespace zanderly
