#include "ui/ingame_hud/IngameHudStateComponent.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/components/Components.h"
#include "ui/ingame_hud/time/TimeBoostSubComponent.h"
#include "ui/ingame_hud/time/TimeWidget.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

/// Whether the object, or anything up the chain of its holders, has modifiers to show.
bool hasModifiers(Ref<world::WorldObject> object) {
    // Bounded, in case bad data makes two objects hold each other.
    constexpr int kLongestChain = 16;
    for (int depth = 0; object && depth < kLongestChain; ++depth, object = holderOf(*object)) {
        if (!visibleModifiersOf(*object).empty())
            return true;
    }
    return false;
}

/// The timer alone, which leaves room for the modifiers' button.
class TimeSubComponent final : public IngameHudSubComponent {
public:
    explicit TimeSubComponent(script::IHUDDescriptor& descriptor) : IngameHudSubComponent(descriptor) {}

private:
    void onEnter(bool) override {
        const auto widget = add(make<TimeWidget>(_descriptor->getSchedule(), TimeWidget::kToBoosts), {0, kTimeRowY});
        widget->onAdditional.add(this, [] { requestState(STATE_BOOST, true); });
    }
};

/// The wait of the object's running action, and the boosts that shorten it.
class TimeComponent final : public IngameHudStateComponent {
public:
    TimeComponent() : IngameHudStateComponent(TIME_COMPONENT, State::FULL_STATE) {}

    bool isRequired(script::IHUDDescriptor& descriptor) override { return static_cast<bool>(descriptor.getSchedule()); }

    void init(script::IHUDDescriptor& descriptor) override {
        _hasModifiers = hasModifiers(descriptor.getTarget());
        IngameHudStateComponent::init(descriptor);
        IngameHudSubComponent::requestState(_hasModifiers ? STATE_TIME : STATE_BOOST, false);
        // The stage a construction is building stays named while it waits.
        if (const Ref<world::WorldObject> target = descriptor.getTarget())
            addConstructionStage(*this, *target);
    }

private:
    Ref<GUIContainer> createFullState() override {
        return make<IngameHudSubComponentStateManager>()
            ->addSubComponent(STATE_TIME, *make<TimeSubComponent>(*_descriptor))
            .addSubComponent(STATE_BOOST, *make<TimeBoostSubComponent>(*_descriptor, _hasModifiers ? STATE_TIME : ""));
    }

    bool _hasModifiers = false;
};

} // namespace

Ref<IngameHudComponent> makeTimeComponent() {
    return make<TimeComponent>();
}

} // namespace zanderly::ui
