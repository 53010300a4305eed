/*
 * Switches the "visible" property of the object's first asset while an animation plays. A script
 * action hands in the wanted state; if the object has a view and the state differs, an effect
 * starts and its label triggers the switch, otherwise the property is written at once. The wanted
 * state is a member because the listeners run later and read it from there. At most one effect is
 * held at a time.
 */
#include "behaviours/economy/ControllerGroundPatch.h"

#include "script/Kind.h"
#include "shell/G.h"
#include "vexlin/Events.h"
#include "vexlin/clips/Clip.h"
#include "views/Layers.h"
#include "views/animation/AnimationView.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

constexpr std::string_view FX_ASSET = "fx_new_life";
constexpr std::string_view DIMINISH_ANIM = "diminish_new_life";
constexpr std::string_view GROW_ANIM = "grow_new_life";
/// The label of the effect at which the patch switches.
constexpr std::string_view EVENT_NAME = "play_dead_patch_fade";

Result setVisibility(Action& action, ExecutionContext& context) {
    // Both values are popped before the controller is looked up, so they leave the stack even if
    // the action has none.
    const bool visible = context.getDataStack().pop("satisfies").truthy();
    const std::optional<Point> point = context.getDataStack().popPoint("point");
    if (const auto groundPatch = action.behaviour<ControllerGroundPatch>())
        groundPatch->setPatchVisibility(visible, point);
    return Result::Ok;
}

struct ControllerGroundPatchDescriptor final : script::DescriptorOf<ControllerGroundPatch> {
    ControllerGroundPatchDescriptor() { addAction("set_patch_visibility", setVisibility); }
};

const script::KindRegistration<ControllerGroundPatchDescriptor> kRegistration;

} // namespace

Result ControllerGroundPatch::setData(const Value&) {
    // Starts from the state in the object's own data; the entry passed in is not read.
    _wantedVisibility = isPatchVisible();
    return Result::Ok;
}

void ControllerGroundPatch::destroy() {
    removeEffect();
    BaseObjectController::destroy();
}

void ControllerGroundPatch::setPatchVisibility(bool visible, std::optional<Point> point) {
    _wantedVisibility = visible;
    // An effect under way must not switch the patch later. If a visible patch is hidden and then
    // shown again before the label, the property is still true, so no second effect plays.
    removeEffect();
    if (_owner->view() && isPatchVisible() != visible)
        playEffect(point.value_or(_owner->getPosition()));
    else
        applyVisibility();
}

Value ControllerGroundPatch::patchAsset() const {
    return _owner->getData()["assets"][0];
}

bool ControllerGroundPatch::isPatchVisible() const {
    // An asset that doesn't mention visibility counts as visible.
    return patchAsset()["properties"]["visible"].orElse(true).truthy();
}

void ControllerGroundPatch::playEffect(Point position) {
    _effect = make<views::AnimationView>();
    // The effect runs opposite to the patch: it diminishes where the patch appears and grows where
    // the patch goes.
    _effect->updateAnimation(FX_ASSET, _wantedVisibility ? DIMINISH_ANIM : GROW_ANIM);
    _effect->setPosition(position);
    G::layers->fxBackground->addChild(_effect->getNode());
    _effect->getClip()->addListener(vexlin::events::kLabelReached, this, &ControllerGroundPatch::onLabelReached);
    _effect->getClip()->addListener(vexlin::events::kAnimationFinished, this, &ControllerGroundPatch::removeEffect);
}

void ControllerGroundPatch::onLabelReached(const std::string& label) {
    if (label == EVENT_NAME)
        applyVisibility();
}

void ControllerGroundPatch::removeEffect() {
    // The member is emptied first, so a further call, such as destroy() after the animation has
    // finished, does nothing.
    if (const auto effect = std::exchange(_effect, nullptr)) {
        effect->getClip()->removeListeners(this);
        effect->destroy();
    }
}

void ControllerGroundPatch::applyVisibility() {
    const Value asset = patchAsset();
    if (!asset.isRecord())
        return;
    if (!asset["properties"].isRecord())
        asset.set("properties", Value::record());
    // Written into the owner's data, where isPatchVisible() reads it back; the view is updated
    // only afterwards so that it finds the new value.
    asset["properties"].set("visible", _wantedVisibility);
    _owner->updateView();
}

} // namespace zanderly::behaviours
