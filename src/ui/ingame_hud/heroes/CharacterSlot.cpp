/*
 * Draws one fighter as a portrait, a name and a row of hearts, mirrored by an alignment of 1 or
 * -1. constructed builds the parts and then listens to the character's properties, so a change of
 * health rebuilds the row through update and showHearts. The name and the hearts can be hidden
 * with setAdditionalVisible and brought in later by animateAdditional, which makes them visible
 * itself.
 */
#include "ui/ingame_hud/heroes/CharacterSlot.h"

#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using platform::from;
using platform::tween;

constexpr double kGlowScale = 1.3;
constexpr double kPortraitScale = 0.651;
constexpr Size kNameBox{460, 60};
constexpr Point kNameMiddle{400, -70};
constexpr Point kRowMiddle{460, 20};
constexpr int kRowWidth = 574;
constexpr int kHeartSpacing = 69;
// A row of n hearts has n - 1 gaps. 574 / 69 rounds down to 8 gaps, so 9 hearts fit at full
// spacing, 552 wide; a tenth would need 621.
constexpr int kMostUnsqueezed = kRowWidth / kHeartSpacing + 1;
constexpr Size kCounterBox{80, 50};

constexpr double kRevealSeconds = 0.3;
constexpr double kRevealStagger = 0.1;
constexpr double kRevealDistance = 40;
constexpr double kRevealDegrees = 90;

class HeartSlot final : public gui::GUIContainer {
public:
    explicit HeartSlot(bool full) : _full(full) {}

    void addHealthCounter(std::int32_t health) {
        addCentredText(*this, std::to_string(health), "describe_36", kCounterBox, {});
    }
    // Turns the heart picture alone, so a counter on the same slot stays upright.
    double rotation() const { return _heart->rotation(); }
    void setRotation(double degrees) { _heart->setRotation(degrees); }

private:
    void constructed() override {
        GUIContainer::constructed();
        _heart = add(gui::asset(_full ? "gui_icon_heart" : "gui_icon_heart_empty"));
    }

    bool _full;
    Ref<gui::GUIImage> _heart;
};

} // namespace

CharacterSlot::CharacterSlot(world::WorldObject& character, Alignment alignment)
    : _character(character), _alignment(alignment) {}

void CharacterSlot::constructed() {
    GUIContainer::constructed();
    script::Properties& properties = *_character->properties;
    const double side = _alignment;
    const auto portrait = add(make<GUIContainer>());
    portrait->add(gui::asset("window_quests_container_glow"), {}, kGlowScale);
    portrait->add(gui::asset("window_quests_container_big"), {}, kPortraitScale);
    portrait->add(gui::icon(properties.getValue("portrait_rnd").toText(), true), {}, kPortraitScale);
    // Flips the portrait for the right side. Name and hearts lie outside this container and are
    // mirrored by position, so the text stays readable.
    portrait->setScaleX(side);

    const auto name = addCentredText(*this, G::cnt->getLockit(properties.getValue("name_text_id")), "title_and_time",
                                     kNameBox, {side * kNameMiddle.x, kNameMiddle.y});
    name->setHAlign(_alignment == ALIGN_LEFT ? gui::HAlign::Left : gui::HAlign::Right);
    _name = name;
    _hearts = add(make<GUIContainer>(), {side * kRowMiddle.x, kRowMiddle.y});
    showHearts(properties.getValue("health").toInt32());
    properties.changed.add(this, &CharacterSlot::update);
}

void CharacterSlot::update(std::string_view key, const Value&, const Value& newValue) {
    if (key == "health")
        showHearts(newValue.toInt32());
}

void CharacterSlot::showHearts(std::int32_t health) {
    _hearts->removeAllChildren(true);
    const int count = _character->properties->getValue("health_max").toInt32();
    // Ten hearts are squeezed to 574 / 9 = 63. The division is reached with more than 9 hearts, so
    // it cannot be by zero.
    const int spacing = count <= kMostUnsqueezed ? kHeartSpacing : kRowWidth / (count - 1);
    const int first = toInt32((spacing - kRowWidth) / 2.0);
    for (int index = 0; index < count; ++index) {
        // Multiplying by the alignment runs the row away from the portrait on both sides. At full
        // spacing the first heart lies about 252 before the row's middle, so at about 208 or -208
        // from the portrait.
        const auto heart =
            _hearts->add(make<HeartSlot>(index < health), {1.0 * (first + index * spacing) * int{_alignment}, 0});
        // The number goes on the last full heart: with 3 of 5, on the one at index 2. At zero
        // health no heart matches.
        if (index + 1 == health)
            heart->addHealthCounter(health);
    }
}

void CharacterSlot::setAdditionalVisible(bool visible) {
    _name->setVisible(visible);
    _hearts->setVisible(visible);
}

void CharacterSlot::animateAdditional() {
    setAdditionalVisible(true);
    const auto reveal = platform::timeline(*this);
    reveal->append(tween(*_name, kRevealSeconds).y(from(_name->y() - kRevealDistance)).alpha(from(0)));
    std::vector<Ref<platform::Animation>> pops;
    for (const Ref<GUIContainer>& child : _hearts->children()) {
        HeartSlot& heart = *child.as<HeartSlot>();
        // Hidden by its scale until its turn. Hearts start 0.1 seconds apart and take 0.3, so the
        // last of five ends 0.7 seconds after the name.
        heart.setScale(0);
        pops.push_back(tween(heart, kRevealSeconds)
                           .rotation(from(kRevealDegrees))
                           .scale(1)
                           .y(from(kRevealDistance))
                           .ease(platform::Ease::backOut()));
    }
    reveal->appendTogether(pops, kRevealStagger);
}

} // namespace zanderly::ui
