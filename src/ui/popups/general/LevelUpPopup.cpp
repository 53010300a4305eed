/*
 * Fills a congratulation window from a single number, the level reached. Beams, particles and
 * ornaments go in first, then the labels, and last the reward row and the two buttons, collect and
 * share. The number itself goes into the big label, while the rewards are looked up in the content
 * tables. Nothing here grants them: the row only displays them, and the collect button just closes
 * the window.
 */
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/sound/SoundEffectManager.h"
#include "shell/sound/SoundEnum.h"
#include "ui/popups/Ornaments.h"
#include "ui/popups/PopupEntry.h"
#include "ui/social/WrapperViews.h"
#include "ui/widgets/effects/UIAnimations.h"

namespace zanderly::ui {
namespace {

constexpr double kBeamsScale = 8.79;
constexpr double kBackdropScale = 10;
constexpr Rect kTitleBox{-600, -680, 1200, 130};
constexpr Rect kPraiseBox{-600, -530, 1200, 80};
constexpr Rect kLevelBox{-500, -470, 1000, 680};
constexpr Rect kRewardsBox{-500, 210, 1000, 70};
// The middle of the row of pictures, left of centre because each amount stands to the right of its
// picture: a lone reward at -73 has its amount box from -1 to 149.
constexpr Point kRewardRowAt{-73, 370};
constexpr double kRewardSpacing = 295;
/// Seen from the middle of a reward's picture.
constexpr Rect kAmountBox{72, -36, 150, 72};
constexpr Point kButtonAt{0, 560};
constexpr int kButtonWidth = 422;
constexpr Point kShareAt{0, 680};

/// Congratulates the player on a level, and shows the rewards that drop when it closes.
class LevelUpPopup final : public PopupWindow {
public:
    explicit LevelUpPopup(int level) : _displayedLevel(level) {}

    Ref<gui::GUIImage> getBlend() override { return backdrop("popup_level_up_blende", kBackdropScale); }

private:
    void constructed() override;
    void playSfxWhenWindowOpen() override { G::sndEffectMgr->playEffect(shell::SoundEnum::LEVELUP); }
    void addRewards(const Value& rewards);

    int _displayedLevel;
};

void LevelUpPopup::constructed() {
    PopupWindow::constructed();
    add(UIAnimations::getSpinningBeamsAnimation(), {}, kBeamsScale);
    add(UIAnimations::getLevelUpStarParticles());
    Ornaments::addGreenery(*this);
    Ornaments::addPortrait(*this, "portrait_jeff", Ornaments::Side::Right);

    add(gui::label(TextIds::LEVEL_UP, "vignette_yellow_95", kTitleBox.size()), kTitleBox.topLeft());
    add(gui::label(TextIds::VILLAGE_REACHED_LEVEL, "vignette_50", kPraiseBox.size()), kPraiseBox.topLeft());
    add(gui::label(std::to_string(_displayedLevel), "lvlup_550", kLevelBox.size()), kLevelBox.topLeft())
        ->setVAlign(gui::VAlign::Middle);
    add(gui::label(TextIds::YOUR_REWARDS, "vignette_50", kRewardsBox.size()), kRewardsBox.topLeft());
    // The rewards for reaching a level stand in the row of the level before: for level 5 this
    // reads row "4".
    addRewards(G::cnt->getData(T::LEVELS, std::to_string(_displayedLevel - 1))["rewards"]);
    add(gui::button("button_green", kButtonWidth, TextIds::COLLECT), kButtonAt)
        ->tapped.add(this, &PopupWindow::handleClose);
    add(make<ShareView>("level_up", Value::list({_displayedLevel})), kShareAt);
}

void LevelUpPopup::addRewards(const Value& rewards) {
    Point at = kRewardRowAt;
    // Centres the row on its start point: three rewards stand at x -368, -73 and 222. An empty
    // list only shifts the point, and the loop then adds nothing.
    at.x -= (static_cast<double>(rewards.size()) - 1) * kRewardSpacing / 2;
    for (const Value pair : rewards.items()) {
        // The first half of a pair is a key into the properties table, whose row names the
        // picture; the second half is the amount.
        add(gui::icon(G::cnt->getData(T::PROPERTIES, pair[0])["img"].textOr()), at);
        const auto amount =
            add(gui::label("x" + pair[1].toText(), "numbers_50", kAmountBox.size()), at + kAmountBox.topLeft());
        amount->setHAlign(gui::HAlign::Left);
        amount->setVAlign(gui::VAlign::Middle);
        at.x += kRewardSpacing;
    }
}

const PopupEntry<LevelUpPopup, int> kEntry(PopupEnum::LEVEL_UP_POPUP);

} // namespace
} // namespace zanderly::ui
