/*
 * Draws one achievement group as a card in one of three states and rebuilds the whole card on
 * every change. The path runs through update, which picks the achievement to show, stores it in
 * _present and calls the drawing helpers that read it. A waiting reward also gives the slot an
 * alert path, and notify puts up the marker. Collecting unregisters that alert, updates the card
 * and then tells the page through onCollected.
 */
#include "ui/books/achievements/AchievementGroupSlot.h"

#include "base/Text.h"
#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/bars/GUIHorizontalProgressBar.h"
#include "link/Content.h"
#include "quests/achievements/Achievement.h"
#include "quests/achievements/AchievementGroup.h"
#include "quests/achievements/AchievementManager.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/social/WrapperViews.h"
#include "ui/widgets/rewards/RewardView.h"
#include "vexlin/materials/Materials.h"

#include <algorithm>

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr Point kBorderTopAt{0, -246};
constexpr Point kBorderBottomAt{0, 246};
constexpr Point kMarkerAt{300, -210};

constexpr Point kRosetteAt{-250, -160};
constexpr double kRosetteFit = 90;
constexpr Point kFinishedRosetteAt{0, 10};
constexpr double kFinishedRosetteFit = 120;
constexpr double kFinishedRosetteScale = 1.4;
constexpr Size kNameBox{450, 52};
constexpr Point kNameAt{-160, -224};
constexpr Size kDescriptionBox{450, 96};
constexpr Point kDescriptionAt{-160, -174};
constexpr Point kFinishedNameAt{-300, -224};
constexpr Size kFinishedNameBox{600, 52};
constexpr Point kFinishedDescriptionAt{-300, -174};
constexpr Size kFinishedDescriptionBox{600, 96};

constexpr double kBarLength = 500;
constexpr int kBarEnd = 18;
constexpr Point kBarAt{-250, -62};
constexpr Size kBarLabelBox{500, 44};

constexpr double kSmallRosettesY = -6;
constexpr double kSmallRosettePitch = 80;
constexpr double kSmallRosetteScale = 0.42;
constexpr std::uint32_t kSilhouette = 0xA7773E;

constexpr Size kYourRewardsBox{500, 46};
constexpr Point kYourRewardsAt{-250, 34};
constexpr int kCollectWidth = 300;
constexpr int kCollectEnd = 40;
constexpr Point kCollectAt{0, 62};

constexpr std::size_t kShownRewards = 3;
constexpr double kRewardsY = 172;
constexpr double kRewardPitch = 182;
constexpr double kRewardSize = 100;

constexpr std::string_view kShareFeed = "achievement_completed";
constexpr Point kShareAt{0, 170};

/// The group's picture on a rosette, the picture fitted into a square of the given side.
Ref<GUIContainer> rosette(std::string_view picture, double fit, double rosetteScale = 1) {
    auto holder = make<GUIContainer>();
    holder->setMouseEnabled(false);
    holder->add(asset("achievements_rosette", kWithAlpha), {}, rosetteScale);
    // A group without a picture still gets its bare rosette.
    if (picture.empty())
        return holder;
    const Ref<GUIImage> image = make<GUIImage>();
    // The picture may become ready after the card has been rebuilt, so the callback holds it
    // weakly and does nothing once it has gone.
    const Weak<GUIImage> weak(*image);
    GUIAssets::drawImage(*image, picture, {.center = true, .allowAlpha = true, .onReady = [weak, fit] {
                                               if (const Ref<GUIImage> shown = weak.lock()) {
                                                   const double side =
                                                       std::max(shown->originalImageWidth, shown->originalImageHeight);
                                                   // Pictures are only ever shrunk: with a fit of 90, a
                                                   // longer side of 180 gives a scale of 0.5, while a
                                                   // side of 60 stays at 1. A side of 0 also gives 1,
                                                   // which avoids a division by zero.
                                                   shown->setScale(side > 0 ? std::min(1.0, fit / side) : 1);
                                               }
                                           }});
    holder->add(image);
    return holder;
}

Ref<GUITextField> text(int textNumber, std::string_view style, Size box, gui::VAlign vAlign = VAlign::Middle) {
    auto field = label(textNumber, style, box);
    field->setHAlign(HAlign::Left);
    field->setVAlign(vAlign);
    return field;
}

} // namespace

void AchievementGroupSlot::constructed() {
    AlertInteractiveReceiver::constructed();
    // If no group has this id, _group stays null and update leaves the slot blank.
    for (const Ref<quests::AchievementGroup>& group : quests::AchievementManager::current()->getGroups())
        if (group->getId() == _groupId)
            _group = group;
    // The path now ends at the group; update adds an achievement's id to a copy of it.
    _basePath.append({_groupId});
    update();
}

void AchievementGroupSlot::update() {
    removeMarker();
    removeAllChildren(true);
    // Cleared before any early return, so present() and showsReward() never describe the card just
    // removed.
    _collect = nullptr;
    _present = nullptr;
    // An empty uri replaces the previous one, so only a card with a waiting reward carries an
    // alert path.
    setUri(*make<economy::AlertUri>());
    if (!_group)
        return;
    const std::vector<Ref<quests::Achievement>> achievements = _group->getAchievements();
    // The first achievement that is incomplete, or complete with a valid alert, wins. Given one
    // complete without an alert, one complete with an alert and one incomplete, the first is
    // passed over and the second is shown with its button.
    for (std::size_t index = 0; index < achievements.size(); ++index) {
        const Ref<quests::Achievement>& achievement = achievements[index];
        if (!achievement->isComplete()) {
            _present = achievement;
            showActive(View::InProgress);
            addRosettes(index);
            return;
        }
        // Extends a copy, so _basePath keeps pointing at the group for the next turn of the loop.
        const economy::AlertPath own = economy::AlertPath(_basePath).append({achievement->getId()});
        if (G::alertsMgr->isValid(own)) {
            _present = achievement;
            showActive(View::ReadyToCollect);
            addRosettes(index);
            // The marker comes with the path, once the view stands.
            auto uri = make<economy::AlertUri>();
            uri->join(own);
            setUri(*uri);
            return;
        }
    }
    // Reached when each achievement is complete and none has a valid alert. An empty group draws
    // nothing rather than passing for finished.
    if (!achievements.empty())
        showFinished();
}

// Needs _present set beforehand, since addProgress and addRewards read it directly. The strip
// between the small rosettes and the rewards holds either a caption or the collect button,
// depending on the view.
void AchievementGroupSlot::showActive(View view) {
    addHeading("user_profile_achievement_underglow_white", kRosetteFit);
    addProgress();
    if (view == View::InProgress) {
        add(text(TextIds::YOUR_REWARDS, "book_text_36", kYourRewardsBox), kYourRewardsAt)->setHAlign(HAlign::Center);
    } else {
        const auto button = make<GUITrigger>();
        button->setExtendableStyle("button_green", kCollectEnd, kCollectWidth)
            .addTextField("buttons_40", HAlign::Center, VAlign::Middle)
            .allowAlpha()
            .create();
        button->setText(G::cnt->getLockit(TextIds::COLLECT_REWARD));
        button->containerId = ControlIds::COLLECT;
        button->tapped.add(this, [this] { collect(); });
        _collect = add(button, kCollectAt);
    }
    addRewards();
}

void AchievementGroupSlot::showFinished() {
    // The 0 picks the finished layout in addHeading, which then leaves out the corner rosette; the
    // larger central one is added here.
    addHeading("user_profile_achievement_underglow", 0);
    const Value row = G::cnt->getData(T::ACHIEVEMENT_GROUPS, _groupId);
    add(rosette(row["img"].textOr(), kFinishedRosetteFit, kFinishedRosetteScale), kFinishedRosetteAt);
    add(make<ShareView>(kShareFeed, Value::list({G::cnt->getLockit(TextIds::NEW_ACHIEVEMENT_SHARE)})), kShareAt);
}

// A rosetteFit of 0 stands for the finished card: wider text boxes, centred texts and no rosette.
// Other values are the side of the square that the group's picture must fit.
void AchievementGroupSlot::addHeading(std::string_view glow, double rosetteFit) {
    const Value row = G::cnt->getData(T::ACHIEVEMENT_GROUPS, _groupId);
    add(asset(glow, kWithAlpha))->setMouseEnabled(false);
    add(asset("user_profile_border_part_a", kWithAlpha), kBorderTopAt)->setMouseEnabled(false);
    add(asset("user_profile_border_part_b", kWithAlpha), kBorderBottomAt)->setMouseEnabled(false);
    const bool finished = rosetteFit == 0;
    add(text(row["name_text_id"].toInt32(), "book_text_36", finished ? kFinishedNameBox : kNameBox),
        finished ? kFinishedNameAt : kNameAt);
    add(text(row["description_text_id"].toInt32(), "book_text_ink_30",
             finished ? kFinishedDescriptionBox : kDescriptionBox, VAlign::Top),
        finished ? kFinishedDescriptionAt : kDescriptionAt);
    if (finished) {
        // Works because update has emptied the slot and only the name and description have been
        // added as text fields so far. A text field added before this loop would be centred too.
        for (const Ref<GUIContainer>& child : children())
            if (const auto field = child.as<GUITextField>())
                field->setHAlign(HAlign::Center);
        return;
    }
    add(rosette(row["img"].textOr(), rosetteFit), kRosetteAt);
}

void AchievementGroupSlot::addProgress() {
    const std::uint32_t total = _present->getStepsTotal();
    // Capped so that 12 steps out of 10 read as 10/10 and the bar is not filled past its end.
    const std::uint32_t done = std::min(_present->getStepsCurrent(), total);
    // The bar is placed by its left end at -250, but this picture by its centre, so half the
    // length of 500 is added to bring it to 0.
    add(asset("progressbar_shelter_bkgd", kWithAlpha), kBarAt + Point{kBarLength / 2, 0})->setMouseEnabled(false);
    const auto bar = add(make<GUIHorizontalProgressBar>(kBarLength, true, true), kBarAt);
    bar->setMultiStyle(Value::list({Value::list({"progressbar_achievements_green", 0}),
                                    Value::list({"job_mastery_progressbar", 1})}),
                       kBarEnd)
        .create();
    bar->setValues(0, total, done);
    bar->setMouseEnabled(false);
    add(asset("progressbar_shelter_glass", kWithAlpha), kBarAt + Point{kBarLength / 2, 0})->setMouseEnabled(false);
    const auto caption = label(text::format("{}/{}", done, total), "describe_36", kBarLabelBox);
    caption->setHAlign(HAlign::Center);
    caption->setVAlign(VAlign::Middle);
    // Raised by half the box height, 22, so that the vertically centred text falls on the bar's
    // own line at -62.
    add(caption, kBarAt + Point{0, -kBarLabelBox.height / 2});
}

void AchievementGroupSlot::addRosettes(std::size_t presentIndex) {
    // At least 1, since the caller passes an index found in this same list, so count - 1 below
    // cannot wrap.
    const std::size_t count = _group->getAchievements().size();
    auto silhouette = make<vexlin::MaterialColor>();
    silhouette->setColorFromRGB(kSilhouette);
    // Centres the row on 0: four rosettes start at -80 * 3 / 2 = -120 and stand at -120, -40, 40
    // and 120.
    const double first = -kSmallRosettePitch * static_cast<double>(count - 1) / 2;
    for (std::size_t index = 0; index < count; ++index) {
        const auto small =
            add(asset("achievements_rosette", kWithAlpha),
                {first + kSmallRosettePitch * static_cast<double>(index), kSmallRosettesY}, kSmallRosetteScale);
        small->setMouseEnabled(false);
        // Tints only what lies ahead: with presentIndex 1 of four, rosettes 2 and 3 become
        // silhouettes, while 0 and the present one keep their colours.
        if (index > presentIndex)
            small->useMaterial(*silhouette);
    }
}

void AchievementGroupSlot::addRewards() {
    const Value rewards = _present->getData()["rewards"];
    // Rewards beyond the third are not drawn.
    const std::size_t count = std::min(kShownRewards, rewards.size());
    // Three rewards stand at -182, 0 and 182, two at -91 and 91. With none the loop does not run
    // and this value goes unused.
    const double first = -kRewardPitch * static_cast<double>(count - 1) / 2;
    for (std::size_t index = 0; index < count; ++index) {
        const Point at{first + kRewardPitch * static_cast<double>(index), kRewardsY};
        add(asset("user_profile_rewards_underglow", kWithAlpha), at)->setMouseEnabled(false);
        const auto reward = add(make<RewardView>(rewards[index])
                                    ->setSize(kRewardSize)
                                    .setBackground("honey_menu_container_sqr_bevel")
                                    .setText("describe_36")
                                    .allowAlpha()
                                    .create(),
                                at);
        reward->setMouseEnabled(false);
    }
}

void AchievementGroupSlot::notify() {
    AlertInteractiveReceiver::notify();
    setMarker(kMarkerAt);
}

void AchievementGroupSlot::collect() {
    // Must precede update, which asks whether the alert is still valid and would otherwise pick
    // the same achievement again.
    unregister(Point{derivedX(), derivedY()});
    update();
    // Last, because the page answers by possibly flipping the book, and closing that page disposes
    // this slot.
    onCollected.dispatch();
}

void AchievementGroupSlot::dispose() {
    // Outside listeners are let go before the base and the members are torn down.
    onCollected.removeAll();
    AlertInteractiveReceiver::dispose();
    _group = nullptr;
    _present = nullptr;
    _collect = nullptr;
}

} // namespace zanderly::ui
