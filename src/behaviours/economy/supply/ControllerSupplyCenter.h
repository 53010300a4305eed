#pragma once

#include "behaviours/economy/supply/SupplyCenterItem.h"
#include "script/behaviours/BaseObjectController.h"

#include <optional>

namespace zanderly::shell {
class ShowMeEvent;
}

namespace zanderly::behaviours {

/// A shop with a row of slots, each with an offer drawn at random. Its popup charges the prices.
class ControllerSupplyCenter final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_supply_center";
    /// By slot. One for which nothing could be drawn is empty.
    using Offers = std::vector<std::optional<SupplyCenterItem>>;

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override;
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;
    void destroy() override;

    std::uint32_t getLastDrawTime() const { return _lastDrawTime; }
    std::int32_t getSlotAmount() const { return static_cast<std::int32_t>(_offers.size()); }
    const Offers& getDrawnItems() const { return _offers; }

    void redrawItems();
    /// Does nothing for a slot that has nothing to sell.
    void buyItem(std::int32_t index);
    void addSlot();

private:
    void showSupplyCenter(const shell::ShowMeEvent& event);

    std::uint32_t _lastDrawTime = 0;
    Offers _offers;
};

} // namespace zanderly::behaviours
