/*
 * Keeps the list of assets of a world object and gives scripts the means to change, animate and
 * query it. Index 0 is the front, and the actions that change a look write to that entry alone and
 * then have the owner update its view. Popping and pushing change the list first and then a view
 * that is already made, so that the two stay in step. Looped animations and fades work on the
 * shown clip and node instead, and leave the action paused until their end or the next frame.
 */
#include "behaviours/slots/Assets.h"

#include "platform/tween/Tweens.h"
#include "script/Kind.h"
#include "script/schedules/ClientAction.h"
#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/scene/Node.h"
#include "views/objects/WorldObjectView.h"
#include "world/objects/WorldObject.h"

#include <algorithm>

namespace zanderly::behaviours {

// Takes the list as it is, not a clone. If the record has none, the empty list from the
// declaration stays.
void Assets::init() {
    if (const Value assets = _owner->getData()["assets"]; assets.isList())
        _assets = assets;
}

// Returns null on an empty list, and then leaves the view alone because nothing was erased. From
// a, b it returns a and leaves b at the front.
Value Assets::popAsset() {
    Value front = getData();
    // A view still to be made shows the list as it stands when it is made.
    if (_assets.erase(0) && _owner && _owner->viewIfMade())
        views::WorldObjectView::of(*_owner->viewIfMade()).dropAsset();
    return front;
}

// Anything but a record is ignored, so the null that popAsset gives for an empty list can be
// passed back here without adding an entry.
void Assets::pushAsset(const Value& record) {
    if (!record.isRecord())
        return;
    // Cloned, so that the entry shares nothing with the caller's record: pushing one record twice
    // makes two entries that change separately.
    _assets.insert(0, record.clone());
    if (_owner && _owner->viewIfMade())
        views::WorldObjectView::of(*_owner->viewIfMade()).pushAsset(_assets[0]);
}

namespace {

using script::Action;
using script::ClientAction;
using script::ExecutionContext;
using script::Result;

/// Null in a simulation, or without assets.
Value frontOf(const Action& action) {
    const auto assets = action.behaviour<Assets>();
    return assets ? assets->getData() : nullptr;
}

// The front is a handle to the entry in the list, so setting its fields changes the list itself.
// The view is updated once, after all the fields. Without a front asset nothing happens and the
// script goes on.
Result changeFront(const Action& action, std::initializer_list<Field> fields) {
    if (const Value front = frontOf(action); front.isRecord()) {
        for (const auto& [key, value] : fields)
            front.set(key, value);
        action.behaviour<Assets>()->getOwner()->updateView();
    }
    return Result::Ok;
}

// Starts from the properties already there, so the other keys survive: setting "visible" to false
// on {alpha: 0.5} gives {alpha: 0.5, visible: false}. Without a front asset, changeFront drops the
// new record.
Result changeLook(const Action& action, std::string_view key, const Value& value) {
    const Value look = frontOf(action)["properties"];
    const Value changed = look.isRecord() ? look : Value::record();
    changed.set(key, value);
    return changeFront(action, {{"properties", changed}});
}

// The name leaves the stack even when there is no asset to change.
Result playAnimation(Action& action, ExecutionContext& context) {
    return changeFront(action, {{"animation", context.getDataStack().pop("animation_name")}});
}

Result selectAsset(Action& action, ExecutionContext& context) {
    script::Stack& stack = context.getDataStack();
    return changeFront(action, {{"id", stack.pop("asset_name")}, {"animation", stack.pop("animation_name")}});
}

Result setAlpha(Action& action, ExecutionContext& context) {
    return changeLook(action, "alpha", context.getDataStack().pop("alpha").toNumber());
}

Result setVisible(Action& action, ExecutionContext& context) {
    script::Stack& stack = context.getDataStack();
    // "value" holds the name of another stack entry, and that entry decides: with "value" as
    // "open" and "open" as true, the asset becomes visible. Whatever does not equal true hides it.
    return changeLook(action, "visible", stack.pop(stack.pop("value")) == true);
}

Result dropAsset(Action& action, ExecutionContext&) {
    if (const auto assets = action.behaviour<Assets>())
        assets->dropAsset();
    return Result::Ok;
}

Result popAsset(Action& action, ExecutionContext& context) {
    const auto assets = action.behaviour<Assets>();
    // Null is pushed without a slot too, so a later step finds "asset" on the stack in either
    // case.
    context.getDataStack().push("asset", assets ? assets->popAsset() : nullptr);
    return Result::Ok;
}

Result pushAsset(Action& action, ExecutionContext& context) {
    const Value record = context.getDataStack().pop("asset");
    if (const auto assets = action.behaviour<Assets>())
        assets->pushAsset(record);
    return Result::Ok;
}

/// For an action that has nothing to wait for, as on an object that shows nothing.
Result finishNextFrame(Action& action) {
    // Without a behaviour there is nothing to set up, yet the result is Paused as well, the same
    // as for an object that is shown.
    if (action.getBehaviour())
        ClientAction::of(action).setInterceptSignal(G::enterFrame);
    return Result::Paused;
}

// Null unless the object has a clip, so the callers can use the clip without a check of their own.
Ref<world::WorldObject> shownObject(const Action& action) {
    const auto assets = action.behaviour<Assets>();
    return assets && assets->getOwner()->getClip() ? assets->getOwner() : nullptr;
}

Result playAnimationLoops(Action& action, ExecutionContext& context) {
    // Both arguments are popped before the object is looked for, so the stack ends up the same
    // whether or not something is shown.
    const std::string name = context.getDataStack().pop("animation_name").textOr();
    const std::int32_t loops = context.getDataStack().pop("loops").toInt32();
    const Ref<world::WorldObject> object = shownObject(action);
    if (!object)
        return finishNextFrame(action);
    object->playAnimation(name, true, Value::record({{"value", loops}}));
    object->hideAdditionalViews(world::INDICATOR_VIEW);
    // The clip reports its end while the scene is being drawn, which is no time for a script.
    object->getClip()->addSingleTimeListener(vexlin::events::kAnimationFinished, &action,
                                             [&action] { finishNextFrame(action); });
    return Result::Paused;
}

Result fade(Action& action, ExecutionContext& context, double alpha) {
    const double seconds = context.getDataStack().pop("anim_time").toNumber();
    const Ref<world::WorldObject> object = shownObject(action);
    if (!object)
        return finishNextFrame(action);
    // Set before the tween starts. Only the node's alpha is tweened; the "alpha" in the asset's
    // properties, which set_alpha writes, is not touched here.
    object->getClip()->setMaterial(G::device->materialMgr().materialBasicAlphaDefault());
    platform::tween(*object->getNode(), seconds)
        .alpha(alpha)
        .onComplete(&ClientAction::of(action), &ClientAction::resume);
    return Result::Paused;
}

Result obtainAnimation(Action& action, ExecutionContext& context) {
    context.getDataStack().push("animation_name", frontOf(action)["animation"].orElse(nullptr));
    return Result::Ok;
}

Result obtainAsset(Action& action, ExecutionContext& context) {
    context.getDataStack().push("asset_name", frontOf(action)["id"].orElse(nullptr));
    return Result::Ok;
}

// The record has all three keys in every case, with null for what the front asset lacks.
Result obtainAnimationData(Action& action, ExecutionContext& context) {
    const Value data = Value::record();
    for (const char* key : {"id", "animation", "properties"})
        data.set(key, frontOf(action)[key].orElse(nullptr));
    context.getDataStack().push("animation_data", data);
    return Result::Ok;
}

/// Whether the asset at the stack's "index", or any, has the wanted value in that field.
Result shows(const Action& action, script::Stack& stack, std::string_view wantedKey, std::string_view field) {
    // Both entries are peeked, not popped, and so remain for later steps.
    const Value wanted = stack.peek(wantedKey);
    const Value index = stack.peek("index");
    // The record check comes first, so an index with no asset behind it counts as no match.
    const auto matches = [&](const Value& asset) { return asset.isRecord() && asset[field] == wanted; };
    // Without a slot the condition counts as met. Otherwise "any" searches the whole list, and a
    // number picks one entry: 1 is the second asset, while -2 is raised to 0, the front.
    const auto assets = action.behaviour<Assets>();
    if (!assets)
        stack.push("satisfies", true);
    else if (index == "any")
        stack.push("satisfies", std::ranges::any_of(assets->all().items().toVector(), matches));
    else
        stack.push("satisfies", matches(assets->all()[std::max(index.wholeOrZero(), 0)]));
    return Result::Ok;
}

Result hasAnimation(Action& action, ExecutionContext& context) {
    return shows(action, context.getDataStack(), "animation_name", "animation");
}

Result hasAsset(Action& action, ExecutionContext& context) {
    return shows(action, context.getDataStack(), "asset_name", "id");
}

struct AssetsDescriptor final : script::DescriptorOf<Assets> {
    // What is added with addAction here is done when the call returns; what is added with
    // addClient returns Paused and ends later.
    AssetsDescriptor() {
        addAction("play_animation", playAnimation);
        addAction("select_asset", selectAsset);
        addAction("set_alpha", setAlpha);
        addAction("set_visible", setVisible);
        addAction("drop_asset", dropAsset);
        addAction("pop_asset", popAsset);
        addAction("push_asset", pushAsset);
        addClient("play_animation_loops", playAnimationLoops);
        addClient("fade_out", [](Action& action, ExecutionContext& context) { return fade(action, context, 0); });
        addClient("fade_in", [](Action& action, ExecutionContext& context) { return fade(action, context, 1); });
        addObtain("assets", obtainAnimation);
        addObtain("asset", obtainAsset);
        addObtain("animation_data", obtainAnimationData);
        addSatisfies("animation_name", hasAnimation);
        addSatisfies("asset_name", hasAsset);
    }
};

const script::KindRegistration<AssetsDescriptor> kRegistration;

} // namespace
} // namespace zanderly::behaviours
