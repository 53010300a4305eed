/*
 * Lays out the popup that announces a completion, from a single data record. The beams are added
 * first and so lie beneath the texts, picture, name plate, rewards and button that the overridable
 * setupGraphics adds after them. The collect button does no more than close the popup.
 */
#include "ui/quests/QuestCompletedPopup.h"

#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/popups/PopupEntry.h"
#include "ui/quests/RewardRow.h"
#include "ui/widgets/effects/UIAnimations.h"
#include "vexlin/Events.h"

namespace zanderly::ui {
namespace {

using namespace quest_completed_layout;

constexpr double kBackdropScale = 60;
constexpr Point kBackdropShift{-1, -1};
constexpr double kBeamsScale = 2.81;
constexpr Rect kHeadlineBox{-700, -700, 1400, 120};
constexpr Rect kCompleteBox{-700, -590, 1400, 120};
/// Within the plate, whose art is 1,100 units wide, clear of its round ends.
constexpr Rect kNameBox{-490, 20, 980, 120};
constexpr Rect kRewardsBox{-600, 160, 1200, 70};
constexpr Point kRewardRowAt{-61, 320};
constexpr RewardRowStyle kRewardRow{.spacing = 252, .amountStyle = "buttons_40"};
constexpr int kButtonWidth = 420;

} // namespace

void QuestCompletedPopup::constructed() {
    PopupWindow::constructed();
    // Added outside setupGraphics, so a subclass that replaces the layout still has the beams,
    // centred on the picture's place.
    add(UIAnimations::getSpinningBeamsAnimation(), kPictureAt, kBeamsScale);
    setupGraphics();
}

void QuestCompletedPopup::setupGraphics() {
    add(gui::label(TextIds::QUEST_WELL_DONE, "vignette_yellow_95", kHeadlineBox.size()), kHeadlineBox.topLeft());
    _completeText =
        add(gui::label(TextIds::QUEST_COMPLETE, "vignette_yellow_95", kCompleteBox.size()), kCompleteBox.topLeft());
    addPicture();
    // Keeps the blue name readable over the dimmed village; a long name shrinks to stay on it.
    add(gui::asset("quest_completed_name_plate"), kNameBox.center())->setMouseEnabled(false);
    _completeNameText = add(gui::label(G::cnt->getLockit(_data["title_text_id"]), "describe_blue_92", kNameBox.size()),
                            kNameBox.topLeft());
    // Kept to one line, so that a long name can't wrap beyond the plate.
    _completeNameText->setMultiline(false);
    _completeNameText->setVAlign(gui::VAlign::Middle);
    add(gui::label(TextIds::YOUR_REWARDS, "buttons_40", kRewardsBox.size()), kRewardsBox.topLeft());
    add(rewardRow(_data["rewards"], kRewardRow), kRewardRowAt);
    // Goes through the same handleClose as the window's own closing, so whatever waits for the
    // popup to close hears of a collect as well.
    add(gui::button("button_green", kButtonWidth, TextIds::COLLECT), kButtonAt)
        ->tapped.add(this, &PopupWindow::handleClose);
}

void QuestCompletedPopup::addPicture() {
    add(gui::icon(_data["img"].textOr()), kPictureAt);
}

Ref<gui::GUIImage> QuestCompletedPopup::getBlend() {
    Ref<gui::GUIImage> image = backdrop("popup_big_blende", kBackdropScale, vexlin::events::kTouchBegin);
    image->setPosition(kBackdropShift);
    return image;
}

namespace {

// Built during static initialisation. It pairs the popup's enum value with this class and with the
// type of its one constructor argument.
const PopupEntry<QuestCompletedPopup, Value> kEntry(PopupEnum::QUEST_COMPLETED_POPUP);

} // namespace
} // namespace zanderly::ui
