/*
 * Gives world objects their general script actions: handing out resources, waiting for a tap,
 * selling, taking on a template, showing a draw and being destroyed. "drop", "suspend" and
 * "visual_draw" are each registered twice, as a client part that waits and as an action part that
 * completes the step. The stack links the parts: what the first peeks or puts there is still
 * present for the second. Without a slot, as in a simulation, resources go straight to the
 * context's properties and nothing is shown.
 */
#include "economy/draws/VisualDraw.h"
#include "interaction/requirements/DropRequirement.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "script/BehaviourManager.h"
#include "script/Kind.h"
#include "script/properties/Properties.h"
#include "script/schedules/ClientAction.h"
#include "script/schedules/Schedule.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/T.h"
#include "shell/events/WorldEvents.h"
#include "views/indicators/ImagesView.h"
#include "views/indicators/IndicatorView.h"
#include "views/indicators/RewardsIndicatorBehaviour.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

namespace {

using script::Action;
using script::ClientAction;
using script::ExecutionContext;
using script::Result;

/// The slot with the general actions that every world object has. It shows at most one sign that a tap is awaited.
class Miscellaneous final : public script::BaseObjectBehaviour {
public:
    static constexpr std::string_view kKind = "miscellaneous";

    using BaseObjectBehaviour::BaseObjectBehaviour;

    void showIndicator(const std::string& icon) {
        const auto badge = make<views::RewardsIndicatorBehaviour>(icon);
        show(views::IndicatorView::request(*badge));
    }

    void showRewardsOnMap() { show(views::ImagesView::request(views::ImagesView::Source::Stack)); }

    // The id is taken out before the view is hidden, so a repeated call does nothing.
    void hideIndicator() {
        if (const world::WorldObjectViewId shown = std::exchange(_viewId, {}))
            _owner->hideAdditionalViews(shown.type, shown);
    }

private:
    // Each sign is shown through here, and the old one is hidden first; otherwise its id would be
    // overwritten and it could no longer be removed.
    void show(world::WorldObjectViewData request) {
        hideIndicator();
        _viewId = _owner->showAdditionalView(std::move(request));
    }

    // Empty while no sign is up.
    world::WorldObjectViewId _viewId;
};

Result drop(Action& action, ExecutionContext& context) {
    const Value resources = context.getDataStack().pop("resources");
    const auto slot = action.behaviour<Miscellaneous>();
    if (!slot) {
        context.getProperties().multiAdd(resources);
        return Result::Ok;
    }
    // Comes before the check for resources, so the sign goes even when there is nothing to drop.
    slot->hideIndicator();
    if (!resources.empty()) {
        G::analyticsMgr->sendPropertyChangeArray(resources, context.toString());
        context.drop(slot->getOwner()->getPosition(), resources);
    }
    return Result::Ok;
}

Result awaitDrop(Action& action, ExecutionContext& context) {
    script::Stack& stack = context.getDataStack();
    // Only peeked, because the action part pops the same entry when it hands the resources out.
    // The icon is popped, as it is needed here alone.
    const Value resources = stack.peek("resources");
    const std::string icon = stack.pop("img").textOr();
    const auto slot = action.behaviour<Miscellaneous>();
    if (!slot) {
        context.getProperties().multiAdd(resources);
        return Result::Paused;
    }
    // A list under "rewards_on_map" shows the rewards from the stack as images; in any other case
    // the single icon stands for them.
    if (stack.peek("rewards_on_map").isList())
        slot->showRewardsOnMap();
    else
        slot->showIndicator(icon);
    ClientAction::of(action).setInterceptTap({make<interaction::DropRequirement>(resources, icon)});
    return Result::Paused;
}

Result endSuspension(Action& action, ExecutionContext&) {
    if (const auto slot = action.behaviour<Miscellaneous>())
        slot->hideIndicator();
    return Result::Ok;
}

// The icon is optional, and without one the object waits for the tap with no sign.
Result suspend(Action& action, ExecutionContext& context) {
    const std::string icon = context.getDataStack().pop("img").textOr();
    if (const auto slot = action.behaviour<Miscellaneous>()) {
        if (!icon.empty())
            slot->showIndicator(icon);
        ClientAction::of(action).setInterceptTap();
    }
    return Result::Paused;
}

Result sell(Action& action, ExecutionContext& context) {
    const Value held = action.getProperties()->getValue("sell_price");
    // A price that is not a list counts as none.
    const Value price = held.isList() ? held : Value::null();
    const auto slot = action.behaviour<Miscellaneous>();
    if (slot)
        G::analyticsMgr->sendPropertyChangeArray(price, context.toString());
    // Paid with or without a slot. The analytics report, the event and the removal of the object
    // need a real one.
    context.getProperties().multiAdd(price);
    if (slot) {
        const auto owner = slot->getOwner();
        G::eventBus->dispatchEvent(shell::RewardsEvent(shell::RewardsEvent::REWARDS_PICKED_UP, price));
        // Last, once the price has been paid and announced, since the slot belongs to the object
        // that goes.
        owner->destroy();
    }
    return Result::Ok;
}

// Goes from the spawn id to its row, from there to the template, and gives this object the
// template's properties and first asset. A missing id or template leaves the object as it is and
// still succeeds.
Result cloneTemplate(Action& action, ExecutionContext& context) {
    script::Stack& stack = context.getDataStack();
    const Value spawnId = stack.pop("random_spawns");
    if (!spawnId.truthy())
        return Result::Ok;
    const Value model = G::cnt->getData(T::TEMPLATE, G::cnt->getData(T::RANDOM_SPAWNS, spawnId)["template"]);
    if (model.isNullish())
        return Result::Ok;
    // Cloned, so that later changes to this object's properties do not reach the template that
    // others are made from.
    action.getProperties()->setup(model["properties"].orElse(Value::record()).clone());
    // This entry and the next are the arguments of "select_asset", which pops both, so they must
    // be pushed before it runs.
    stack.push("asset_name", model["assets"][0]["id"]);
    stack.push("animation_name", model["assets"][0]["animation"]);
    G::behaviours->action(Ref(context.getCurrentTarget()), "select_asset", context);
    return Result::Ok;
}

/// The draw has put its item on the stack already.
Result drawAccepted(Action&, ExecutionContext&) {
    return Result::Ok;
}

/// Waits while the player watches a draw, and reports how it went with the schedule's next update.
Result visualDraw(Action& action, ExecutionContext& context) {
    // No popup opens in a simulation, and the stack is left as it was.
    if (context.isSimulation())
        return Result::Paused;
    script::Stack& stack = context.getDataStack();
    const Value definition = stack.pop("draws");
    const std::string visual = stack.pop("visual").textOr();
    const auto popup = economy::VisualDraw::popupFor(visual);
    // A visual without a screen fails here; pausing would leave the script waiting for a popup
    // that never opens.
    if (!popup) {
        G::handleContentError("visual_draw", text::format("No screen presents the draw \"{}\"", visual));
        return Result::Failed;
    }
    const auto draw = make<economy::VisualDraw>(definition, stack);
    ClientAction& paused = ClientAction::of(action);
    // The callback holds the draw until the update after the resume. It then copies each field of
    // the completion into the schedule's arguments and takes itself off, so the outcome is
    // reported once.
    paused.setMacroUpdateCallback([draw](ClientAction& resumed) {
        if (const auto schedule = resumed.getSchedule())
            for (const auto [name, value] : draw->completion().fields())
                schedule->setArg(name.text(), value);
        resumed.setMacroUpdateCallback({});
    });
    draw->onComplete.addOnce(&paused, [&paused](const Value&) { paused.resume(); });
    // Opened after the callback and the listener are in place, so that even a draw that completes
    // at once resumes the action.
    G::screens->openPopup(*popup, draw);
    return Result::Paused;
}

Result identity(Action&, ExecutionContext& context) {
    context.getDataStack().push("identity", context.getCurrentTarget());
    return Result::Ok;
}

// Passes on the owner's own result; without a slot there is nothing to destroy and the script goes
// on.
Result destroy(Action& action, ExecutionContext&) {
    const auto slot = action.behaviour<Miscellaneous>();
    return slot ? slot->getOwner()->destroy() : Result::Ok;
}

struct MiscellaneousDescriptor final : script::DescriptorOf<Miscellaneous> {
    MiscellaneousDescriptor() {
        addAction("drop", drop);
        // Shares its name with the action above: this part waits for the tap, that one hands out
        // the resources.
        addClient("drop", awaitDrop);
        addAction("sell", sell);
        addAction("suspend", endSuspension);
        addAction("clone_template", cloneTemplate);
        addClient("suspend", suspend);
        addAction("visual_draw", drawAccepted);
        addClient("visual_draw", visualDraw);
        addObtain("identity", identity);
        addAction("destroy", destroy);
    }
};

const script::KindRegistration<MiscellaneousDescriptor> kRegistration;

} // namespace

} // namespace zanderly::behaviours
