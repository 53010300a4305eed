/*
 * Builds the panel part for a sheltered animal from two slots, one for trust and release and one
 * for the donation, and refreshes both from the game timer. The component first decides whether it
 * is needed for the descriptor's target, and init then fills the container that serves as its full
 * state. The claim initializer goes to both slots, because the main slot collects the donation
 * before it offers the release. For a shelter with free places init stops early, and the container
 * stays empty.
 */
#include "behaviours/animals/ControllerAnimal.h"
#include "behaviours/economy/ControllerOwnership.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "ui/ingame_hud/IngameHudStateComponent.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/animal/AnimalDonationSlot.h"
#include "ui/ingame_hud/animal/AnimalMainSlot.h"
#include "ui/ingame_hud/components/Components.h"
#include "ui/popups/PopupManager.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using behaviours::ControllerAnimal;

/// Above the main slot, high enough that its Collect leaves room for the price over the top care cell beneath it.
constexpr Point kDonationAt{0, -375};
constexpr Point kInfoAt{-660, 370};
constexpr Rect kInfoCaptionBox{-790, 455, 260, 50};

// Returns the first active initializer with this id, or null. The slots accept null, and their
// buttons then do nothing.
Ref<script::Initializer> activeInitializer(const script::IHUDDescriptor& descriptor, std::string_view id) {
    for (const Ref<script::Initializer>& initializer : descriptor.getActiveInitializers()) {
        if (initializer->getId() == id)
            return initializer;
    }
    return nullptr;
}

/// A sheltered animal's trust and donation. It also stands, empty, for a shelter that has room.
class AnimalDetailComponent final : public IngameHudStateComponent {
public:
    AnimalDetailComponent() : IngameHudStateComponent(ANIMAL_DETAIL_COMPONENT, State::FULL_STATE) {}

    bool isRequired(script::IHUDDescriptor& descriptor) override;
    void init(script::IHUDDescriptor& descriptor) override;

private:
    Ref<gui::GUIContainer> createFullState() override { return _slots; }
    void addInfoButton();
    void update();

    // Made together with the component, so createFullState has a container to return whether or
    // not init has filled it.
    const Ref<gui::GUIContainer> _slots = make<gui::GUIContainer>();
    Ref<AnimalMainSlot> _mainSlot;
    Ref<AnimalDonationSlot> _donationSlot;
};

bool AnimalDetailComponent::isRequired(script::IHUDDescriptor& descriptor) {
    const Ref<world::WorldObject> target = descriptor.getTarget();
    if (!target)
        return false;
    // An animal needs both the property and the controller; with just one of them the decision
    // falls to the free places below.
    if (target->properties->hasKey("at_shelter") && target->controller<ControllerAnimal>())
        return true;
    // A shelter whose first active initializer is for building does not get this component, even
    // if it has room.
    return target->properties->getValue("free_spots").truthy() && !offersBuilding(descriptor);
}

void AnimalDetailComponent::init(script::IHUDDescriptor& descriptor) {
    IngameHudStateComponent::init(descriptor);
    const Ref<world::WorldObject> target = descriptor.getTarget();
    const auto animal = target->controller<ControllerAnimal>();
    // Returning here also skips the timer and the info button, so neither slot pointer is touched
    // while it is null.
    if (!animal || !target->controller<behaviours::ControllerOwnership>())
        return;

    const auto release = activeInitializer(descriptor, ControllerAnimal::RELEASE_ANIMAL);
    const auto claim = activeInitializer(descriptor, ControllerAnimal::CLAIM_DONATION);
    _donationSlot = _slots->add(make<AnimalDonationSlot>(*animal, claim), kDonationAt);
    _mainSlot = _slots->add(make<AnimalMainSlot>(*animal, release, claim));
    // Must follow the creation of the main slot, since the position is that of the slot plus that
    // of its trust icon.
    addDropDestination(ControllerAnimal::TRUST, _mainSlot->trustIconPosition());
    // Registered after both slots exist, because update dereferences them without a check.
    G::timeMgr->timer.add(this, &AnimalDetailComponent::update);
    addInfoButton();
}

void AnimalDetailComponent::addInfoButton() {
    const auto info = add(make<gui::GUITrigger>()->setStyle("trigger_rnd_green_info_big").create(), kInfoAt);
    info->containerId = ControlIds::ANIMAL_INFO;
    info->tapped.add(this, [this] {
        // The target is looked up at the moment of the tap, and without one no popup opens.
        if (const Ref<world::WorldObject> animal = _descriptor ? _descriptor->getTarget() : nullptr)
            G::popwMgr->addPopup(PopupEnum::ANIMAL_INFO_POPUP, *animal);
    });
    gui::GUIUtil::addLabel(*this, G::cnt->getLockit(TextIds::MORE), "describe_36", kInfoCaptionBox);
}

void AnimalDetailComponent::update() {
    _mainSlot->update();
    _donationSlot->update();
}

} // namespace

Ref<IngameHudComponent> makeAnimalDetailComponent() {
    return make<AnimalDetailComponent>();
}

} // namespace zanderly::ui
