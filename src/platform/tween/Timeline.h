#pragma once

#include "platform/tween/Animation.h"

#include <vector>

namespace zanderly::platform {

/// Plays animations, other timelines among them, at set times. What is added stops playing on its own. It may grow
/// while it plays, and plays on if it grows after completing.
///
///     _show = timeline(*this);
///     _show->append(tween(*_card, 0.3).scale(1));
///     _show->appendTogether({tween(*_glow, 1).alpha(0), tween(*_card, 1).y(by(-80))});
///     _show->completed.add(this, &Reveal::close);
class Timeline final : public Animation {
public:
    explicit Timeline(Object& owner) : Animation(owner, 0) {}

    /// Starts the child at a time counted from the timeline's beginning.
    Timeline& insert(Ref<Animation> child, double time);
    /// Starts the child when all before it have ended; a negative offset overlaps them.
    Timeline& append(Ref<Animation> child, double offset = 0);
    /// Starts the children at the present end, each `stagger` later than the one before.
    Timeline& appendTogether(const std::vector<Ref<Animation>>& children, double stagger = 0, double offset = 0);
    Timeline& appendSequence(const std::vector<Ref<Animation>>& children);

    /// Kills and removes all children.
    void clear();
    void kill() override;
    double duration() const override;

private:
    struct Child {
        Ref<Animation> animation;
        double start;
    };

    void render(double time, int run) override;
    void rewind() override;
    void rewindChildren();
    void advanceChildren(double time);

    /// In order of their starts.
    std::vector<Child> _children;
    int _run = 0;
};

} // namespace zanderly::platform
