#pragma once

#include "script/uris/Listener.h"

#include <optional>

namespace zanderly::economy {
class IPacket;
}

namespace zanderly::script {
class RequirementTargetDescriptor;
}

namespace zanderly::quests {

/// Counts one row of "requirements" for one owner, a quest or an achievement, on the URI tree. Its id there is the
/// owner's id, "/" and the requirement's, so that two owners of one requirement count apart.
class RequirementListener : public script::Listener {
public:
    /// The listener of a row: a "spend" row gives a `RequirementSpend`. An unknown requirement is reported and gives
    /// none. A saved missing amount is taken off the required one.
    static Ref<RequirementListener> instance(std::string_view ownerId, std::string_view requirementId,
                                             std::optional<std::int32_t> missing = std::nullopt);

    RequirementListener(std::string_view ownerId, Value row, std::optional<std::int32_t> missing = std::nullopt);

    bool accepts(script::ITarget& target, const Ref<script::ExecutionContext>& context) override;
    std::int32_t getPriority() const override { return PRIORITY_REQUIREMENT; }

    const Value& getData() const { return _data; }
    const std::string& getOwnerId() const { return _ownerId; }
    std::string getRequirementId() const { return _data["id"].toText(); }
    script::RequirementTargetDescriptor& getTargetDescriptor() const { return *_targetDescriptor; }

protected:
    RequirementListener(std::string_view ownerId, Value row, std::optional<std::int32_t> missing,
                        Ref<script::RequirementTargetDescriptor> descriptor);

    void showMePerform() override;
    /// Charges the skip price; the requirement completes when the charge does, which may be later.
    bool skipPerform() override;

private:
    Value _data;
    std::string _ownerId;
    Ref<economy::IPacket> _skipPacket;
    Ref<script::RequirementTargetDescriptor> _targetDescriptor;
};

} // namespace zanderly::quests
