#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/buttons/GUITrigger.h"
#include "link/Content.h"
#include "shell/Common.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/rating/RatingManager.h"
#include "ui/popups/Ornaments.h"
#include "ui/popups/PopupEntry.h"

namespace zanderly::ui {
namespace {

constexpr double kBackdropScale = 55;
/// The group's middle, from the middle of the screen's left edge.
constexpr Point kGroupAt{1000, 0};

// Jeff speaks: the balloon holds the question and the buttons, and its arrow points left at his portrait, which stands
// low at the screen's left edge. Below the balloon, at 4:3, begin the villagers on the right: the balloon keeps its
// buttons close, so that its lower edge stays clear of them.
constexpr Point kBalloonAt{0, -45};
constexpr Size kBalloonSize{800, 630};
constexpr Point kBalloonPointerAt{-kBalloonSize.width / 2 + 3, 190};
constexpr double kBalloonPointerDegrees = 90;
constexpr Rect kQuestionBox{-340, -340, 680, 210};

/// The level stars in an arc above the balloon, the middle one largest.
struct Star {
    Point at;
    double scale;
};
constexpr Star kStars[] = {
    {{-280, -460}, 0.55}, {{-145, -515}, 0.7}, {{0, -540}, 0.9}, {{145, -515}, 0.7}, {{280, -460}, 0.55},
};

constexpr int kButtonWidth = 512;
constexpr Point kRateAt{0, -70};
constexpr Point kLaterAt{0, 60};
constexpr Point kLikeAt{0, 190};
constexpr Point kLikeIconAt{200, 0};
constexpr int kLikeIconSize = 64;

constexpr std::string_view kUrls = "urls";
constexpr std::string_view kRateAddress = "rate_google";
constexpr std::string_view kLikeAddress = "like_facebook";

void openAddress(std::string_view row) {
    shell::Common::openURL(G::cnt->getData(kUrls, row)["address"].textOr());
}

/// Asks the player to rate the game, to be asked again later, or to visit the game's page. Only its buttons close it.
class RatePopup final : public PopupWindow {
public:
    Ref<gui::GUIImage> getBlend() override { return backdrop("popup_big_blende", kBackdropScale); }
    void dispose() override;

private:
    void constructed() override;
    void addQuestion(gui::GUIContainer& group);
    void rate();
    void later();

    Ref<gui::GUITrigger> _rateBtn;
    Ref<gui::GUITrigger> _laterBtn;
    Ref<gui::GUITrigger> _likeUs;
};

void RatePopup::constructed() {
    PopupWindow::constructed();
    Ornaments::addVillageCast(*this);

    const Ref<ScreenSide> side = ScreenSide::addTo(*this, ScreenSide::Side::Left);
    const auto group = side->add(make<GUIContainer>(), kGroupAt);
    addQuestion(*group);

    _rateBtn = group->add(gui::button("button_green", kButtonWidth, TextIds::RATE_THE_GAME), kRateAt);
    _rateBtn->tapped.add(this, &RatePopup::rate);
    _laterBtn = group->add(gui::button("button_orange", kButtonWidth, TextIds::MAYBE_LATER), kLaterAt);
    _laterBtn->tapped.add(this, &RatePopup::later);
    _likeUs = make<gui::GUITrigger>();
    _likeUs->setExtendableStyle("button_blue", 40, kButtonWidth)
        .setIcon("popups/icon_flat_facebook", kLikeIconAt)
        .setMaxSize(kLikeIconSize)
        .addTextField("buttons_40", gui::HAlign::Center, gui::VAlign::Middle)
        .create()
        .setText(G::cnt->getLockit(TextIds::VISIT_OUR_PAGE));
    group->add(_likeUs, kLikeAt);
    _likeUs->tapped.add(this, [] { openAddress(kLikeAddress); });
}

void RatePopup::addQuestion(gui::GUIContainer& group) {
    Ornaments::addBalloon(group, kBalloonAt, kBalloonPointerAt, kBalloonPointerDegrees, kBalloonSize);
    for (const Star& star : kStars)
        group.add(gui::asset("gui_icon_level", {.center = true}), star.at, star.scale);
    gui::GUIUtil::addLabel(group, G::cnt->getLockit(TextIds::RATE_QUESTION), "describe_black_40", kQuestionBox)
        ->setVAlign(gui::VAlign::Middle);
}

void RatePopup::rate() {
    openAddress(kRateAddress);
    social::RatingManager::current()->rate();
    handleClose();
}

void RatePopup::later() {
    social::RatingManager::current()->delay();
    handleClose();
}

void RatePopup::dispose() {
    for (const Ref<gui::GUITrigger>& button : {_rateBtn, _laterBtn, _likeUs}) {
        if (button)
            button->tapped.removeOwner(this);
    }
    PopupWindow::dispose();
}

const PopupEntry<RatePopup> kEntry(PopupEnum::RATE_POPUP);

} // namespace
} // namespace zanderly::ui
