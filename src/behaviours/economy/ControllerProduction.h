#pragma once

#include "base/Value.h"
#include "script/behaviours/BaseObjectController.h"
#include "world/objects/AdditionalViews.h"

namespace zanderly::behaviours {

/// A workshop: it turns orders into goods, one after another, which wait on it until they are collected. The orders and
/// the results are lists among the object's properties.
class ControllerProduction final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_production";
    /// The property that lists the ordered productions; the first is being produced.
    static constexpr std::string_view QUEUE = "production_queue";
    /// The property that lists the finished productions, newest first.
    static constexpr std::string_view RESULTS = "production_results";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override;
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;
    /// The productions of its type, then "collect".
    std::vector<Ref<script::InitializerDescriptor>> getInitializerDescriptors() const override;
    void destroy() override;

    /// How many orders may wait behind the one being produced.
    std::int32_t getQueueLength() const { return _queueLength; }
    void expandQueue() { ++_queueLength; }
    const Value& getProductionType() const { return _productionType; }
    /// Shows the pictures of the results.
    void showIndicator();

private:
    Value _productionType;
    std::int32_t _queueLength = 0;
    std::vector<Ref<script::InitializerDescriptor>> _initializerDescriptors;
    world::WorldObjectViewId _viewId;
};

} // namespace zanderly::behaviours
