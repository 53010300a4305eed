/*
 * Gives the missing-requirements popup its two reasons to open behind one interface: a cost, or an
 * initializer with its target. Each asks the quests functions for what is missing, and perform
 * either calls the stored callback or runs the initializer. They differ at the end: destroy does
 * nothing for a cost, but for an initializer it taps the target. Both classes are local to this
 * file, so the factories at the bottom are the way to make them.
 */
#include "ui/popups/general/PopupDescriptor.h"

#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "script/behaviours/BaseObjectController.h"
#include "script/initializers/Initializer.h"
#include "vexlin/scene/Node.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

class CostDescriptor final : public PopupDescriptor {
public:
    CostDescriptor(Value cost, std::function<void()> callback)
        : _cost(std::move(cost)), _callback(std::move(callback)) {}

    quests::MissingDescriptors findMissing() override { return quests::costMissingDescriptors(_cost); }

    void perform() override {
        // The callback is optional, and calling an empty std::function would throw.
        if (_callback)
            _callback();
    }

private:
    Value _cost;
    std::function<void()> _callback;
};

class InitializerDescriptor final : public PopupDescriptor {
public:
    InitializerDescriptor(script::Initializer& initializer, Ref<world::WorldObject> target,
                          Ref<world::IInteractable> interactable)
        : _initializer(initializer), _target(std::move(target)), _interactable(std::move(interactable)) {}

    quests::MissingDescriptors findMissing() override { return quests::initializerMissingDescriptors(*_initializer); }

    // Leaves the target in place, so that a destroy that follows can still tap it.
    void perform() override { _initializer->perform(_interactable); }

    /// Taps the target again, which brings its panel back; but not one that a tap would collect.
    void destroy() override {
        // Empties the member first, so that a second call, even one set off by the tap itself,
        // finds no target. The local reference holds the target through the dispatch.
        const Ref<world::WorldObject> target = std::exchange(_target, nullptr);
        if (!target || target->isDestroyed() || !target->getNode() || target->getController(kCollectController))
            return;
        const platform::TouchEvent tap(platform::TouchEvent::kTap, platform::stage().pointer());
        target->getNode()->dispatch(vexlin::events::kTouchTap, tap);
    }

private:
    static constexpr std::string_view kCollectController = "controller_collect";

    Ref<script::Initializer> _initializer;
    Ref<world::WorldObject> _target;
    Ref<world::IInteractable> _interactable;
};

} // namespace

Ref<PopupDescriptor> PopupDescriptor::ofInitializer(script::Initializer& initializer,
                                                    const Ref<world::WorldObject>& target,
                                                    const Ref<world::IInteractable>& interactable) {
    return make<InitializerDescriptor>(initializer, target, interactable);
}

Ref<PopupDescriptor> PopupDescriptor::ofCost(Value cost, std::function<void()> callback) {
    return make<CostDescriptor>(std::move(cost), std::move(callback));
}

} // namespace zanderly::ui
