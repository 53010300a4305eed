#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::economy {
class DailyRewardChain;
class IPacket;
} // namespace zanderly::economy

namespace zanderly::gui {
class GUITrigger;
}

namespace zanderly::ui {

/// How a pack of a given `type` looks in the shop.
struct SlotStyle {
    std::string_view type;
    /// Three pictures: this name followed by "_left", "_inside" and "_right".
    std::string_view background;
    std::string_view title;
    std::string_view amount;
    /// `SMALL_LAYOUT` or `BIG_LAYOUT` of the slot.
    int layout;
};

/// The look of a standard or deal slot: the frame, title and picture of its pack, its rewards and its price.
class ISlotlayout : public virtual Object {
public:
    /// Builds the frame, the title and the picture; gives the layout.
    virtual Ref<gui::GUIContainer> create() = 0;
    virtual void positionRewards(const Value& rewards, std::string_view amountStyle) = 0;
    virtual void addPriceVignette(const Ref<gui::GUIContainer>& price) = 0;
    /// The background's pieces, which take the slot's touches.
    virtual std::vector<Ref<gui::GUIContainer>> touchArea() const = 0;
};

/// A coin or gem pack: one reward beside the picture, the price beneath.
Ref<ISlotlayout> makeSmallLayout(const Value& data, const SlotStyle& style);
/// A special offer, as wide as two slots: its rewards side by side, the price at the right.
Ref<ISlotlayout> makeBigLayout(const Value& data, const SlotStyle& style);

/// The price on its vignette, centred on the element's position.
Ref<gui::GUIContainer> priceVignette(std::string_view price);
/// Where a deal's marker stands by its price: beside it, or above its right end where the slot has no room beside it.
enum class MarkerPlace { Beside, Above };
/// The red marker of a good deal, with a thumb, or of the best one, with a crown.
void addDealMarker(gui::GUIContainer& price, bool best, MarkerPlace place);

/// The daily premium pack, in the blue of the gems: its title, picture and what it gives at once and then each day,
/// and at the right the details and the price, or while its chain runs, the day's claim.
class Layout : public gui::GUIContainer {
public:
    /// `rewardChainData` is the pack's row of "daily_reward_chains".
    Layout(Value data, Value rewardChainData);

    Layout& create();
    /// Where the slot takes touches.
    virtual std::vector<Ref<gui::GUIContainer>> touchArea() const { return _pieces; }

protected:
    virtual Ref<gui::GUIContainer> getDetailsContainer() = 0;
    virtual Ref<gui::GUIContainer> getPriceContainer() = 0;

    /// A reward as the details show it.
    static Ref<gui::GUIContainer> rewardView(const Value& reward);

    const Value _data;
    const Value _rewardChainData;
    std::vector<Ref<gui::GUIContainer>> _pieces;
    const Value _instantReward;
    const int _days;
    /// Gems, the chain's amounts averaged over its days.
    const Value _dailyReward;
};

/// Before the purchase: the gems at once and each day, and the price.
class InactiveLayout final : public Layout {
public:
    InactiveLayout(Value data, Value rewardChainData, Ref<economy::IPacket> packet);

protected:
    Ref<gui::GUIContainer> getDetailsContainer() override;
    Ref<gui::GUIContainer> getPriceContainer() override;

private:
    Ref<economy::IPacket> _packet;
};

/// While the chain runs: the gems of each day, and the button that claims today's.
class ActiveLayout final : public Layout {
public:
    ActiveLayout(Value data, economy::DailyRewardChain& rewardChain, bool rewardAvailable);

    std::vector<Ref<gui::GUIContainer>> touchArea() const override;

protected:
    Ref<gui::GUIContainer> getDetailsContainer() override;
    Ref<gui::GUIContainer> getPriceContainer() override;

private:
    Ref<gui::GUITrigger> _claimButton;
    const bool _rewardAvailable;
};

} // namespace zanderly::ui
