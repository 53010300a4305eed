#pragma once

#include "base/Value.h"
#include "script/behaviours/BaseObjectController.h"

namespace zanderly::behaviours {

/// Marks an object as under construction. Each building step shows the next stage, and the last drops the controller.
class ControllerBuilding final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_building";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override;
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;

    /// Of the row of "object_constructions".
    const Value& getId() const { return _id; }
    /// Asset records, shown from the last to the first.
    Value getStages() const;

    /// Which of the construction's steps the next building step is, counting from 1, and how many it takes in all.
    struct Step {
        std::int32_t number = 1;
        std::int32_t count = 1;
    };
    Step nextStep() const;

private:
    Value _id;
};

} // namespace zanderly::behaviours
