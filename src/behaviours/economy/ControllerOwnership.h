#pragma once

#include "base/Value.h"
#include "script/UId.h"
#include "script/behaviours/BaseObjectController.h"

#include <optional>

namespace zanderly::behaviours {

/// Ties an object to its holder, such as an animal to its shelter, and keeps the ownerships manager informed.
class ControllerOwnership final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_ownership";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override;
    void destroy() override;

    /// A target that is neither an identifier nor a world object is a content error, and changes nothing.
    void setHolder(const Ref<script::ITarget>& holder);
    const std::optional<script::UId>& getHolder() const { return _holder; }
    const Value& getProperties() const { return _properties; }

private:
    std::optional<script::UId> _holder;
    Value _properties = Value::record();
    Value _addTimestamp;
};

} // namespace zanderly::behaviours
