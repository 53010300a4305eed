/*
 * Runs child animations on the timeline's own clock. Children are kept sorted by start, and each
 * update hands every child the time since its start, while rewinds and kills are passed down to
 * them. The length is computed from the children on demand, so it follows their changes.
 */
#include "platform/tween/Timeline.h"

#include <algorithm>

namespace zanderly::platform {

Timeline& Timeline::insert(Ref<Animation> child, double time) {
    child->_inTimeline = true;
    // Children with equal starts keep the order in which they were added.
    const auto place =
        std::find_if(_children.begin(), _children.end(), [&](const Child& other) { return other.start > time; });
    _children.insert(place, {std::move(child), time});
    resume();
    return *this;
}

Timeline& Timeline::append(Ref<Animation> child, double offset) {
    return insert(std::move(child), duration() + offset);
}

Timeline& Timeline::appendTogether(const std::vector<Ref<Animation>>& children, double stagger, double offset) {
    // Taken once, since each insertion can move the end. With an end at 2 and a stagger of 0.1,
    // children start at 2, 2.1 and 2.2.
    double start = duration() + offset;
    for (const Ref<Animation>& child : children) {
        insert(child, start);
        start += stagger;
    }
    return *this;
}

Timeline& Timeline::appendSequence(const std::vector<Ref<Animation>>& children) {
    for (const Ref<Animation>& child : children)
        append(child);
    return *this;
}

void Timeline::clear() {
    for (const Child& child : std::exchange(_children, {}))
        child.animation->kill();
}

void Timeline::kill() {
    Animation::kill();
    clear();
}

double Timeline::duration() const {
    double end = 0;
    for (const Child& child : _children)
        end = std::max(end, child.start + child.animation->totalDuration());
    return end;
}

void Timeline::render(double time, int run) {
    if (std::exchange(_run, run) != run) {
        // Plays the old run to its end first, so that children between the last frame and the end
        // still reach their final values and complete.
        advanceChildren(duration());
        rewindChildren();
    }
    advanceChildren(time);
}

void Timeline::advanceChildren(double time) {
    // By position, since a child's callback may add, clear, pause or restart.
    const unsigned generation = _generation;
    for (std::size_t i = 0; i < _children.size() && generation == _generation && !_paused; ++i) {
        // A copy, whose reference keeps the child alive if its callback clears the timeline.
        const Child child = _children[i];
        child.animation->advanceTo(time - child.start);
    }
}

void Timeline::rewind() {
    Animation::rewind();
    _run = 0;
    rewindChildren();
}

void Timeline::rewindChildren() {
    for (const Child& child : _children)
        child.animation->rewind();
}

} // namespace zanderly::platform
