#pragma once

#include "base/Text.h"
#include "base/Value.h"

#include <optional>

namespace zanderly::quests {

class Achievement;

/// A family of achievements graded in levels, the whole part of their `order`: the achievements of the lowest level
/// with one unfinished run, and when they are all done the next level starts.
class AchievementGroup final : public virtual Object {
public:
    explicit AchievementGroup(std::string id) : _id(std::move(id)) {}

    /// Places a row of "achievements" by its `order`; rows of equal order keep the order of adding.
    void addData(const Value& row);
    /// Makes the achievements and starts them: the completed ids are done, those with a state in `active` resume, and
    /// the active level's others start afresh, their ids joining `started`.
    void init(const Value& started, const Value& active, const text::Set& completed);
    /// Cleans every achievement and forgets them. May be called twice.
    void clean();

    const std::string& getId() const { return _id; }
    /// Level by level, and in order within a level. Empty before `init`.
    std::vector<Ref<Achievement>> getAchievements() const;
    /// The level numbers, ascending.
    std::vector<std::uint32_t> getLevels() const;
    /// The ids of a level's rows in their order.
    std::vector<std::string> getLevelIds(std::uint32_t level) const;
    /// The number of the level that runs now; none once every achievement is done.
    std::optional<std::uint32_t> getActiveLevel() const;

private:
    struct OrderList {
        Value row;
        Ref<Achievement> achievement;
    };
    struct OrderLevel {
        std::uint32_t level;
        std::vector<OrderList> entries;
    };

    void startEntry(Achievement& achievement);
    bool isLevelDone(const OrderLevel& level) const;
    void onAchievementCompleted();
    void advance();

    std::string _id;
    std::vector<OrderLevel> _levels;
    std::optional<std::size_t> _active;
    /// While `init` runs: the saved states, and the list of ids started afresh.
    Value _loadStates;
    Value _startedAtLoad;
};

} // namespace zanderly::quests
