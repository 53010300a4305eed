#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "shell/sound/SoundEffectManager.h"
#include "shell/sound/SoundEnum.h"
#include "ui/popups/Ornaments.h"
#include "ui/popups/PopupEntry.h"
#include "ui/widgets/effects/UIAnimations.h"
#include "ui/widgets/rewards/RewardView.h"

namespace zanderly::ui {
namespace {

using gui::GUIUtil::addLabel;

constexpr int kLevelText = 314;
constexpr int kContinueText = 315;
constexpr int kRewardsText = 316;

constexpr double kBeamsScale = 8.79;
constexpr double kBackdropScale = 10;
constexpr Rect kNameBox{-600, -680, 1200, 130};
constexpr Rect kLevelTextBox{-500, -550, 1000, 70};
constexpr Rect kLevelBox{-500, -480, 1000, 680};
constexpr Rect kRewardsBox{-500, 240, 1000, 70};
constexpr Rect kContinueBox{-500, 670, 1000, 50};

// From the middle of the screen's left and right edges.
constexpr Point kAnimalAt{300, 330};
constexpr Point kSignAt{-280, 380};
constexpr double kAnimalScale = 1.5;
constexpr double kSignScale = 2;

constexpr int kPawPrints = 7;
constexpr Point kFirstPawAt{-780, 0};
constexpr Point kPawStep{260, -55};
constexpr double kPawSway = 45;

// As on the player's own level-up: a large amount beside each picture, and the row centred on both.
constexpr double kRewardSize = 150;
/// The top left corner of the amount's box, from the middle of its picture.
constexpr Point kAmountAt{72, -36};
constexpr double kAmountHeight = 72;
constexpr double kRewardsY = 440;
constexpr double kRowShift = -73;
constexpr Size kRewardPitch{295, 170};
/// Times the screen's aspect ratio.
constexpr double kRewardRowWidth = 750;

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

    Value _animalDetail;
    int _displayedLevel;
    int _oldLevel;
};

void AnimalLevelUpPopup::constructed() {
    PopupWindow::constructed();
    add(UIAnimations::getSpinningBeamsAnimation(), {}, kBeamsScale);
    addOrnaments();
    addLabel(*this, G::cnt->getLockit(_animalDetail["name_text_id"]), "vignette_yellow_95", kNameBox);
    addLabel(*this, G::cnt->getLockit(kLevelText), "vignette_50", kLevelTextBox);
    addLabel(*this, std::to_string(_displayedLevel), "animal_lvlup_550", kLevelBox);
    addLabel(*this, G::cnt->getLockit(kContinueText), "buttons_30", kContinueBox);
    addLabel(*this, G::cnt->getLockit(kRewardsText), "vignette_50", kRewardsBox);
    addRewards(_animalDetail["level_rewards"][_oldLevel - 1]);
}

void AnimalLevelUpPopup::addOrnaments() {
    const Point edge{G::uiScale->effectiveWidth() / 2, 0};
    const auto pictures = add(make<GUIContainer>());
    pictures->setMouseEnabled(false);
    Ornaments::addGreenery(*pictures);
    pictures->add(gui::icon(_animalDetail["big_img"].textOr()), kAnimalAt - edge, kAnimalScale);
    pictures->add(gui::asset("popup_level_up_animal_sign"), kSignAt + edge, kSignScale);
    for (int step = 0; step < kPawPrints; ++step) {
        const Point sway{0, step % 2 == 0 ? kPawSway : -kPawSway};
        pictures->add(gui::asset("window_paw_print_dark"), kFirstPawAt + kPawStep * step + sway);
    }
}

void AnimalLevelUpPopup::addRewards(const Value& rewards) {
    const double aspect = shell::StageUtil::stageWidth() / shell::StageUtil::stageHeight();
    const int perRow = std::max(1, toInt32(kRewardRowWidth * aspect / kRewardPitch.width));
    const int count = static_cast<int>(rewards.size());
    const int lastRow = (count - 1) / perRow;
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        const Point at{kRowShift + (index % inRow - (inRow - 1) / 2.0) * kRewardPitch.width,
                       kRewardsY + (row - lastRow / 2.0) * kRewardPitch.height};
        const RewardView::Label amount{.at = kAmountAt, .vAlign = gui::VAlign::Middle, .height = kAmountHeight};
        add(make<RewardView>(rewards[index])->setSize(kRewardSize).setText("numbers_50", amount).create(), at);
    }
}

const PopupEntry<AnimalLevelUpPopup, std::string, int, int> kEntry(PopupEnum::ANIMAL_LEVEL_UP_POPUP);

} // namespace
} // namespace zanderly::ui
