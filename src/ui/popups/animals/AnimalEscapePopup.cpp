/*
 * Shows a caged animal with the price for keeping it, and turns the player's answer into one of
 * two initializers that came with the request: `confirm` performs the one that prevents the escape
 * once the price is paid, `cancel` the one that allows it. Both report the outcome to analytics
 * and close the popup. One cost value feeds both the icons and the packet that is charged, so what
 * is shown and what is paid have the same source.
 */
#include "behaviours/animals/ControllerAnimal.h"
#include "behaviours/animals/ControllerAnimalMoods.h"
#include "economy/costs/Packets.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "interaction/initializers/PredefinedInitializers.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/popups/Ornaments.h"
#include "ui/popups/PopupEntry.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using behaviours::ControllerAnimalMoods;
using gui::GUIUtil::addLabel;

constexpr double kBackdropScale = 60;
constexpr Rect kTitleBox{-700, -700, 1400, 130};
constexpr Point kCageAt{-500, -80};
constexpr Point kHunterAt{470, 70};
constexpr Point kBalloonAt{330, -350};
constexpr Point kBalloonArrowAt{440, -152};
constexpr Rect kHunterBox{-10, -510, 680, 320};
constexpr Rect kPriceLabelBox{-500, 330, 1000, 70};
constexpr double kPriceY = 465;
constexpr double kPriceSpacing = 300;
constexpr double kPriceIconScale = 0.6;
/// From the middle of a price's icon.
constexpr Rect kAmountBox{48, -36, 180, 72};
constexpr Point kConfirmAt{240, 620};
constexpr Point kCancelAt{-240, 620};
constexpr int kButtonWidth = 420;

/// A hunter holds the animal in a cage: the player pays for it, or lets it go.
class AnimalEscapePopup final : public PopupWindow {
public:
    // The animal must have a `ControllerAnimal`: its details are read here, and `constructed`
    // takes the picture and the cost from them.
    AnimalEscapePopup(world::WorldObject& animal, script::Initializers initializers)
        : _animal(animal), _animalDetail(animal.controller<behaviours::ControllerAnimal>()->details()),
          _initializers(std::move(initializers)) {}

    // No closing event is given and no close button is added, so the player leaves through one of
    // the two answers.
    Ref<gui::GUIImage> getBlend() override { return backdrop("popup_big_blende", kBackdropScale); }

private:
    void constructed() override;
    void addScene();
    void addPrice(const Value& price);
    void confirm(economy::IPacket& price);
    void cancel();
    Ref<script::Initializer> initializer(std::string_view id) const;

    Ref<world::WorldObject> _animal;
    Value _animalDetail;
    script::Initializers _initializers;
};

void AnimalEscapePopup::constructed() {
    PopupWindow::constructed();
    // The scene goes in first, so that the texts and buttons lie over it.
    addScene();
    addLabel(*this, G::cnt->getLockit(TextIds::CAPTURED), "vignette_yellow_95", kTitleBox);
    addLabel(*this, G::cnt->getLockit(TextIds::HUNTER_SPEECH), "describe_black_40", kHunterBox);
    addLabel(*this, G::cnt->getLockit(TextIds::HUNTERS_PRICE), "numbers_50", kPriceLabelBox);

    const Value cost = _animalDetail["prevent_escape_costs"];
    addPrice(cost);
    // The packet is fetched once, here, and a tap charges that same one.
    add(gui::button("button_green", kButtonWidth, TextIds::PAY, "numbers_50"), kConfirmAt)
        ->tapped.add(this, [this, price = G::packets->getPacket(cost)] { confirm(*price); });
    add(gui::button("button_red", kButtonWidth, TextIds::LET_IT_GO, "numbers_50"), kCancelAt)
        ->tapped.add(this, &AnimalEscapePopup::cancel);
}

void AnimalEscapePopup::addScene() {
    const Ref<gui::GUIImage> sky = gui::asset("animal_escape_bg");
    const Ref<ScreenSide> middle = ScreenSide::addTo(*this, ScreenSide::Side::Middle, ScreenSide::Stretch::Whole);
    middle->setMouseEnabled(false);
    // The larger ratio makes the picture cover the reference area in both directions. For an area
    // of 2000 by 1200 and a picture of 1000 by 400 the ratios are 2 and 3; at 3 it measures 3000
    // by 1200, while at 2 it would leave a gap in height.
    middle->add(sky, {},
                std::max(gui::MobileUIScale::kGuiWidth / sky->originalImageWidth,
                         gui::MobileUIScale::kGuiHeight / sky->originalImageHeight));
    Ornaments::addGround(*this, "animal_escape_blend");
    Ornaments::addGreenery(*this);

    // The order makes the depth: the animal goes between the back and the front of the cage.
    add(gui::asset("animal_escape_cage_back"), kCageAt);
    add(gui::icon(_animalDetail["large_img"].textOr()), kCageAt)->setMouseEnabled(false);
    add(gui::asset("animal_escape_cage_front"), kCageAt);
    add(gui::asset("portrait_bad_hunter"), kHunterAt);
    Ornaments::addBalloon(*this, kBalloonAt, kBalloonArrowAt);
}

void AnimalEscapePopup::addPrice(const Value& price) {
    // Centres the row around x 0: one price stands at 0, two at -150 and 150, three at -300, 0 and
    // 300. The count becomes a double before 1 is taken off, so an empty price cannot wrap around.
    Point at{-(static_cast<double>(price.size()) - 1) * kPriceSpacing / 2, kPriceY};
    for (const Value pair : price.items()) {
        const auto entry = add(make<GUIContainer>(), at);
        // The pair holds the property's id first and the amount second.
        entry->add(gui::icon(G::cnt->getData(T::PROPERTIES, pair[0])["img"].textOr()), {}, kPriceIconScale);
        addLabel(*entry, "x" + pair[1].toText(), "numbers_50", kAmountBox, gui::HAlign::Left);
        at.x += kPriceSpacing;
    }
}

void AnimalEscapePopup::confirm(economy::IPacket& price) {
    // Looked up before the charge and captured with the animal and its id, because the popup's own
    // fields may be gone when the payment comes through.
    const auto prevent = initializer(ControllerAnimalMoods::PREVENT_ESCAPE).as<interaction::PredefinedInitializer>();
    // A price that must be bought first is paid after this popup has gone.
    const auto onPaid = [prevent, animal = _animal, id = _animalDetail["id"], popup = Weak<PopupWindow>(this)] {
        G::analyticsMgr->sendAnimalKidnap(id, true);
        prevent->setBackendArgs(Value::list({Value::list({"uid", animal->getUId().getRaw()})})).perform(animal);
        // The popup is held weakly, so a pending payment does not keep it alive. It may also still
        // exist but be closed already, which the second check covers.
        if (popup && !popup->isRemoved())
            popup->handleClose();
    };
    // The escape is prevented, reported and followed by closing only in `onPaid`; until that runs,
    // the popup stays open unless something else closes it.
    price.charge(link::PropertySourcesEnum::ANIMAL_ESCAPE, onPaid);
}

void AnimalEscapePopup::cancel() {
    G::analyticsMgr->sendAnimalKidnap(_animalDetail["id"], false);
    // There is no payment to wait for, so the initializer runs at once, before the popup closes.
    initializer(ControllerAnimalMoods::ALLOW_ESCAPE)->perform(_animal);
    handleClose();
}

// Gives the first initializer with that id, or null without one. Both answers use the result
// directly, so a request has to bring an initializer for each.
Ref<script::Initializer> AnimalEscapePopup::initializer(std::string_view id) const {
    const auto found = std::ranges::find_if(_initializers, [id](const auto& each) { return each->getId() == id; });
    return found == _initializers.end() ? nullptr : *found;
}

// The types after the popup follow the constructor's parameters: a request names the animal first
// and its initializers second.
const PopupEntry<AnimalEscapePopup, world::WorldObject&, script::Initializers> kEntry(PopupEnum::ANIMAL_ESCAPE_POPUP);

} // namespace
} // namespace zanderly::ui
