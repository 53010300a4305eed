#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/buttons/GUITrigger.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/popups/Ornaments.h"
#include "ui/popups/PopupEntry.h"
#include "ui/widgets/rewards/RewardView.h"

namespace zanderly::ui {
namespace {

constexpr double kBackdropScale = 55;
/// The group's middle, from the middle of the screen's left edge.
constexpr Point kGroupAt{1000, 0};

// The button inside the balloon, and its arrow low on the left, towards the portrait at the screen's edge.
constexpr Point kBalloonAt{0, -55};
constexpr Size kBalloonSize{800, 690};
constexpr Point kBalloonPointerAt{-kBalloonSize.width / 2 + 3, 170};
constexpr double kBalloonPointerDegrees = 90;
constexpr Rect kTitleBox{-340, -370, 680, 90};
constexpr Rect kTextBox{-340, -270, 680, 170};
constexpr Point kRewardAt{0, 20};
constexpr double kRewardSize = 120;
constexpr Point kAmountAt{70, -20};

constexpr int kButtonWidth = 512;
constexpr Point kAcceptAt{0, 200};

/// Tells the player that the tutorial is over, and shows the first pair of its reward, which whoever asked for the
/// popup grants. A touch on the backdrop closes it as well as the button does.
class TutorialCompletePopup final : public PopupWindow {
public:
    explicit TutorialCompletePopup(Value rewards) : _rewards(std::move(rewards)) {}

    Ref<gui::GUIImage> getBlend() override { return backdrop("popup_big_blende", kBackdropScale, "touchBegin"); }
    void dispose() override;

private:
    void constructed() override;
    void addBalloon(gui::GUIContainer& group);

    Value _rewards;
    Ref<gui::GUITrigger> _accept;
};

void TutorialCompletePopup::constructed() {
    PopupWindow::constructed();
    Ornaments::addVillageCast(*this);

    const Ref<ScreenSide> side = ScreenSide::addTo(*this, ScreenSide::Side::Left);
    const auto group = side->add(make<GUIContainer>(), kGroupAt);
    addBalloon(*group);
    _accept = group->add(gui::button("button_green", kButtonWidth, TextIds::COLLECT_REWARD), kAcceptAt);
    _accept->containerId = ControlIds::ACCEPT;
    _accept->tapped.add(this, &TutorialCompletePopup::handleClose);
}

void TutorialCompletePopup::addBalloon(gui::GUIContainer& group) {
    Ornaments::addBalloon(group, kBalloonAt, kBalloonPointerAt, kBalloonPointerDegrees, kBalloonSize);
    gui::GUIUtil::addLabel(group, G::cnt->getLockit(TextIds::TUTORIAL_WELL_DONE), "describe_blue_50", kTitleBox)
        ->setVAlign(gui::VAlign::Middle);
    gui::GUIUtil::addLabel(group, G::cnt->getLockit(TextIds::TUTORIAL_COMPLETE), "describe_black_40", kTextBox)
        ->setVAlign(gui::VAlign::Middle);
    // An empty list shows the balloon without a reward.
    if (const Value first = _rewards[0]; first.isList())
        group.add(make<RewardView>(first)
                      ->setSize(kRewardSize)
                      .setText("numbers_50", {.at = kAmountAt, .onlyAboveOne = true})
                      .create(),
                  kRewardAt);
}

void TutorialCompletePopup::dispose() {
    if (_accept)
        _accept->tapped.removeOwner(this);
    PopupWindow::dispose();
    _rewards = nullptr;
}

const PopupEntry<TutorialCompletePopup, Value> kEntry(PopupEnum::TUTORIAL_COMPLETE_POPUP);

} // namespace
} // namespace zanderly::ui
