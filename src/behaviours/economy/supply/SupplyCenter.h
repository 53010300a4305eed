#pragma once

#include "base/Text.h"
#include "behaviours/economy/supply/ControllerSupplyCenter.h"

#include <functional>

namespace zanderly::economy {
class IPacket;
}

namespace zanderly::script {
class Initializer;
class ScheduledTimeout;
} // namespace zanderly::script

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::behaviours {

class ControllerSupplyTrader;

/// What the supply centre's screens read and do. It reads the market's two controllers, the content and the clock
/// afresh at each call, checks the storages, charges the prices and changes the market only through its six
/// initializers, which the server hears like any other action.
class SupplyCenter final : public virtual Object {
public:
    static constexpr std::string_view REDRAW_ITEMS = "redraw_items";
    static constexpr std::string_view ADD_SLOT = "add_slot";
    static constexpr std::string_view BUY_ITEM = "buy_item";
    static constexpr std::string_view HIRE_TRADER = "hire_trader";
    static constexpr std::string_view HASTEN_TRADER = "hasten_trader";
    static constexpr std::string_view BUY_TRADER_ITEM = "buy_trader_item";

    using Initializers = text::Map<Ref<script::Initializer>>;

    SupplyCenter(world::WorldObject& object, Initializers initializers);

    /// One per slot. Once the period is over this draws anew first, for free.
    ControllerSupplyCenter::Offers getDrawnItems();
    std::int32_t getSlotsAmount() const;
    /// Until the next free draw; negative once it is due.
    std::int32_t getRemainingTime() const;
    Value getRefreshCost() const;
    bool refreshItems();
    /// Null when no further slot can be bought.
    Value getCurrentSlotCost() const;
    bool addSlot();
    bool buyItem(const SupplyCenterItem& item);

    /// Pays for a contract and hires the trader; the payment may complete in another screen, after this model has
    /// been cleaned, and the callback then runs there.
    void hireTrader(std::int32_t duration, economy::IPacket& cost, std::function<void()> callback);
    /// The contract's wait: any timed schedule on the market. Empty while no trader works.
    Ref<script::ScheduledTimeout> getTraderWorkingTimeout() const;
    bool isTraderHired() const { return static_cast<bool>(getTraderWorkingTimeout()); }
    std::uint32_t getTraderFinishRestTime() const;
    /// Charges nothing: the caller has paid.
    void hastenTraderResting();
    std::vector<SupplyCenterItem> getTraderItems(const Value& itemId) const;
    /// Of the trader's latest offers for the row: ask `getTraderItems` again first.
    bool buyTraderItem(const SupplyCenterItem& item);

    /// Lets go of the market and its initializers.
    void clean();

private:
    Ref<ControllerSupplyCenter> centre() const;
    Ref<ControllerSupplyTrader> trader() const;
    Ref<script::Initializer> initializer(std::string_view id) const;
    void perform(std::string_view id, const Value& args = Value::list());
    bool fits(const SupplyCenterItem& item) const;

    Ref<world::WorldObject> _object;
    Initializers _initializers;
};

} // namespace zanderly::behaviours
