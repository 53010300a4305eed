/*
 * Drives all animations from one frame clock. `_playing` holds references to those that advance by
 * themselves, which keeps them alive, while `_byOwner` finds animations by owner through weak
 * references. The `_listed` flag mirrors membership of `_playing`, so `play` can be called again
 * without adding an animation twice.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zanderly::platform {
namespace {

constexpr std::size_t kForgetSlack = 256;

Tweens* current = nullptr;

} // namespace

Tweens& tweens() {
    if (!current)
        throw std::logic_error("Tweens were used without a runtime");
    return *current;
}

Tweens::Tweens() {
    current = this;
}

Tweens::~Tweens() {
    current = nullptr;
}

void Tweens::advance(double seconds) {
    // The count is fixed beforehand, so an animation added by a callback waits for the next frame.
    // Positions stay valid when the list grows, and removal waits until the loop is over.
    const std::size_t count = _playing.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animation& animation = *_playing[i];
        if (!animation._inTimeline)
            animation.advanceTo(animation._time + seconds);
    }
    std::erase_if(_playing, [](const Ref<Animation>& animation) {
        // Paused animations stay listed. Clearing the flag for the others lets a restart list them
        // again.
        animation->_listed = animation->isActive() && !animation->_inTimeline;
        return !animation->_listed;
    });
}

void Tweens::killTweensOf(const Object& target) {
    for (const Ref<Animation>& animation : animationsOf(target))
        if (animation.as<Tween>())
            animation->kill();
}

void Tweens::killAllOf(const Object& owner) {
    for (const Ref<Animation>& animation : animationsOf(owner))
        animation->kill();
}

bool Tweens::isBusy() const {
    return std::ranges::any_of(_playing, [](const Ref<Animation>& animation) {
        // Animations that repeat for ever don't count, as they would keep this true without end.
        return animation->isActive() && !animation->isPaused() && std::isfinite(animation->totalDuration());
    });
}

void Tweens::enrol(Animation& animation) {
    if (_byOwner.size() >= _forgetAt)
        forgetFreed();
    _byOwner.emplace(animation._owner.get(), animation);
}

void Tweens::play(Animation& animation) {
    if (!animation._inTimeline && !std::exchange(animation._listed, true))
        _playing.emplace_back(animation);
}

std::vector<Ref<Animation>> Tweens::animationsOf(const Object& owner) const {
    std::vector<Ref<Animation>> found;
    // The owner is asked for again, since a new object may stand at a freed one's address.
    for (auto [entry, end] = _byOwner.equal_range(&owner); entry != end; ++entry)
        if (const Ref<Animation> animation = entry->second.lock(); animation && animation->_owner == &owner)
            found.push_back(animation);
    return found;
}

void Tweens::forgetFreed() {
    std::erase_if(_byOwner, [](const auto& entry) { return !entry.second || !entry.second->_owner; });
    // With 300 entries left, the next sweep comes at 856, so sweeps stay rare as the index grows.
    _forgetAt = _byOwner.size() * 2 + kForgetSlack;
}

} // namespace zanderly::platform
