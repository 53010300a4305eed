#pragma once

#include "base/Signal.h"
#include "world/objects/AdditionalViews.h"

#include <array>
#include <string>

namespace zanderly::views {
class HealthIndicatorBehaviour;
}

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::behaviours {

/// One staged fight: a question mark, an exclamation mark, and then blows, which the labels and loops of the fighters'
/// clips deal out. With different "initiative" they strike in turn; otherwise both are hurt at the end of each round.
/// Nothing is left to chance.
class Bout final : public virtual Object {
public:
    /// Both need a clip.
    Bout(world::WorldObject& hero, world::WorldObject& contender, std::int32_t rounds);

    Signal<> fightStarted;
    Signal<> concluded;

    void start();
    /// Nothing more happens after this.
    void stop();
    /// Those who were without health when the fight ended and are still there, the hero first.
    std::vector<Ref<world::WorldObject>> defeated() const;

private:
    struct Fighter {
        std::int32_t stat(std::string_view name) const;
        bool isDown() const { return stat("health") <= 0; }
        void takeBlowFrom(const Fighter& attacker) const;

        Weak<world::WorldObject> object;
        std::string animationBefore{};
        Ref<views::HealthIndicatorBehaviour> health{};
        world::WorldObjectViewId healthViewId{};
        bool hasLost = false;
    };
    using Step = void (Bout::*)();

    Fighter& hero() { return _fighters[0]; }
    Fighter& contender() { return _fighters[1]; }
    /// The one who strikes first, and whose attacks count the rounds.
    Fighter& initiator() { return _heroInitiates ? hero() : contender(); }

    void afterPause(Step step);
    /// Without an opponent the hero would wait for ever.
    void ifContenderVanishes(Step step);
    void question();
    void retort();
    void startFight();
    void onLabel(const Fighter& attacker, const Fighter& defender, const std::string& label);
    void onLoopFinished(const Fighter& fighter);
    void leaveRing();
    void conclude();
    void announceConclusion() { concluded.dispatch(); }

    /// Shows one effect at a time, at the target's meta node for it. Without such a node, goes on at once.
    void playFightFx(world::WorldObject& target, std::string_view animation, std::string_view asset,
                     std::function<void()> then = {});
    void removeFx();

    std::array<Fighter, 2> _fighters;
    /// The hero owns the bout; the contender is kept readable should it be destroyed meanwhile.
    Ref<world::WorldObject> _contender;
    std::int32_t _remainingRounds;
    int _blows = 0;
    bool _alternating = false;
    bool _heroInitiates = false;
    Ref<vexlin::Node> _fxNode;
    bool _over = false;
};

} // namespace zanderly::behaviours
