/*
 * Draws the target's health as a row of hearts, built once in init from three properties of the
 * object. isRequired turns down a missing target, a maximum of zero or less, and a schedule whose
 * initializer data has challenge as its target. init relies on that check, since it uses the
 * target without testing it.
 */
#include "script/properties/Properties.h"
#include "script/schedules/Schedule.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/components/Components.h"
#include "ui/widgets/layout/SqueezeContainer.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

constexpr Point kRowAt{-312, -384};
constexpr int kRowWidth = 625;
constexpr int kPitch = 68;
constexpr double kGlowScale = 2;

int wholeProperty(const world::WorldObject& object, std::string_view name) {
    return object.properties->getValue(name).toInt32();
}

Ref<gui::GUIContainer> makeHeart(bool full, bool boosted) {
    auto heart = make<gui::GUIContainer>();
    if (boosted)
        heart->add(gui::asset("gui_icon_heart_glow"), {}, kGlowScale);
    heart->add(gui::asset(full ? "gui_icon_heart" : "gui_icon_heart_empty"));
    return heart;
}

/// A row of hearts: the full ones to the left, and a glow on those that a boost has added, to the right.
class HealthComponent final : public IngameHudComponent {
public:
    HealthComponent() : IngameHudComponent(HEALTH_COMPONENT) {}

    bool isRequired(script::IHUDDescriptor& descriptor) override {
        const Ref<script::Schedule> schedule = descriptor.getSchedule();
        // The schedule can be null, so it is tested before its data is read.
        const bool inBout = schedule && schedule->getInitializerData()["target"] == "challenge";
        return descriptor.getTarget() && wholeProperty(*descriptor.getTarget(), "health_max") > 0 && !inBout;
    }

    void init(script::IHUDDescriptor& descriptor) override {
        IngameHudComponent::init(descriptor);
        const world::WorldObject& object = *descriptor.getTarget();
        const int maximum = wholeProperty(object, "health_max");
        const int base = wholeProperty(object, "health_base");
        const int health = wholeProperty(object, "health");

        const auto row = add(make<SqueezeContainer>(kRowWidth, kPitch), kRowAt);
        // Low indexes hold the empty and the glowing hearts. With a maximum of 5, a base of 3 and
        // a health of 4, heart 0 is empty, 1 to 4 are full, and 0 and 1 glow. A base of 0 turns
        // the glow off.
        for (int heart = 0; heart < maximum; ++heart)
            row->add(makeHeart(heart >= maximum - health, base != 0 && heart < maximum - base));
        row->updatePositionsTopFirst();
    }
};

} // namespace

Ref<IngameHudComponent> makeHealthComponent() {
    return make<HealthComponent>();
}

} // namespace zanderly::ui
