/*
 * Holds a reward on an object until it is collected. Preparing the controller moves the rewards,
 * their source and a follow-up macro from the stack into the object's properties, and setup shows
 * the indicators. The "collect" action pays out from those properties, at once or when a popup
 * closes, then deletes them and queues the follow-up. In a simulation the reward and the follow-up
 * are already applied while the controller is prepared.
 */
#include "behaviours/economy/ControllerCollect.h"

#include "behaviours/economy/ControllerPanel.h"
#include "behaviours/economy/FollowUpMacro.h"
#include "economy/drops/DropManager.h"
#include "interaction/initializers/PredefinedInitializers.h"
#include "link/analytics/AnalyticsManager.h"
#include "script/BehaviourManager.h"
#include "script/Kind.h"
#include "script/behaviours/Controllers.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/properties/Properties.h"
#include "shell/BehaviourConstants.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/events/ScreenEvents.h"
#include "views/indicators/ImagesView.h"
#include "views/indicators/IndicatorView.h"
#include "views/indicators/RewardsIndicatorBehaviour.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;
namespace Behaviour = shell::BehaviourConstants;

namespace {

// Storing and taking back use this same pair of keys, so the macro saved in prepareData is the one
// that collectReward finds.
constexpr FollowUpMacro::Keys kFollowUp{.id = Behaviour::COLLECT_MACRO_ID, .args = Behaviour::COLLECT_MACRO_ARGS};

// The bits of "indicator_type".
constexpr std::uint32_t INDICATOR_VIEW_TYPE = 1;
constexpr std::uint32_t IMAGES_VIEW_TYPE = 2;

Result collectReward(Action& action, ExecutionContext& context) {
    const Ref<script::Properties> properties = action.getProperties();
    // The controller sends analytics, may open a popup and removes itself. Without one, the stored
    // rewards are simply dropped through the context.
    if (const auto controller = action.behaviour<ControllerCollect>())
        controller->collect();
    else
        context.drop({}, properties->getValue(Behaviour::COLLECT_RESOURCES));
    // Deleted only now, because collect() reads both properties. Left in place, they would pay out
    // again on a further "collect".
    properties->deleteKey(Behaviour::COLLECT_RESOURCES);
    properties->deleteKey(Behaviour::COLLECT_SOURCE);
    FollowUpMacro::takeFrom(*properties, kFollowUp).queueIn(context);
    return Result::Ok;
}

/// Nobody taps in a simulation, so the reward and what follows it count at once.
void anticipate(ExecutionContext& simulation, const Value& rewards, const FollowUpMacro& followUp) {
    simulation.drop({}, rewards);
    // A reward need not have a follow-up, and then the drop is the whole of it.
    if (!followUp.id.truthy())
        return;
    followUp.pushArgs(simulation.getDataStack());
    // The arguments are already on the stack when the macro's expressions are added. An id without
    // a script adds nothing.
    if (const auto script = G::behaviours->macroScript(followUp.id))
        simulation.pushMacro().setMembers({simulation.getCurrentTarget()}).initMembers().addExpressions(*script);
}

struct ControllerCollectDescriptor final : script::DescriptorOf<ControllerCollect> {
    ControllerCollectDescriptor() {
        addAction("collect", collectReward);
        addInitializerDescriptors({make<interaction::SingleActionInitializerDescriptor>("collect")});
    }

    Value prepareData(Action& action, ExecutionContext& context) override {
        script::Stack& stack = context.getDataStack();
        // A missing popup leaves a null name, which collect() later reads as no popup.
        const Value popup =
            Value::record({{"name", stack.pop("popup")}, {"args", stack.pop("popup_args").orElse(Value::list())}});
        const Value rewards = stack.pop("resources").orElse(Value::list());
        const FollowUpMacro followUp = FollowUpMacro::popFrom(stack);

        const Ref<script::Properties> properties = action.getProperties();
        followUp.storeIn(*properties, kFollowUp);
        // The rewards and their source live in properties rather than in the controller's entry,
        // so collectReward can pay them even when the controller is gone.
        properties->setValue(Behaviour::COLLECT_RESOURCES, rewards);
        properties->setValue(Behaviour::COLLECT_SOURCE, context.getId());

        const Value img = stack.pop("img");
        // At least the first bit is set when no type is given: 0 becomes 1. A 2 stays 2 and shows
        // the images alone, and a 3 shows both views.
        const std::uint32_t indicatorType = std::max(stack.pop("indicator_type").toUint32(), INDICATOR_VIEW_TYPE);
        if (context.isSimulation())
            anticipate(context, rewards, followUp);
        return Value::record({{"img", img}, {"indicator_type", indicatorType}, {"popup", popup}});
    }
};

const script::KindRegistration<ControllerCollectDescriptor> kRegistration;

} // namespace

Result ControllerCollect::setData(const Value& data) {
    // Kept because collect() needs the popup's name and arguments from it.
    _entry = data;
    const std::uint32_t indicatorType = data["indicator_type"].toUint32();
    if (indicatorType & INDICATOR_VIEW_TYPE) {
        const auto badge = make<views::RewardsIndicatorBehaviour>(data["img"].textOr());
        _indicatorViewId = _owner->showAdditionalView(views::IndicatorView::request(*badge, world::PRIORITY_NORMAL));
    }
    if (indicatorType & IMAGES_VIEW_TYPE)
        _imagesViewId = _owner->showAdditionalView(views::ImagesView::request(views::ImagesView::Source::Collect));
    return Result::Ok;
}

Ref<script::IInterfaceDescriptor> ControllerCollect::getInterfaceDescriptor() {
    // The rewards are read from the properties on each call, so the tap shows what is stored at
    // that time.
    return collectingTap(*this, _owner->properties->getValue(Behaviour::COLLECT_RESOURCES));
}

void ControllerCollect::collect() {
    // This reference keeps the owner at hand after the controller has been removed from it below.
    const Ref<world::WorldObject> owner = getOwner();
    const Value rewards = owner->properties->getValue(Behaviour::COLLECT_RESOURCES);
    const Value source = owner->properties->getValue(Behaviour::COLLECT_SOURCE);
    G::analyticsMgr->sendPropertyChangeArray(rewards, source.text());

    const Value popup = _entry["popup"];
    if (const std::string name = popup["name"].textOr(); !name.empty()) {
        // The drop is set to wait before the popup opens, so it cannot miss the closing. The
        // filter by name keeps the closing of another popup from paying out.
        G::dropMgr->delayedDrop(owner->getPosition(), rewards, shell::PopupClosedEvent::TYPE,
                                economy::DropManager::popupNamed(name));
        G::screens->openPopupWithList(name, popup["args"].orElse(Value::list()));
    } else {
        G::dropMgr->drop(owner->getPosition(), rewards);
    }

    // The object stops being collectable here, even if the drop still waits for its popup.
    owner->controllers->removeController(kKind);
    // Only views that were really shown have an id. std::exchange empties the member as it hands
    // the id over, so the same view is not hidden twice.
    if (_indicatorViewId)
        owner->hideAdditionalViews(world::INDICATOR_VIEW, std::exchange(_indicatorViewId, {}));
    if (_imagesViewId)
        owner->hideAdditionalViews(world::IMAGES_VIEW, std::exchange(_imagesViewId, {}));
}

} // namespace zanderly::behaviours
