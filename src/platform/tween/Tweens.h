#pragma once

#include "platform/tween/Timeline.h"
#include "platform/tween/TweenBuilder.h"

#include <unordered_map>

namespace zanderly::platform {

/// Holds and advances every animation that is playing. One exists at a time, owned by the runtime.
class Tweens {
public:
    Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    /// Called once a frame, before frame-enter. What is started meanwhile waits for the next call.
    void advance(double seconds);

    /// Kills the tweens of the target's properties, also inside timelines. None of them completes.
    void killTweensOf(const Object& target);
    /// Kills the tweens of an object, and the timelines and delayed calls that it owns.
    void killAllOf(const Object& owner);

    /// Whether anything is playing that will come to an end by itself.
    bool isBusy() const;

private:
    friend class Animation;
    friend class Tween;

    void enrol(Animation& animation);
    void play(Animation& animation);
    std::vector<Ref<Animation>> animationsOf(const Object& owner) const;
    /// The same without collecting them, for a test that starts and stops nothing.
    template <class Test>
    bool anyOf(const Object& owner, Test test) const {
        for (auto [entry, end] = _byOwner.equal_range(&owner); entry != end; ++entry)
            if (const Ref<Animation> animation = entry->second.lock(); animation && test(animation))
                return true;
        return false;
    }
    void forgetFreed();

    std::vector<Ref<Animation>> _playing;
    std::unordered_multimap<const Object*, Weak<Animation>> _byOwner;
    std::size_t _forgetAt = 0;
};

Tweens& tweens();

/// Starts a tween: `tween(*icon, 0.3).scale(1.2).ease(Ease::backOut()).onComplete(this, &Badge::settle)`.
template <class Target>
TweenBuilder<Target> tween(Target& target, double seconds) {
    return {target, seconds};
}

inline Ref<Timeline> timeline(Object& owner) {
    return make<Timeline>(owner);
}

/// Calls a method or closure of the owner in the first frame after the delay. Kill the result to cancel it; in a
/// timeline it is a call at that place.
template <class Owner, class Callback>
Ref<Animation> delayedCall(Owner* owner, double seconds, Callback callback) {
    Ref<Animation> call = make<Animation>(*owner, 0.0);
    call->setDelay(seconds);
    call->completed.add(owner, std::move(callback));
    return call;
}

/// Kills the animation, if there is one, and empties the reference.
template <class Kind>
void cancel(Ref<Kind>& animation)
    requires std::derived_from<Kind, Animation>
{
    if (const Ref<Kind> running = std::exchange(animation, nullptr))
        running->kill();
}

} // namespace zanderly::platform
