#include "ui/books/daily/DailyRewardStyles.h"

#include "gui/Elements.h"
#include "ui/widgets/effects/UIAnimations.h"
#include "ui/widgets/rewards/RewardView.h"

#include <array>

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr std::string_view kTick = "gui_icon_flat_ok_big";
constexpr std::string_view kAmountStyle = "buttons_30";
constexpr std::string_view kBigSuffix = "_big";
/// The larger pictures of the active and missed days are drawn at this share on the cards of their own size.
constexpr double kBigReduction = 0.8;
constexpr double kBeamsScale = 0.85;
constexpr double kTickScale = 0.75;

// A card stands above its position, so that the five rows keep clear of the header and of the page number.
constexpr std::array kLayouts{
    // An ordinary day: its number in the top left corner, the reward beside it.
    DailyRewardStyleNormal::Layout{{64, 40}, {-96, -118}, {-52, -74}, {14, -34}, 110, false, false, true},
    // A milestone: a larger number and prize.
    DailyRewardStyleNormal::Layout{{70, 46}, {-98, -120}, {-52, -74}, {14, -40}, 145, true, true, true},
    // The last day, on its own larger card: the tick and the number further up and to the left.
    DailyRewardStyleNormal::Layout{{70, 46}, {-108, -144}, {-70, -98}, {14, -50}, 145, true, true, false},
};

using Look = DailyRewardStyleNormal::Look;
using Shown = DailyRewardStyleNormal::Shown;

// Active, inactive, collected and missing, in the order of the states.
constexpr std::array<std::array<Look, 4>, 3> kLooks{{
    {{
        {"30_day_calendar_card_active_big", "calendar_blue_30", Shown::AsItIs, false, false},
        {"30_day_calendar_card_standard", "calendar_blue_30", Shown::AsItIs, false, false},
        {"30_day_calendar_card_torn", "", Shown::None, false, true},
        {"30_day_calendar_card_missed_big", "callendar_beige_30", Shown::AsItIs, false, false},
    }},
    {{
        {"30_day_calendar_card_active_big", "calendar_white_36", Shown::Colour, true, false},
        {"30_day_calendar_card_milestone", "calendar_white_36", Shown::Grey, false, false},
        {"30_day_calendar_card_milestone", "", Shown::Colour, false, true},
        {"30_day_calendar_card_missed_big", "calendar_white_36", Shown::Colour, false, false},
    }},
    {{
        {"30_day_calendar_card_active_big", "calendar_orange_36", Shown::Colour, true, false},
        {"30_day_calendar_card_grand_prize", "calendar_orange_36", Shown::Grey, false, false},
        {"30_day_calendar_card_grand_prize", "", Shown::Colour, false, true},
        {"30_day_calendar_card_missed_big", "calendar_orange_36", Shown::Colour, true, false},
    }},
}};

} // namespace

const DailyRewardStyleNormal::Layout& DailyRewardStyleNormal::layout() const {
    return kLayouts.at(static_cast<std::size_t>(_kind));
}

const DailyRewardStyleNormal::Look& DailyRewardStyleNormal::look(State state) const {
    return kLooks.at(static_cast<std::size_t>(_kind)).at(static_cast<std::size_t>(state));
}

void DailyRewardStyleNormal::constructed() {
    GUIContainer::constructed();
    const Layout& parts = layout();
    _background = add(make<GUIImage>());
    if (parts.beams) {
        _beams = add(UIAnimations::getSpinningBeamsAnimation(1), parts.rewardAt, kBeamsScale);
        _beams->setMouseEnabled(false);
    }
    RewardView::Label amount;
    amount.onlyAboveOne = parts.amountOnlyAboveOne;
    _reward =
        add(make<RewardView>(_pair)->setSize(parts.rewardSize).allowAlpha().setText(kAmountStyle, amount).create(),
            parts.rewardAt);
    _reward->setMouseEnabled(false);
    _dayText = add(label(_day, look(State::Inactive).dayStyle, parts.dayBox), parts.dayAt);
    _dayText->setHAlign(HAlign::Center);
    _dayText->setVAlign(VAlign::Middle);
    _dayText->setMultiline(false);
    _tick = add(asset(kTick, kWithAlpha), parts.tickAt, kTickScale);
    _tick->setMouseEnabled(false);
    setupInactive();
}

void DailyRewardStyleNormal::apply(State state) {
    _state = state;
    const Look& shown = look(state);
    redrawBackground(shown.background);
    const bool hasDay = *shown.dayStyle != '\0';
    _dayText->setVisible(hasDay);
    if (hasDay)
        _dayText->setStyle(shown.dayStyle);
    _reward->setVisible(shown.reward != Shown::None);
    if (shown.reward == Shown::Grey)
        _reward->grayOut(1, 0);
    else
        _reward->clearGrayOut();
    if (_beams)
        _beams->setVisible(shown.beams);
    _tick->setVisible(shown.tick);
}

void DailyRewardStyleNormal::redrawBackground(std::string_view name) {
    GUIAssets::loadAssetToRenderer(*_background, name, kCentered);
    _background->setScale(layout().reduceBig && name.ends_with(kBigSuffix) ? kBigReduction : 1);
}

void DailyRewardStyleNormal::addListener(std::string_view type, Object* owner, std::function<void()> listener) {
    _background->addListener(type, owner, std::move(listener));
}

void DailyRewardStyleNormal::removeListener(std::string_view, const Object* owner) {
    _background->removeListenersOf(owner);
}

void DailyRewardStyleNormal::dispose() {
    GUIContainer::dispose();
    _background = nullptr;
    _beams = nullptr;
    _reward = nullptr;
    _dayText = nullptr;
    _tick = nullptr;
}

} // namespace zanderly::ui
