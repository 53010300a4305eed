#pragma once

#include "script/behaviours/BaseObjectController.h"

#include <set>

namespace zanderly::behaviours {

/// Makes a building the hut of one hero, where the player sends them to work. The hut's property that is named after a
/// job counts how well that has been mastered.
class ControllerHeroHut final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_hero_hut";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override { return entryWith(Value::record({{"hero_id", _heroId}})); }
    void destroy() override;
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;

    const std::string& getHeroId() const { return _heroId; }
    /// For a row of "hero_jobs": from 1, rising in steps with its mastery.
    double getRewardsMultiplier(const Value& jobId) const;
    /// Works out which quest jobs would help a quest that is under way.
    void updateQuestJobs();
    /// Adds a mark on the URI tree if that row of "hero_jobs" is mastered. The marks go with the hut.
    void markIfMastered(const Value& job);

private:
    std::int32_t masteryOf(const Value& job) const;

    std::string _heroId;
    std::set<std::string> _activeQuestJobIds;
    std::vector<Ref<script::ITarget>> _masteryMarks;
};

} // namespace zanderly::behaviours
