#pragma once

#include "behaviours/economy/equipment/Equipment.h"
#include "script/behaviours/BaseObjectController.h"

namespace zanderly::behaviours {

/// Gives an object equipment slots, and holds the items in them.
class ControllerEquipment final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_equipment";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override;
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;

    std::int32_t getSlotsAmount() const { return _slotsAmount; }
    /// An item's position is its slot.
    const std::vector<Ref<Equipment>>& getEquipped() const { return _equipped; }
    /// For a row of "equipments".
    Equipment::Code canBeAdded(const Value& rowId) const;

    void expand() { ++_slotsAmount; }
    /// Does not ask whether a slot is free.
    void add(const Value& rowId);
    /// Charges each pair [item id, amount] to every item that has so much.
    void use(const Value& demands);
    /// An empty slot stays as it is.
    void remove(std::size_t slot);
    void removeUsed();

private:
    void takeOff(Ref<Equipment> item);

    std::int32_t _slotsAmount = 0;
    std::vector<Ref<Equipment>> _equipped;
};

} // namespace zanderly::behaviours
