#pragma once

#include "base/Value.h"
#include "script/behaviours/BaseObjectController.h"

namespace zanderly::behaviours {

/// A named state of an object, with scripts for entering and leaving it in the table "object_states".
class ControllerState final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_state";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override;

    /// Leaves and enters even if the state stays the same.
    void updateState(const Value& state);

private:
    void runScript(std::string_view name) const;

    Value _state;
};

} // namespace zanderly::behaviours
