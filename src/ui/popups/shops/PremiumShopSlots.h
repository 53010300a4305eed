#pragma once

#include "base/Value.h"
#include "gui/grids/IGridSlot.h"
#include "ui/widgets/alerts/AlertReceivers.h"

#include <functional>

namespace zanderly::economy {
class DailyRewardChain;
class IPacket;
} // namespace zanderly::economy

namespace zanderly::shell {
class ClosingEvent;
}

namespace zanderly::ui {

/// One pack of "iap_shop_objects" in the premium shop, sold on a tap: through the platform store where the pack's
/// `packet` names a store product, else for game currency. Its alert path ends in the pack's type and id.
class PremiumShopStandardSlot : public AlertInteractiveReceiver, public gui::IGridSlot {
public:
    static constexpr int SMALL_LAYOUT = 0;
    static constexpr int BIG_LAYOUT = 1;

    explicit PremiumShopStandardSlot(Value data) : _data(std::move(data)) {}

    void init() override;
    void destroy() override;
    bool isInited() const override { return _isInited; }
    void dispose() override;

    /// Runs after a pack was paid in game currency, perhaps with the shop long gone: it works from the ids alone.
    static void onBought(const std::string& itemTable, const std::string& itemId);
    /// Closes the premium shop if it is the current popup, and nothing else.
    static void closePopup();

protected:
    void constructed() override;
    virtual Ref<gui::GUIContainer> setupLayout();
    /// The price, centred on its vignette.
    virtual Ref<gui::GUIContainer> setupPriceAmount();
    virtual void onTap();
    std::vector<Ref<vexlin::Node>> touchNodes() const override;

    const Value _data;
    Ref<gui::GUIContainer> _layoutContainer;
    Ref<economy::IPacket> _packet;
    std::function<void()> _callback;
    /// The pieces that take touches.
    std::vector<Ref<gui::GUIContainer>> _touchArea;

private:
    void choosePacket();
    bool _isInited = false;
};

/// A pack marked as a good deal or the best one.
class PremiumShopDealSlot final : public PremiumShopStandardSlot {
public:
    using PremiumShopStandardSlot::PremiumShopStandardSlot;

protected:
    Ref<gui::GUIContainer> setupPriceAmount() override;
};

/// The pack that starts the daily premium reward chain, and while the chain runs, the place to claim its day.
class PremiumShopDailyPremiumSlot final : public PremiumShopStandardSlot {
public:
    using PremiumShopStandardSlot::PremiumShopStandardSlot;

    void dispose() override;

protected:
    Ref<gui::GUIContainer> setupLayout() override;
    void onTap() override;

private:
    void constructed() override;
    /// Claims an available reward of the running chain; false without one running.
    bool grantReward();
    /// Leaving the special offers, or closing the shop, claims what is due.
    void onClose(const shell::ClosingEvent& event);
    void stopListening();
    Ref<economy::DailyRewardChain> runningChain() const;
    bool rewardAvailable() const;

    Value _chainData;
    /// The chain that ran when the shop opened. One that a purchase here starts pays in the shop that it brings back,
    /// not when the purchase closes this one.
    Weak<economy::DailyRewardChain> _rewardChain;
};

} // namespace zanderly::ui
