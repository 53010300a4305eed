#pragma once

#include "base/Value.h"
#include "script/behaviours/BaseObjectController.h"

namespace zanderly::behaviours {

/// Holds the upgrades that an object has still before it, and offers the first in the second half of its panel.
class ControllerUpgrade final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_upgrade";
    /// The macro that makes a row of "object_constructions" an upgrade.
    static constexpr std::string_view kUpgradeMacro = "upgrade";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override;
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;

    /// Of a row of "object_constructions"; null when none is left.
    Value getCurrentUpgradeId() const { return _upgrades[0].orElse(nullptr); }
    /// Moves on to the next upgrade.
    void update() { _upgrades.erase(0); }

private:
    /// The list in the object's record.
    Value _upgrades = Value::list();
};

} // namespace zanderly::behaviours
