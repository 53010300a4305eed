#pragma once

#include "base/Value.h"
#include "script/behaviours/BaseObjectController.h"

#include <optional>

namespace zanderly::behaviours {

/// Lets an object leave the map for the warehouse and come back. Meanwhile it has neither positioning nor view.
class ControllerStash final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_stash";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override;
    void destroy() override;

    /// The positioning record that is kept while the object is stashed; null while it is on the map.
    const Value& getPositioningData() const { return _positioning; }

    /// `positioning` is for an object that has never stood on the map.
    void stash(const Value& positioning);
    /// At the place that the object's record names.
    void placeFromStash();

private:
    void registerInStash();
    void unregisterFromStash();
    void countInStorage(std::int32_t from, std::int32_t to) const;

    Value _positioning = nullptr;
    Value _category;
    std::uint32_t _stashedAt = 0;
    bool _once = false;
    /// The warehouse tab under which the object is listed, while it is.
    std::optional<std::string> _stashType;
};

} // namespace zanderly::behaviours
