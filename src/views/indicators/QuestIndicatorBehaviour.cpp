/*
 * Builds an icon chosen by the quest type, bounces it in an endless timeline, and shows or hides
 * its container as the owner's controllers change. `setup` has to come first, since it makes the
 * container that both the timeline and the event handler work on. `destroy` ends the subscriptions
 * before it lets go of that container, so `onModified` does not meet an empty one.
 */
#include "views/indicators/QuestIndicatorBehaviour.h"

#include "gui/Elements.h"
#include "platform/tween/Tweens.h"
#include "script/behaviours/BaseObjectController.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/WorldEvents.h"
#include "world/objects/WorldObject.h"

namespace zanderly::views {
namespace {

using platform::Ease;
using shell::WorldObjectModifiedEvent;

constexpr double kJumpHeight = 50;
constexpr double kRiseSeconds = 0.25;
constexpr double kStretch = 1.1;
constexpr double kStretchSeconds = 0.2;
constexpr double kFallSeconds = 0.5;
constexpr double kRestSeconds = 1;

std::string_view iconFor(std::string_view questType) {
    if (questType == "tutorial")
        return "indicator_exclamation_mark";
    return questType == "fabular" ? "hero_quest_indicator_ellipsis" : "";
}

} // namespace

QuestIndicatorBehaviour::QuestIndicatorBehaviour(world::WorldObject& owner, std::string questType)
    : _owner(owner), _questType(std::move(questType)) {}

vexlin::Node& QuestIndicatorBehaviour::setup() {
    _container = make<gui::GUIContainer>();
    _icon = _container->add(gui::asset(iconFor(_questType)));
    bounce();
    G::eventBus->addEventListener(WorldObjectModifiedEvent::WORLD_OBJECT_MODIFIED, this,
                                  &QuestIndicatorBehaviour::onModified);
    return _container->node();
}

void QuestIndicatorBehaviour::bounce() {
    const auto jump = platform::timeline(*_container);
    jump->append(platform::tween(*_icon, kRiseSeconds).y(-kJumpHeight).ease(Ease::sineOut()));
    // The negative offset lets the stretch overlap the rise: it starts at 0.05 s and both end at
    // 0.25 s.
    jump->append(platform::tween(*_icon, kStretchSeconds).scaleY(kStretch).ease(Ease::sineOut()), -kStretchSeconds);
    jump->append(platform::tween(*_icon, kFallSeconds).y(0).scaleY(1).ease(Ease::bounceOut()));
    // Nothing moves during this step; it is the rest between jumps. One round lasts 0.25 + 0.5 + 1
    // = 1.75 s.
    jump->append(make<platform::Animation>(*_container, kRestSeconds));
    jump->setRepeat(platform::Animation::kForever);
}

void QuestIndicatorBehaviour::destroy() {
    endSubscriptions();
    if (const auto container = std::exchange(_container, nullptr))
        container->dispose();
    _icon = nullptr;
}

Ref<vexlin::Node> QuestIndicatorBehaviour::tapArea() const {
    // Null before `setup` and after `destroy`.
    return _icon ? Ref<vexlin::Node>(_icon->node()) : nullptr;
}

void QuestIndicatorBehaviour::onModified(const WorldObjectModifiedEvent& event) {
    // The bus carries changes of other objects too, hence the comparison. The mark is visible
    // exactly when the owner has no `controller_ownership`.
    if (event.getWorldObject() == _owner.lock() && event.getModifiedIn().controllers)
        _container->setVisible(!_owner->getController("controller_ownership"));
}

} // namespace zanderly::views
