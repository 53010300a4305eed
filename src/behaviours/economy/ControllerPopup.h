#pragma once

#include "base/Value.h"
#include "script/behaviours/BaseObjectController.h"

namespace zanderly::behaviours {

/// Turns an object into a button that opens a popup. An immediate one also calls the camera and opens by itself.
class ControllerPopup final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_popup";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override { return entryWith(_entry); }
    bool onClick(const platform::TouchEvent& event) override;

private:
    void callCamera();
    void openPopup() const;

    Value _entry;
};

} // namespace zanderly::behaviours
