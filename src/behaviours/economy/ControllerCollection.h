#pragma once

#include "base/Value.h"
#include "script/behaviours/BaseObjectController.h"

namespace zanderly::behaviours {

/// Makes an object the place where complete collections are exchanged for rewards, which grow with each tier.
class ControllerCollection final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_collection";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override;
    bool onClick(const platform::TouchEvent& event) override;
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;

    /// The tabs of its popup, in order.
    const Value& getCategories() const { return _categories; }
    /// A position in the parameter "collections_tiers", by how often the collection has been exchanged.
    static std::size_t getCurrentTier(const Value& collectionId);

private:
    Value _categories;
    Value _popup;
};

} // namespace zanderly::behaviours
