/*
 * Builds the popup that announces an animal's new level: beams and ornaments at the back, the name
 * and level above them, and a grid of rewards under a heading. The rewards come from the animal's
 * data row for the old level, while the number shown is passed in separately. Ornaments are placed
 * once, but placeRewards runs again whenever the screen is resized. The heading has to exist
 * before the rewards are added, because placeRewards moves both.
 */
#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/sound/SoundEffectManager.h"
#include "shell/sound/SoundEnum.h"
#include "ui/popups/Ornaments.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/animals/AnimalNotebook.h"
#include "ui/popups/animals/LevelUpRewardGrid.h"
#include "ui/widgets/effects/UIAnimations.h"
#include "ui/widgets/rewards/RewardView.h"

namespace zanderly::ui {
namespace {

using gui::GUIUtil::addLabel;

constexpr double kBeamsScale = 8.79;
constexpr double kBackdropScale = 10;
// This box and the three below start at minus half their width, which centres them on x = 0.
constexpr Rect kNameBox{-600, -680, 1200, 130};
constexpr Rect kLevelTextBox{-500, -545, 1000, 50};
constexpr Rect kLevelBox{-500, -480, 1000, 680};
constexpr Rect kContinueBox{-500, 680, 1000, 50};

// From the middle of the screen's left and right edges. The animal's photo stands in a polaroid frame, clear of the
// edge.
constexpr Point kAnimalAt{340, 300};
constexpr Point kSignAt{-280, 380};
constexpr double kAnimalScale = 1.5;
constexpr double kSignScale = 2;

constexpr int kPawPrints = 7;
constexpr Point kFirstPawAt{-780, 0};
// Seven prints 260 apart run from x = -780 to -780 + 260 * 6 = 780, rising by 55 a step.
constexpr Point kPawStep{260, -55};
constexpr double kPawSway = 45;

constexpr double kRewardSize = 150;
/// The top left corner of the amount's box, from the middle of its picture.
constexpr Point kAmountAt{65, -30};
/// The heading's box ends this far above the middle of the first row.
constexpr double kHeadingAbove = kRewardSize / 2 + 15;
// The width also centres the heading: placeRewards puts its left edge at -1000 / 2 = -500.
constexpr Size kHeadingBox{1000, 45};

/// Announces an animal's new level, with the rewards of the one that it has left. Whoever opened it drops those.
class AnimalLevelUpPopup final : public PopupWindow {
public:
    AnimalLevelUpPopup(const std::string& animalId, int displayedLevel, int oldLevel)
        : _animalDetail(G::cnt->getData(T::ANIMAL_DETAILS, animalId)), _displayedLevel(displayedLevel),
          _oldLevel(oldLevel) {}

    Ref<gui::GUIImage> getBlend() override {
        return backdrop("popup_level_up_animal_blende", kBackdropScale, vexlin::events::kTouchBegin);
    }

private:
    void constructed() override;
    void playSfxWhenWindowOpen() override { G::sndEffectMgr->playEffect(shell::SoundEnum::LEVELUP); }
    void addOrnaments();
    void addRewards(const Value& rewards);
    void placeRewards();

    Value _animalDetail;
    int _displayedLevel;
    // Counted from 1 and used to pick the rewards, so it has to be at least 1.
    int _oldLevel;
    Ref<gui::GUITextField> _rewardsHeading;
    std::vector<Ref<RewardView>> _rewards;
};

void AnimalLevelUpPopup::constructed() {
    PopupWindow::constructed();
    add(UIAnimations::getSpinningBeamsAnimation(), {}, kBeamsScale);
    addOrnaments();
    addLabel(*this, G::cnt->getLockit(_animalDetail["name_text_id"]), "vignette_yellow_95", kNameBox);
    addLabel(*this, G::cnt->getLockit(TextIds::ANIMAL_REACHED_LEVEL), "buttons_30", kLevelTextBox);
    addLabel(*this, std::to_string(_displayedLevel), "animal_lvlup_550", kLevelBox);
    addLabel(*this, G::cnt->getLockit(TextIds::TAP_TO_CONTINUE), "buttons_30", kContinueBox);
    // Added without a position, which placeRewards sets once it knows the top row.
    _rewardsHeading = add(gui::label(G::cnt->getLockit(TextIds::REWARDS), "describe_30", kHeadingBox));
    // The list starts at 0 and levels at 1, so leaving level 1 gives the entry at index 0.
    addRewards(_animalDetail["level_rewards"][_oldLevel - 1]);
    shell::StageUtil::screenResized().add(this, &AnimalLevelUpPopup::placeRewards);
}

void AnimalLevelUpPopup::addOrnaments() {
    const auto pictures = add(make<GUIContainer>());
    pictures->setMouseEnabled(false);
    Ornaments::addGreenery(*pictures);
    const auto photo =
        ScreenSide::addTo(*pictures, ScreenSide::Side::Left)
            ->add(make<gui::GUIContainer>(), kAnimalAt - AnimalNotebook::kPictureAt * kAnimalScale, kAnimalScale);
    photo->add(gui::asset("gui_polaroid_shadow", gui::kWithAlpha));
    photo->add(gui::asset("gui_polaroid_front", gui::kWithAlpha));
    photo->add(gui::icon(_animalDetail["big_img"].textOr()), AnimalNotebook::kPictureAt);
    ScreenSide::addTo(*pictures, ScreenSide::Side::Right)
        ->add(gui::asset("popup_level_up_animal_sign"), kSignAt, kSignScale);
    for (int step = 0; step < kPawPrints; ++step) {
        // Even steps go 45 down and odd ones 45 up, like left and right feet. The first print
        // stands at (-780, 45), the second at (-520, -55 - 45 = -100).
        const Point sway{0, step % 2 == 0 ? kPawSway : -kPawSway};
        pictures->add(gui::asset("window_paw_print_dark"), kFirstPawAt + kPawStep * step + sway);
    }
}

void AnimalLevelUpPopup::addRewards(const Value& rewards) {
    const RewardView::Label amount{.at = kAmountAt, .vAlign = gui::VAlign::Top};
    for (const Value reward : rewards.items())
        _rewards.push_back(add(make<RewardView>(reward)->setSize(kRewardSize).setText("buttons_30", amount).create()));
    // One call after the loop is enough, since the grid depends on the total count.
    placeRewards();
}

// The rows follow the screen's proportions, so they are laid out again when it is resized.
void AnimalLevelUpPopup::placeRewards() {
    // The grid is made anew from the count and the current stage size, and nothing of the earlier
    // layout is kept.
    const LevelUpRewardGrid grid(static_cast<int>(_rewards.size()), shell::StageUtil::stageWidth(),
                                 shell::StageUtil::stageHeight());
    for (std::size_t index = 0; index < _rewards.size(); ++index)
        _rewards[index]->setPosition(grid.at(static_cast<int>(index)));
    // The box ends 150 / 2 + 15 = 90 above the middle of the top row. If that row is at y = 300,
    // the box ends at 210 and starts at 210 - 45 = 165. Without rewards there is no row, so the
    // grid's middle stands in for it.
    const double headingBottom = (_rewards.empty() ? LevelUpRewardGrid::kMiddleY : grid.topY()) - kHeadingAbove;
    _rewardsHeading->setPosition({-kHeadingBox.width / 2, headingBottom - kHeadingBox.height});
}

// The argument types listed here have to match the constructor: animal id, displayed level, old
// level. The two levels are both int, so swapping them would still compile.
const PopupEntry<AnimalLevelUpPopup, std::string, int, int> kEntry(PopupEnum::ANIMAL_LEVEL_UP_POPUP);

} // namespace
} // namespace zanderly::ui
