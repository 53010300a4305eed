#pragma once

#include "base/Value.h"
#include "script/behaviours/BaseObjectController.h"
#include "world/objects/AdditionalViews.h"

namespace zanderly::behaviours {

/// A reward that lies on an object until it is tapped. Collecting it ends the controller.
class ControllerCollect final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_collect";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override { return entryWith(_entry); }
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;

    /// Drops the reward at once or, if the entry names a popup, when that is closed.
    void collect();

private:
    Value _entry;
    world::WorldObjectViewId _indicatorViewId;
    world::WorldObjectViewId _imagesViewId;
};

} // namespace zanderly::behaviours
