/*
 * Plays a fight as a chain of steps. start leads through question and retort to startFight, each
 * step waiting for the effect before it and a short pause. After that the clips drive the fight:
 * their labels land blows in onLabel, and their finished loops count rounds in onLoopFinished.
 * conclude clears the ring, notes who lost, and announces the end after a last effect over a
 * loser. Listeners, delays and subscriptions are registered under this object, so that leaveRing
 * can drop them together.
 */
#include "behaviours/heroes/Bout.h"

#include "behaviours/slots/Assets.h"
#include "platform/tween/Tweens.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "shell/sound/SoundEffectManager.h"
#include "shell/sound/SoundEnum.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipUtil.h"
#include "vexlin/scene/Node.h"
#include "vexlin/sound/Audible.h"
#include "views/indicators/HealthIndicatorBehaviour.h"
#include "views/indicators/IndicatorView.h"
#include "world/Clips.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {
namespace {

namespace events = vexlin::events;

constexpr double kPauseSeconds = 0.25;
// One final hit from each fighter.
constexpr int kBlowsToARound = 2;

std::optional<vexlin::MetaNode> findMetaNode(const Ref<vexlin::Clip>& clip, std::string_view name) {
    // A null clip or one whose animation is not yet fixed yields nothing, which playFightFx treats
    // like a missing node.
    for (int index = 0; clip && clip->isAnimationFixed() && index < clip->numMetaNodes(); ++index)
        if (clip->getMetaNode(index).name == name)
            return clip->getMetaNode(index);
    return std::nullopt;
}

} // namespace

std::int32_t Bout::Fighter::stat(std::string_view name) const {
    return object->properties->getValue(name).toInt32();
}

void Bout::Fighter::takeBlowFrom(const Fighter& attacker) const {
    // With strength 4, a fighter of health 10 is down at the third blow.
    object->properties->subtract("health", attacker.stat("strength"));
    // The indicator exists only between startFight and leaveRing, so blows may land only in that
    // time.
    health->update();
}

Bout::Bout(world::WorldObject& hero, world::WorldObject& contender, std::int32_t rounds)
    : _fighters{Fighter{hero}, Fighter{contender}}, _contender(contender), _remainingRounds(rounds) {}

void Bout::start() {
    // Kept so that conclude can put the fighters back to what they played before the fight.
    for (Fighter& fighter : _fighters)
        fighter.animationBefore = fighter.object->assets->getData()["animation"].textOr();
    ifContenderVanishes(&Bout::conclude);

    // Makes the two face each other by opposite signs: with the hero at 100 and the contender at
    // 40, the hero gets 1 and the contender -1.
    const double facing = contender().object->getNode()->x() < hero().object->getNode()->x() ? 1 : -1;
    hero().object->getNode()->setScaleX(facing);
    contender().object->getNode()->setScaleX(-facing);
    // The effects are placed by meta nodes, which findMetaNode reads only from fixed clips, so the
    // first step waits for both.
    vexlin::ClipUtil::callWhenClipsFixed({hero().object->getClip(), contender().object->getClip()}, this,
                                         [this] { afterPause(&Bout::question); });
}

void Bout::stop() {
    // Unlike conclude, this restores no animation, records no loser and dispatches nothing.
    leaveRing();
    removeFx();
}

std::vector<Ref<world::WorldObject>> Bout::defeated() const {
    std::vector<Ref<world::WorldObject>> losers;
    for (const Fighter& fighter : _fighters)
        if (fighter.hasLost && !fighter.object->isDestroyed())
            losers.push_back(fighter.object.lock());
    return losers;
}

void Bout::afterPause(Step step) {
    if (!_over)
        platform::delayedCall(this, kPauseSeconds, step);
}

void Bout::ifContenderVanishes(Step step) {
    // The step waits for the next frame, so it does not run in the middle of the contender's
    // destruction.
    _contender->getDestroyedSignal().add(this, [this, step] { G::enterFrame.addOnce(this, step); });
}

void Bout::question() {
    playFightFx(*hero().object, "question_mark", "fx_question_mark", [this] { afterPause(&Bout::retort); });
}

void Bout::retort() {
    playFightFx(*contender().object, "exclamation_mark", "fx_exclamation_mark",
                [this] { afterPause(&Bout::startFight); });
}

void Bout::startFight() {
    // The destruction has already queued conclude for the next frame, so no fight is begun.
    if (contender().object->isDestroyed())
        return;
    _alternating = hero().stat("initiative") != contender().stat("initiative");
    // At equal initiative this is false, so the contender attacks first and its loops count the
    // rounds.
    _heroInitiates = hero().stat("initiative") > contender().stat("initiative");
    for (Fighter& fighter : _fighters) {
        world::WorldObject& object = *fighter.object;
        fighter.health = make<views::HealthIndicatorBehaviour>(object);
        fighter.healthViewId =
            object.showAdditionalView(views::IndicatorView::request(*fighter.health, world::PRIORITY_HIGH));
        object.playAnimation("defence", true);
        // Only the initiator attacks unprompted. The other one's attack is set off in onLabel by
        // the final hit it receives.
        if (&fighter == &initiator())
            object.playAnimation("attack");

        const Fighter& opponent = &fighter == &hero() ? contender() : hero();
        // The references point into _fighters, which lives as long as the bout, and leaveRing
        // removes these listeners.
        object.getClip()->addListener(events::kLoopFinished, this, [this, &fighter] { onLoopFinished(fighter); });
        object.getClip()->addListener(
            events::kLabelReached, this,
            [this, &fighter, &opponent](const std::string& label) { onLabel(fighter, opponent, label); });
    }
    fightStarted.dispatch();
}

void Bout::onLabel(const Fighter& attacker, const Fighter& defender, const std::string& label) {
    world::WorldObject& struck = *defender.object;
    if (struck.isDestroyed())
        return;
    // Each label shows a hit and makes a sound, but only "final_hit" counts as a blow, so an
    // attack with several labels hurts once.
    const bool isFinal = label == "final_hit";
    playFightFx(struck, label, "fx_hit");
    G::sndEffectMgr->addEffect(*struck.getNode(), isFinal ? shell::SoundEnum::FIGHT_FINAL : shell::SoundEnum::FIGHT);
    if (!isFinal)
        return;
    ++_blows;
    if (_alternating)
        defender.takeBlowFrom(attacker);
    // When blows alternate, a fallen defender does not strike back. Otherwise the reply is played
    // in any case, as the harm follows only at the end of the round.
    if (!_alternating || !defender.isDown()) {
        struck.playAnimation("defence_wait");
        struck.playAnimation("attack");
    }
}

void Bout::onLoopFinished(const Fighter& fighter) {
    // The fallen fighter's own loop runs to its end before the fight stops.
    if (fighter.isDown())
        return conclude();
    // A round closes when the initiator's loop finishes after both final hits; loops before that
    // change nothing.
    if (&fighter != &initiator() || _blows < kBlowsToARound)
        return;
    _blows = 0;
    --_remainingRounds;
    if (!_alternating) {
        // Both blows land before either health is tested, so both fighters can lose in the same
        // round.
        contender().takeBlowFrom(hero());
        hero().takeBlowFrom(contender());
    }
    if (_remainingRounds == 0 || (!_alternating && (hero().isDown() || contender().isDown())))
        conclude();
}

void Bout::leaveRing() {
    // Keeps afterPause from scheduling further steps; the delays already running are killed below.
    _over = true;
    endSubscriptions();
    platform::tweens().killAllOf(*this);
    for (Fighter& fighter : _fighters) {
        if (const auto clip = fighter.object->getClip())
            clip->removeListeners(this);
        // Clearing the member here means the view is hidden once, even if stop follows conclude.
        if (std::exchange(fighter.health, nullptr))
            fighter.object->hideAdditionalViews(world::INDICATOR_VIEW, fighter.healthViewId);
    }
}

void Bout::conclude() {
    leaveRing();
    for (Fighter& fighter : _fighters) {
        fighter.object->playAnimation(fighter.animationBefore, true);
        // Recorded now, so that later changes of health do not alter the answer of defeated.
        fighter.hasLost = fighter.isDown();
    }
    const auto losers = defeated();
    // Rounds that ran out with both standing leave no loser, and the end is announced without an
    // effect.
    if (losers.empty())
        return announceConclusion();
    // leaveRing ended the earlier watch. It is renewed so that the end is still announced if the
    // contender vanishes during the last effect.
    ifContenderVanishes(&Bout::announceConclusion);
    playFightFx(*losers.front(), "exclamation_mark", "fx_exclamation_mark", [this] { announceConclusion(); });
}

void Bout::playFightFx(world::WorldObject& target, std::string_view animation, std::string_view asset,
                       std::function<void()> then) {
    removeFx();
    const auto place = findMetaNode(target.getClip(), text::format("fx_{}", animation));
    // The callback still has to run here, or the chain of steps would stop at a clip without that
    // node.
    if (!place) {
        if (then)
            then();
        return;
    }
    const Ref<vexlin::Clip> clip = world::loopingClip(asset, animation);
    clip->playAnimation(animation, 0, 1);
    clip->addSingleTimeListener(events::kAnimationFinished, this, [this, then = std::move(then)] {
        const auto next = then; // Removing the effect frees this closure.
        removeFx();
        if (next)
            next();
    });
    _fxNode = world::addNode(*target.getNode(), *clip, {place->x, place->y});
    // The node hangs below the target and inherits its mirroring. For a target scaled -1, the
    // extra -1 cancels that, so the effect is not shown reversed.
    _fxNode->setScaleX(place->scaleX * target.getNode()->scaleX());
    _fxNode->setScaleY(place->scaleY);
    _fxNode->setTouchEnabled(false);
}

void Bout::removeFx() {
    if (const auto node = std::exchange(_fxNode, nullptr))
        node->detachFromParent();
}

} // namespace zanderly::behaviours
