#pragma once

#include "quests/requirements/RequirementListener.h"

namespace zanderly::quests {

/// A requirement that is paid for with a resource instead of counted. It never joins the URI tree, so only the pay
/// button of the quest screens (through `pay`) or a skip completes it.
class RequirementSpend final : public RequirementListener {
public:
    static constexpr std::string_view TAG = "spend";

    RequirementSpend(std::string_view ownerId, Value row, std::optional<std::int32_t> missing = std::nullopt);

    /// The property to pay: the first element of the row's `target`, which may also be a bare id.
    std::string getPropertyId() const;
    /// After the player has paid the missing amount: completes and tells the server.
    void paid();

protected:
    void registerProgress() override {}
    void unregisterProgress() override {}
};

} // namespace zanderly::quests
