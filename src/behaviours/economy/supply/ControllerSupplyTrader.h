#pragma once

#include "behaviours/economy/supply/SupplyCenterItem.h"
#include "script/behaviours/BaseObjectController.h"

namespace zanderly::behaviours {

/// The supply centre's trader, who makes offers for any item and rests after each sale. He is hired for as long as the
/// macro "trader_working" waits on the object.
class ControllerSupplyTrader final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_supply_trader";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override;

    /// The offers for a row of "supply_center_items": the same until something is bought. No other draw is disturbed.
    std::vector<SupplyCenterItem> getTraderItems(const Value& itemId);
    std::uint32_t getTraderFinishRestTime() const;

    /// Takes over the seed of the shared generator.
    void updateSeed();
    /// Of the offers that were asked for last. Does nothing if there is no such offer.
    void buyTraderItem(std::int32_t index);
    void hastenTrader();

private:
    std::uint32_t _lastUseTime = 0;
    std::int32_t _seed = 0;
    /// Where the seed stood after the latest offers were drawn.
    std::int32_t _drawSeed = 0;
    std::vector<SupplyCenterItem> _offers;
};

} // namespace zanderly::behaviours
