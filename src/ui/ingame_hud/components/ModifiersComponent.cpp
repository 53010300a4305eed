/*
 * Offers a button that opens into gauges for the modifiers of the selected object, or of its
 * holder when the object has none to show. isRequired makes that choice and fills the object and
 * modifier fields, which the later methods use without checking. There are two faces, one with the
 * opening button and one with the gauges and a way back. Showing the full face also puts ranges on
 * the map, and both minimizing and disposing take them down.
 */
#include "gui/ControlIds.h"
#include "link/Content.h"
#include "script/properties/Properties.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "ui/ingame_hud/HudEvents.h"
#include "ui/ingame_hud/IngameHudStateComponent.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/components/Components.h"
#include "ui/widgets/meters/ModifierAccordionDetails.h"
#include "views/ranges/MapListenerVisual.h"
#include "views/ranges/ModifierProgress.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

/// High enough that its caption clears the shop's button on a narrow screen.
constexpr Point kTriggerAt{-771, 360};
// Measured from the trigger. The -164 is half the caption's width of 328, which centres the
// caption on the button.
constexpr Point kCaptionAt{-164, 100};
constexpr double kCaptionWidth = 328;
constexpr Point kGaugesAt{0, 480};
constexpr int kGaugeSpacing = 125;

/// The look of the button that opens the gauges, or of the one that leads back.
struct StateTrigger {
    /// Without a style, the way back that every panel shows.
    std::string_view style;
    // Looked at only when there is a style; left empty, no picture is set on top of it.
    std::string_view icon;
    double iconScale = 1;
    int captionText = 0;
    double captionHeight = 55;
};

constexpr std::string_view kRoundStyle = "boosts_button_green_under_icone";

// The feeder's caption gets twice the default height. Whatever else is affected shares one look.
StateTrigger openingTriggerFor(const Value& affected) {
    if (affected == "feeder")
        return {.style = "icon_green_boost", .captionText = 1577, .captionHeight = 110};
    return {.style = "icon_boosts", .captionText = 538};
}

// The empty look at the end has no style, which makes addTrigger take the ready-made back button.
StateTrigger backTriggerFor(const Value& affected) {
    if (affected == "feeder")
        return {.style = "icon_feeder", .captionText = 1578};
    if (affected == "hero_buildings")
        return {.style = kRoundStyle, .icon = "portrait_rnd_group", .iconScale = 0.5, .captionText = 539};
    if (affected == "shelters_buildings")
        return {.style = kRoundStyle, .icon = "icon_work_animals", .captionText = 537};
    return {};
}

Ref<gui::GUITrigger> addTrigger(gui::GUIContainer& parent, const StateTrigger& look) {
    Ref<gui::GUITrigger> trigger = look.style.empty() ? gui::backButton() : make<gui::GUITrigger>();
    // Style and picture are set before create is called. The ready-made back button skips all of
    // this.
    if (!look.style.empty()) {
        trigger->setStyle(look.style);
        if (!look.icon.empty())
            trigger->setAsset(look.icon, {}, look.iconScale, look.iconScale);
        trigger->create();
    }
    // Both faces give their trigger the same id and the same place, so the button stays put when
    // the panel changes over.
    trigger->containerId = ControlIds::MODIFIERS;
    parent.add(trigger, kTriggerAt);
    parent.add(gui::label(look.captionText, "describe_36", {kCaptionWidth, look.captionHeight}),
               kTriggerAt + kCaptionAt);
    return trigger;
}

/// A button that opens into a gauge for each modifier of the object, or of its holder, and shows its ranges on the map.
class ModifiersComponent final : public IngameHudStateComponent {
public:
    ModifiersComponent() : IngameHudStateComponent(MODIFIERS_COMPONENT, State::MINIMIZED_STATE) {}

    bool isRequired(script::IHUDDescriptor& descriptor) override {
        const Ref<world::WorldObject> target = descriptor.getTarget();
        return target && !offersBuilding(descriptor) && (takeModifiersOf(target) || takeModifiersOf(holderOf(*target)));
    }

    void dispose() override {
        IngameHudStateComponent::dispose();
        hideRanges();
    }

private:
    // Overwrites both fields even when it finds nothing, so they describe the object tried last.
    // isRequired depends on this: the holder is tried only after the target came up empty, and it
    // then replaces the target. A null object simply yields no modifiers.
    bool takeModifiersOf(const Ref<world::WorldObject>& object) {
        _object = object;
        _modifiers = object ? visibleModifiersOf(*object) : std::vector<Value>();
        return !_modifiers.empty();
    }

    // Needs at least one modifier, which isRequired has made sure of. The first one alone decides
    // the look of both buttons.
    Value firstAffected() const { return _modifiers.front()["affects"][0]; }

    Ref<GUIContainer> createMinimizedState() override {
        auto face = make<GUIContainer>();
        addTrigger(*face, openingTriggerFor(firstAffected()))->tapped.add(this, [this] { onTriggerTapped(); });
        return face;
    }

    Ref<GUIContainer> createFullState() override {
        auto face = make<GUIContainer>();
        const auto gauges = face->add(make<Accordion>(kGaugeSpacing), kGaugesAt);
        for (const Value& modifier : _modifiers) {
            // Read once, when the face is made, and handed to both the gauge and its details so
            // that the two agree.
            const double value = _object->properties->getValue(modifier["id"].toText()).toNumber();
            const auto gauge = make<views::ModifierProgress>(modifier);
            gauge->setValue(value);
            gauges->addAccordionChild(*gauge, *make<ModifierAccordionDetails>(modifier, value));
        }
        gauges->create();
        addTrigger(*face, backTriggerFor(firstAffected()))->tapped.add(this, [] {
            G::eventBus->dispatchEvent(
                HudLayoutEvent::BottomComponentUpdate(TIME_COMPONENT | HERO_JOB_COMPONENT | ANIMAL_DETAIL_COMPONENT));
        });
        return face;
    }

    void showFullState() override {
        IngameHudStateComponent::showFullState();
        // Clears any ranges from an earlier call first, so that a repeated one does not stack a
        // second set on the map. The listeners and the position come from the stored object, which
        // may be the holder and not the target.
        hideRanges();
        for (const Value listener : _object->getData()["positioning"]["listeners"].items()) {
            _ranges.push_back(make<views::MapListenerVisual>(listener, _object->getData(), _object, false));
            _ranges.back()->updatePosition(_object->getPosition());
        }
    }

    void showMinimizedState() override {
        IngameHudStateComponent::showMinimizedState();
        hideRanges();
    }

    void hideRanges() {
        // The field is emptied before the ranges are cleaned, so a second call, such as dispose
        // after minimizing, finds nothing left to do.
        for (const Ref<views::MapListenerVisual>& range : std::exchange(_ranges, {}))
            range->clean();
    }

    Ref<world::WorldObject> _object;
    std::vector<Value> _modifiers;
    std::vector<Ref<views::MapListenerVisual>> _ranges;
};

} // namespace

Ref<IngameHudComponent> makeModifiersComponent() {
    return make<ModifiersComponent>();
}

} // namespace zanderly::ui
