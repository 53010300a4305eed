/*
 * Presents a newly found species with its picture, its name and its extinction status, and
 * performs the discovery's initializers as soon as the popup is built. The texts and the meter
 * come from the details of the animal's controller. The backdrop reacts to the beginning of a
 * touch, so the popup is closed while the finger is still down. Closing therefore leaves a
 * listener behind that waits for the end of that touch and then performs the animal's own
 * interface descriptor, if there is one.
 */
#include "behaviours/animals/ControllerAnimal.h"
#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "platform/InputEvents.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/input/UserInputManager.h"
#include "ui/popups/Ornaments.h"
#include "ui/popups/PopupEntry.h"
#include "ui/social/WrapperViews.h"
#include "ui/widgets/meters/ExtinctionMeter.h"
#include "ui/widgets/meters/ExtinctionMeterNumbers.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using gui::GUIUtil::addLabel;

constexpr double kBackdropScale = 55;
constexpr Rect kTitleBox{-700, -680, 1400, 130};
/// At the bottom, but above the HUD's row of books, which stays in sight behind the backdrop.
constexpr Rect kContinueBox{-500, 500, 1000, 60};
/// From the middle of the screen's right edge.
constexpr Point kAnimalAt{-537, 300};
/// Mirrored, since it stands on the left.
constexpr double kPortraitScale = 0.9;

constexpr Point kBalloonAt{-60, -230};
constexpr Point kBalloonArrowAt{-457, -95};
constexpr double kBalloonArrowDegrees = 100;
constexpr Rect kHeadingBox{-420, -405, 720, 70};
constexpr Rect kStatusBox{-420, -330, 720, 120};
constexpr Point kMeterAt{-60, -160};
constexpr double kMeterScale = 0.76;
/// In the meter's own units.
constexpr Point kNumbersAt{-183, 45};
constexpr Point kShareAt{-60, 70};

/// Introduces an animal of a species that is new to the player, and makes the discovery.
class DiscoverAnimalPopup final : public PopupWindow {
public:
    DiscoverAnimalPopup(world::WorldObject& animal, script::Initializers initializers)
        : _animal(animal), _initializers(std::move(initializers)) {}

    Ref<gui::GUIImage> getBlend() override {
        // The event passed here is the beginning of a touch, not its end. `handleClose` relies on
        // this, as it waits for the end of the same touch.
        return backdrop("popup_big_blende", kBackdropScale, vexlin::events::kTouchBegin);
    }
    void handleClose() override;

private:
    void constructed() override;
    void addIntroduction(gui::GUIContainer& scene, const Value& details);

    Ref<world::WorldObject> _animal;
    script::Initializers _initializers;
};

void DiscoverAnimalPopup::constructed() {
    PopupWindow::constructed();
    const Value details = _animal->controller<behaviours::ControllerAnimal>()->details();
    const auto scene = add(make<GUIContainer>());
    scene->setMouseEnabled(false);
    Ornaments::addGreenery(*scene);
    Ornaments::addPortrait(*scene, "portrait_jeff", Ornaments::Side::Left, 0, kPortraitScale);
    ScreenSide::addTo(*scene, ScreenSide::Side::Right)
        ->add(gui::icon(details["large_img"].textOr() + "_new_animal"), kAnimalAt);
    addLabel(*scene, G::cnt->getLockit(TextIds::NEW_SPECIES), "vignette_yellow_95", kTitleBox);
    addIntroduction(*scene, details);
    addLabel(*scene, G::cnt->getLockit(TextIds::TAP_TO_CONTINUE), "buttons_40", kContinueBox);
    // The share view is added to the popup itself, because the scene has its mouse input switched
    // off and would keep touches from it.
    add(make<ShareView>("new_species_found", Value::list({G::cnt->getLockit(details["name_text_id"])})), kShareAt);

    // The initializers run last, so the picture, the texts and the meter above are built from the
    // state before the discovery takes effect.
    for (const Ref<script::Initializer>& initializer : _initializers)
        initializer->perform(_animal);
}

void DiscoverAnimalPopup::addIntroduction(gui::GUIContainer& scene, const Value& details) {
    Ornaments::addBalloon(scene, kBalloonAt, kBalloonArrowAt, kBalloonArrowDegrees);
    const auto meter = scene.add(make<ExtinctionMeter>(details["id"].toText()), kMeterAt, kMeterScale);
    // The numbers hang on the meter's node and shrink with it: at a scale of 0.76 their offset of
    // (-183, 45) comes to about (-139, 34) in the scene.
    meter->numbers().show(meter->node(), kNumbersAt);

    const auto filled = [](int number, const std::string& parameter) {
        return link::LockitUtil::getTextWithParameters(G::cnt->getLockit(number), {parameter});
    };
    // The tier comes from the meter just built, so the sentence about the status and the meter
    // agree. Its name is put in lower case because it is filled into another text.
    const std::string status = text::toLower(G::cnt->getLockit(meter->currentTier()["name_text_id"]));
    addLabel(scene, filled(TextIds::MEET_SPECIES, G::cnt->getLockit(details["name_text_id"])), "book_heading_50",
             kHeadingBox);
    addLabel(scene, filled(TextIds::SPECIES_STATUS, status), "describe_black_40", kStatusBox);
}

/// The popup closes as the finger comes down. What the animal offers now opens when that lifts.
void DiscoverAnimalPopup::handleClose() {
    // The popup is closed first, so the listener is registered under the animal and not under the
    // popup. It runs for one touch end. By then the animal may be destroyed or may have no
    // descriptor, and in both cases nothing opens.
    PopupWindow::handleClose();
    const auto openInterface = [animal = Weak<world::WorldObject>(_animal)] {
        if (const auto descriptor = animal->isDestroyed() ? nullptr : animal->getInterfaceDescriptor())
            descriptor->perform();
    };
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kEnd, _animal.get(), openInterface,
                                             ListenOptions().once());
}

// The types after the class are the parameters of its constructor, in the same order. A change
// there has to be repeated here.
const PopupEntry<DiscoverAnimalPopup, world::WorldObject&, script::Initializers>
    kEntry(PopupEnum::DISCOVER_ANIMAL_POPUP);

} // namespace
} // namespace zanderly::ui
