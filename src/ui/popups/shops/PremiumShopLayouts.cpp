/*
 * Draws the premium shop's slots: small and big ones for packs, and a wide card for the daily pack
 * with either a price or a claim button. Construction draws nothing; create() adds background,
 * title and picture from back to front. For pack slots the caller adds rewards and price
 * afterwards, while the daily card gets its details and price through functions its two subclasses
 * supply. Touch areas are filled along the way, so they are to be read after create().
 */
#include "ui/popups/shops/PremiumShopLayouts.h"

#include "base/Text.h"
#include "economy/costs/IPacket.h"
#include "economy/daily/DailyRewardChain.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/ingame_hud/time/SpeedUpBoost.h"
#include "ui/widgets/rewards/RewardView.h"

namespace zanderly::ui {

using namespace gui;

namespace {

/// A slot's frame, by its left and right edges and its height; the big one reaches right over the second column.
struct Frame {
    // Edges are measured from the slot's origin, which need not be in the middle: the big frame
    // runs from -340 to 1108, 1448 in all.
    double left;
    double right;
    double halfHeight = 160;
};
constexpr Frame kSmallFrame{-350, 350};
constexpr Frame kBigFrame{-340, 1108};
constexpr double kEndWidth = 40;
/// The middle piece reaches this far under each end, so that no seam shows between them.
constexpr double kSeamOverlap = 2;
// Unscaled width of a middle piece, the divisor that turns a wanted width into a scale.
constexpr double kPiece = 64;
constexpr double kShadowDepth = 14;

constexpr Size kSmallTitleBox{588, 45};
constexpr Size kBigTitleBox{588, 65};
constexpr double kTitleY = -140;
constexpr Point kSmallPictureAt{-205, 10};
constexpr Point kBigPictureAt{-140, 0};

constexpr double kRewardScale = 0.8;
constexpr Point kSmallRewardAt{30, -20};
constexpr Size kSmallAmountBox{259, 76};
constexpr Point kSmallAmountAt{80, -58};
constexpr double kBigRewardsMiddle = 628;
constexpr double kBigRewardStep = 190;
constexpr double kBigRewardY = -20;
constexpr Size kBigAmountBox{158, 76};
constexpr double kBigAmountY = 30;
constexpr Size kBoostTimeBox{190, 60};
constexpr double kBoostTimeY = -90;
// In seconds. Boosts shorter than this show their time in yellow, those from an hour up in blue.
constexpr std::int32_t kHour = 3600;

constexpr Point kSmallPriceAt{0, 100};
constexpr Point kBigPriceAt{985, 40};
constexpr Size kPriceBox{570, 80};
/// A deal's marker, a disc 84 units across, stands clear of its price pill, which is 230 by 84: right of it in a small
/// slot and in the daily pack's column, which have room there, and above its right end in a big slot, whose pill
/// reaches the slot's right edge.
constexpr Point kMarkerAt{167, 0};
constexpr Point kBigMarkerAt{70, -100};
constexpr double kMarkerDegrees = 45;

// The daily pack: its picture, then its title over what it gives, then a column with the details over the price.
constexpr std::string_view kDailyBackground = "window_premium_shop_slot_premium";
constexpr std::string_view kDailyTitleStyle = "book_heading_45_deep_blue";
constexpr Point kDailyPictureAt{-195, 10};
constexpr double kDailyTextMiddle = 214;
constexpr double kDailyTitleY = -132;
constexpr Size kDescriptionBox{588, 140};
constexpr double kDescriptionY = -60;
constexpr Point kDetailsAt{800, -45};
constexpr Point kDailyPriceAt{800, 78};
constexpr double kRewardViewSize = 120;
constexpr double kDetailsGap = 6;
// However long "a day" reads, the details end clear of the rounded right end of the card, and begin clear of the
// title and description, which share their box's width about the text column's middle.
constexpr double kDetailsRightReach = kBigFrame.right - 2 * kEndWidth - kDetailsAt.x;
constexpr double kDetailsTextGap = 24;
// Both reaches count from kDetailsAt: the left one is 214 + 294 + 24 - 800 = -268, the right one
// 1108 - 80 - 800 = 228, which leaves the details 496 units. Moving the details or widening the
// title box changes that room.
constexpr double kDetailsLeftReach = kDailyTextMiddle + kBigTitleBox.width / 2 + kDetailsTextGap - kDetailsAt.x;

constexpr std::string_view kAmountStyle = "currency_premium_60";
constexpr std::string_view kPlusStyle = "currency_premium_60_yellow";
constexpr Size kWideBox{420, 76};
constexpr Size kTodayBox{400, 47};
constexpr int kClaimWidth = 558;
constexpr double kGreyedAlpha = 0.5;

Ref<GUIImage> decoration(std::string_view name) {
    Ref<GUIImage> image = asset(name, kWithAlpha);
    image->setMouseEnabled(false);
    return image;
}

// Centres the text within its box, not the box on a point; callers shift the box by half its width
// themselves.
Ref<GUITextField> centred(Ref<GUITextField> field) {
    field->setHAlign(HAlign::Center);
    field->setVAlign(VAlign::Middle);
    field->setMouseEnabled(false);
    return field;
}

Ref<GUITextField> leftAligned(Ref<GUITextField> field) {
    field->setHAlign(HAlign::Left);
    field->setVAlign(VAlign::Middle);
    field->setMouseEnabled(false);
    return field;
}

/// The shadow, the three background pieces and the glow, from edge to edge; gives the pieces.
std::vector<Ref<GUIContainer>> addBackground(GUIContainer& layout, std::string_view background, const Frame& frame) {
    // For the small frame this is (700 - 80 + 4) / 64 = 9.75. From insideX, -350 + 40 - 2 = -312,
    // the middle piece then runs 624 units to 312, while the right end starts at 310, an overlap
    // of 2 at both seams.
    const double inside = (frame.right - frame.left - 2 * kEndWidth + 2 * kSeamOverlap) / kPiece;
    const double insideX = frame.left + kEndWidth - kSeamOverlap;
    const Point shadowShift{0, kShadowDepth};
    const std::string name(background);
    // All three shadows go in before any background piece, so they stay beneath the card and show
    // where they are pushed down past it.
    layout.add(decoration("window_premium_shop_slot_shadow_left"), Point{frame.left, -frame.halfHeight} + shadowShift);
    layout.add(decoration("window_premium_shop_slot_shadow_inside"), Point{insideX, -frame.halfHeight} + shadowShift)
        ->setScaleX(inside);
    layout.add(decoration("window_premium_shop_slot_shadow_right"),
               Point{frame.right - kEndWidth, -frame.halfHeight} + shadowShift);
    // These come from asset and not from decoration, which would switch their touches off: the
    // pack slots hand them out as their touch area.
    std::vector<Ref<GUIContainer>> pieces;
    pieces.push_back(layout.add(asset(name + "_left", kWithAlpha), {frame.left, -frame.halfHeight}));
    pieces.push_back(layout.add(asset(name + "_inside", kWithAlpha), {insideX, -frame.halfHeight}));
    pieces.back()->setScaleX(inside);
    pieces.push_back(layout.add(asset(name + "_right", kWithAlpha), {frame.right - kEndWidth, -frame.halfHeight}));
    layout.add(decoration("glow_premium_shop_slots"), {(frame.left + frame.right) / 2, -frame.halfHeight});
    return pieces;
}

void addTitle(GUIContainer& layout, const Value& data, std::string_view style, Size box, Point middleTop) {
    const std::string title = text::toUpper(G::cnt->getLockit(data["name_text_id"]));
    layout.add(centred(label(title, style, box)), {middleTop.x - box.width / 2, middleTop.y});
}

void addPicture(GUIContainer& layout, const Value& data, Point at) {
    const Ref<GUIImage> picture = icon(data["img"].textOr(), true);
    picture->setMouseEnabled(false);
    layout.add(picture, at);
}

Ref<GUIContainer> rewardIcon(const Value& reward) {
    const Value row = G::cnt->getData(T::PROPERTIES, reward[0]);
    const Ref<GUIImage> picture = icon(row["img"].textOr(), true);
    picture->setScale(kRewardScale);
    picture->setMouseEnabled(false);
    return picture;
}

class SmallLayout final : public GUIContainer, public ISlotlayout {
public:
    SmallLayout(Value data, const SlotStyle& style) : _data(std::move(data)), _style(style) {}

    Ref<GUIContainer> create() override {
        _pieces = addBackground(*this, _style.background, kSmallFrame);
        addTitle(*this, _data, _style.title, kSmallTitleBox, {0, kTitleY});
        addPicture(*this, _data, kSmallPictureAt);
        // The layout is its own container, so rewards and price added later land in the same one,
        // over the background.
        return Ref<GUIContainer>(this);
    }

    void positionRewards(const Value& rewards, std::string_view amountStyle) override {
        // A small slot has room for one reward; the others lie beneath it.
        for (const Value reward : rewards.items()) {
            add(rewardIcon(reward), kSmallRewardAt);
            add(leftAligned(label(reward[1].toText(), amountStyle, kSmallAmountBox)), kSmallAmountAt);
        }
    }

    void addPriceVignette(const Ref<GUIContainer>& price) override { add(price, kSmallPriceAt); }
    std::vector<Ref<GUIContainer>> touchArea() const override { return _pieces; }

private:
    const Value _data;
    const SlotStyle _style;
    std::vector<Ref<GUIContainer>> _pieces;
};

class BigLayout final : public GUIContainer, public ISlotlayout {
public:
    BigLayout(Value data, const SlotStyle& style) : _data(std::move(data)), _style(style) {}

    Ref<GUIContainer> create() override {
        _pieces = addBackground(*this, _style.background, kBigFrame);
        // The title centres on the whole frame, at (-340 + 1108) / 2 = 384, not on the origin.
        addTitle(*this, _data, _style.title, kBigTitleBox, {(kBigFrame.left + kBigFrame.right) / 2, kTitleY});
        addPicture(*this, _data, kBigPictureAt);
        return Ref<GUIContainer>(this);
    }

    void positionRewards(const Value& rewards, std::string_view amountStyle) override {
        // Made a double first, so that count - 1 cannot wrap round for an empty list.
        const double count = static_cast<double>(rewards.size());
        // Three rewards stand at 438, 628 and 818; a single one stands right on the middle.
        double x = kBigRewardsMiddle - (count - 1) * kBigRewardStep / 2;
        for (const Value reward : rewards.items()) {
            add(rewardIcon(reward), {x, kBigRewardY});
            add(centred(label(reward[1].toText(), amountStyle, kBigAmountBox)),
                {x - kBigAmountBox.width / 2, kBigAmountY});
            // Rewards without a row in the boost table get icon and amount alone.
            const Value boost = G::cnt->getData(T::SPEEDUP_BOOSTS, reward[0]);
            if (!boost.isNullish()) {
                const std::int32_t seconds = boost["time"].toInt32();
                const std::string_view style = seconds < kHour ? "time_boosts_60_yellow" : "time_boosts_60_blue";
                add(centred(label(SpeedUpBoost::getBoostFormattedTime(seconds), style, kBoostTimeBox)),
                    {x - kBoostTimeBox.width / 2, kBoostTimeY});
            }
            x += kBigRewardStep;
        }
    }

    void addPriceVignette(const Ref<GUIContainer>& price) override { add(price, kBigPriceAt); }
    std::vector<Ref<GUIContainer>> touchArea() const override { return _pieces; }

private:
    const Value _data;
    const SlotStyle _style;
    std::vector<Ref<GUIContainer>> _pieces;
};

/// Texts and pictures side by side, centred on the container's origin. A text is as wide as its letters.
/// A row centred on its origin, unless it would reach further right than `rightReach`: then it ends there.
Ref<GUIContainer> sideBySide(const std::vector<Ref<GUIContainer>>& parts, double leftReach, double rightReach) {
    // Whatever is not a text counts as a reward view, 120 * 0.8 = 96 wide, so rewardView must keep
    // to the same two constants.
    const auto widthOf = [](const Ref<GUIContainer>& part) {
        if (const Ref<GUITextField> text = part.as<GUITextField>())
            return text->getProperTextWidth();
        return kRewardViewSize * kRewardScale;
    };
    double total = 0;
    for (const Ref<GUIContainer>& part : parts)
        total += widthOf(part) + kDetailsGap;
    auto row = make<GUIContainer>();
    row->setMouseEnabled(false);
    // The loop put a gap behind the last part too, which is taken off here: parts of 100, 96 and
    // 80 make 288 rather than 294.
    const double width = total - kDetailsGap;
    // A row longer than its room (German at length) shrinks about its origin until it fits between both reaches.
    const double room = rightReach - leftReach;
    const double scale = width > room ? room / width : 1;
    row->setScale(scale);
    // Parts are placed in the row's unscaled units. With reaches of -268 and 228, a row of 620 is
    // scaled by 0.8, starts at -268 / 0.8 = -335 and ends at 285 * 0.8 = 228. A row of 400 fits
    // centred and starts at -200, but one of 480 would end at 240, so it starts at -252.
    // std::clamp needs its bounds in order, which a width within the room ensures.
    double x = scale < 1 ? leftReach / scale : std::clamp(-width / 2, leftReach, rightReach - width);
    for (const Ref<GUIContainer>& part : parts) {
        const double width = widthOf(part);
        // Texts hang from their top left corner, pictures from their middle.
        if (const Ref<GUITextField> text = part.as<GUITextField>())
            row->add(part, {x, -text->getTextHeight() / 2});
        else
            row->add(part, {x + width / 2, 0});
        x += width + kDetailsGap;
    }
    return row;
}

// Falls back to an amount of 0 if the first entry is not a list, so that readers can take its
// amount without asking.
Value firstReward(const Value& data) {
    const Value first = data["rewards"][0];
    return first.isList() ? first : Value::list({"premium", 0});
}

int daysOf(const Value& chainRow) {
    return static_cast<int>(chainRow["rewards"].size());
}

// The daily amount is the mean over the steps: 50, 50 and 80 show as 60. It need not be whole, and
// a chain without steps gives 0 instead of dividing by zero.
Value dailyRewardOf(const Value& chainRow) {
    const Value steps = chainRow["rewards"];
    double total = 0;
    for (const Value step : steps.items())
        total += step[1].toNumber();
    // Whatever the steps give, the pack promises gems.
    return Value::list({"premium", steps.empty() ? 0.0 : total / static_cast<double>(steps.size())});
}

} // namespace

// The slot comes back undrawn. The caller has to run create() before adding rewards or price, or
// these would lie under the background.
Ref<ISlotlayout> makeSmallLayout(const Value& data, const SlotStyle& style) {
    return make<SmallLayout>(data, style);
}

Ref<ISlotlayout> makeBigLayout(const Value& data, const SlotStyle& style) {
    return make<BigLayout>(data, style);
}

// The label is centred on the container's origin, so callers place the whole price by one point.
Ref<GUIContainer> priceVignette(std::string_view price) {
    auto container = make<GUIContainer>();
    container->setMouseEnabled(false);
    container->add(decoration("window_premium_shop_price_vignette"));
    container->add(centred(label(price, "price_premium_shop_standard_50", kPriceBox)),
                   {-kPriceBox.width / 2, -kPriceBox.height / 2});
    return container;
}

// The marker becomes a child of the price and moves with it. The disc goes in first with the icon
// on top, and the turn applies to the icon alone.
void addDealMarker(GUIContainer& price, bool best, MarkerPlace place) {
    const Point at = place == MarkerPlace::Above ? kBigMarkerAt : kMarkerAt;
    price.add(decoration("window_premium_shop_red_marker"), at);
    price.add(decoration(best ? "crown_icon" : "thumbs_up_icon"), at)->setRotation(kMarkerDegrees);
}

// The derived values are read from the members, as the parameters have been moved from by then.
// That relies on _data and _rewardChainData being declared before the others, since members are
// initialised in the order of their declaration.
Layout::Layout(Value data, Value rewardChainData)
    : _data(std::move(data)), _rewardChainData(std::move(rewardChainData)), _instantReward(firstReward(_data)),
      _days(daysOf(_rewardChainData)), _dailyReward(dailyRewardOf(_rewardChainData)) {}

// Calls functions that the subclasses supply, so it cannot move into this class's constructor,
// where the subclass part does not exist yet.
Layout& Layout::create() {
    _pieces = addBackground(*this, kDailyBackground, kBigFrame);
    addTitle(*this, _data, kDailyTitleStyle, kBigTitleBox, {kDailyTextMiddle, kDailyTitleY});
    addPicture(*this, _data, kDailyPictureAt);
    const TextParameters amounts{_instantReward[1], _dailyReward[1], _days};
    add(centred(label(TextIds::GEM_PACK_DESCRIPTION, "describe_36", kDescriptionBox, amounts)),
        {kDailyTextMiddle - kDescriptionBox.width / 2, kDescriptionY});
    add(getDetailsContainer(), kDetailsAt);
    add(getPriceContainer(), kDailyPriceAt);
    return *this;
}

Ref<GUIContainer> Layout::rewardView(const Value& reward) {
    auto view = make<RewardView>(reward);
    view->setSize(kRewardViewSize).create();
    view->setScale(kRewardScale);
    view->setMouseEnabled(false);
    return view;
}

InactiveLayout::InactiveLayout(Value data, Value rewardChainData, Ref<economy::IPacket> packet)
    : Layout(std::move(data), std::move(rewardChainData)), _packet(std::move(packet)) {}

// Reads as a sum from left to right, what comes at once plus what comes each day, each amount
// followed by its picture.
Ref<GUIContainer> InactiveLayout::getDetailsContainer() {
    return sideBySide(
        {
            leftAligned(label(_instantReward[1].toText(), kAmountStyle, kWideBox)),
            rewardView(_instantReward),
            leftAligned(label("+", kPlusStyle, kWideBox)),
            leftAligned(label(TextIds::AMOUNT_A_DAY, kPlusStyle, kWideBox, {_dailyReward[1]})),
            rewardView(_dailyReward),
        },
        kDetailsLeftReach, kDetailsRightReach);
}

Ref<GUIContainer> InactiveLayout::getPriceContainer() {
    // Without a packet the pill is still drawn, with an empty price.
    Ref<GUIContainer> price = priceVignette(_packet ? _packet->getLabel() : std::string());
    addDealMarker(*price, true, MarkerPlace::Beside);
    return price;
}

// Whether the reward can be collected is fixed here, so a change later needs a new layout.
ActiveLayout::ActiveLayout(Value data, economy::DailyRewardChain& rewardChain, bool rewardAvailable)
    : Layout(std::move(data), rewardChain.data()), _rewardAvailable(rewardAvailable) {}

// Hands out the button instead of the background pieces. It is made by getPriceContainer, which
// create() calls, so before that the list holds an empty reference.
std::vector<Ref<GUIContainer>> ActiveLayout::touchArea() const {
    return {_claimButton};
}

Ref<GUIContainer> ActiveLayout::getDetailsContainer() {
    return sideBySide(
        {
            leftAligned(label(TextIds::EVERY_DAY, "describe_36", kTodayBox)),
            rewardView(_dailyReward),
            leftAligned(label(_dailyReward[1].toText(), kAmountStyle, kWideBox)),
        },
        kDetailsLeftReach, kDetailsRightReach);
}

Ref<GUIContainer> ActiveLayout::getPriceContainer() {
    _claimButton =
        button("button_orange", kClaimWidth, _rewardAvailable ? TextIds::COLLECT_TODAY : TextIds::COME_BACK_TOMORROW);
    // With nothing to collect the button keeps its place, but is switched off and faded.
    if (!_rewardAvailable) {
        _claimButton->disable();
        _claimButton->setAlpha(kGreyedAlpha);
    }
    return _claimButton;
}

} // namespace zanderly::ui
