/*
 * Keeps the achievements of one group sorted into levels and runs them level by level. `addData`
 * files the rows, `init` makes the achievements and starts or resumes them, and from then on each
 * completion goes through `onAchievementCompleted` to `advance`, which opens the next unfinished
 * level. `_active` is an index into `_levels`, not a level number, and is empty when nothing is
 * left to do. Rows are to be added before `init`, as an entry has no achievement until then.
 */
#include "quests/achievements/AchievementGroup.h"

#include "quests/achievements/Achievement.h"

#include <algorithm>

namespace zanderly::quests {

void AchievementGroup::addData(const Value& row) {
    const double order = row["order"].toNumber();
    const std::uint32_t number = row["order"].toUint32();
    // Finds the level itself or the place where it belongs, which keeps `_levels` ascending. An
    // order of 2.5 belongs to level 2.
    const auto level = std::ranges::find_if(_levels, [number](const OrderLevel& each) { return each.level >= number; });
    if (level != _levels.end() && level->level == number) {
        // Looks for the first strictly greater order, so 2.3 goes between 2.1 and 2.5, and a
        // second 2.3 goes behind the first.
        const auto after = std::ranges::find_if(
            level->entries, [order](const OrderList& entry) { return entry.row["order"].toNumber() > order; });
        level->entries.insert(after, {.row = row, .achievement = nullptr});
    } else {
        _levels.insert(level, {.level = number, .entries = {{.row = row, .achievement = nullptr}}});
    }
}

void AchievementGroup::init(const Value& started, const Value& active, const text::Set& completed) {
    for (OrderLevel& level : _levels)
        for (OrderList& entry : level.entries)
            entry.achievement = make<Achievement>(entry.row);

    // Every completed one is marked before any starts, so that a level that is done during the set-up advances past
    // them and nothing starts twice.
    _active.reset();
    // The first level with an entry that is not completed becomes the active one. If level 1 is
    // done and levels 2 and 3 are not, `_active` is 1, the index of level 2.
    for (std::size_t index = 0; index < _levels.size(); ++index) {
        for (const OrderList& entry : _levels[index].entries) {
            if (completed.contains(entry.achievement->getId()))
                entry.achievement->initCompleted();
            else if (!_active)
                _active = index;
        }
    }

    // Kept in members because a start below may complete a level, and `advance` then reaches
    // `startEntry` without these arguments.
    _loadStates = active;
    _startedAtLoad = started;
    for (std::size_t index = 0; index < _levels.size(); ++index) {
        for (const OrderList& entry : _levels[index].entries) {
            Achievement& achievement = *entry.achievement;
            // An entry may already run here, when an earlier start in this loop finished its level
            // and `advance` opened the next.
            if (achievement.isComplete() || achievement.isRunning())
                continue;
            // A saved state resumes an achievement in whatever level it stands. `_active` is read
            // anew for each entry, since it can move during the loop; when empty it equals no
            // index.
            if (active[achievement.getId()].isRecord() || index == _active)
                startEntry(achievement);
        }
    }
    _loadStates = Value();
    _startedAtLoad = Value();
}

void AchievementGroup::startEntry(Achievement& achievement) {
    // Must come before the start, which can complete the achievement at once; a listener added
    // afterwards would miss that.
    achievement.completed.addOnce(this, &AchievementGroup::onAchievementCompleted);
    const Value state = _loadStates[achievement.getId()];
    if (state.isRecord()) {
        achievement.start(state);
        return;
    }
    // There is a list only while `init` runs, so achievements started later by `advance` are not
    // noted here.
    if (_startedAtLoad.isList())
        _startedAtLoad.push(achievement.getId());
    achievement.start();
}

// Needs the achievements to exist, so it may be called only between `init` and `clean`.
bool AchievementGroup::isLevelDone(const OrderLevel& level) const {
    return std::ranges::all_of(level.entries, [](const OrderList& entry) { return entry.achievement->isComplete(); });
}

void AchievementGroup::onAchievementCompleted() {
    // A resumed achievement of a higher level can finish too. That moves nothing until the active
    // level is done, and `advance` then passes over levels that are complete already.
    if (_active && isLevelDone(_levels[*_active]))
        advance();
}

void AchievementGroup::advance() {
    std::optional<std::size_t> next;
    for (std::size_t index = *_active + 1; index < _levels.size() && !next; ++index)
        if (!isLevelDone(_levels[index]))
            next = index;
    // Set before the entries start, because a start can complete this level and call `advance`
    // again, which must go on from here. Back in the outer loop, the remaining entries are
    // complete and are skipped.
    _active = next;
    if (!next)
        return;
    // Those that resumed from a saved state run already; starting one may complete the level and advance again.
    for (const OrderList& entry : _levels[*next].entries)
        if (!entry.achievement->isComplete() && !entry.achievement->isRunning())
            startEntry(*entry.achievement);
}

void AchievementGroup::clean() {
    for (OrderLevel& level : _levels) {
        for (OrderList& entry : level.entries) {
            // The entry is emptied before its achievement is cleaned, so a second call finds
            // nothing to do. The rows and levels stay.
            if (const Ref<Achievement> achievement = std::exchange(entry.achievement, nullptr))
                achievement->clean();
        }
    }
    _active.reset();
}

std::vector<Ref<Achievement>> AchievementGroup::getAchievements() const {
    std::vector<Ref<Achievement>> achievements;
    for (const OrderLevel& level : _levels)
        for (const OrderList& entry : level.entries)
            if (entry.achievement)
                achievements.push_back(entry.achievement);
    return achievements;
}

std::vector<std::uint32_t> AchievementGroup::getLevels() const {
    std::vector<std::uint32_t> numbers;
    numbers.reserve(_levels.size());
    for (const OrderLevel& level : _levels)
        numbers.push_back(level.level);
    return numbers;
}

std::vector<std::string> AchievementGroup::getLevelIds(std::uint32_t number) const {
    std::vector<std::string> ids;
    // Reads the rows and not the achievements, so it also works before `init`. An unknown number
    // gives an empty list.
    for (const OrderLevel& level : _levels)
        if (level.level == number)
            for (const OrderList& entry : level.entries)
                ids.push_back(entry.row["id"].toText());
    return ids;
}

std::optional<std::uint32_t> AchievementGroup::getActiveLevel() const {
    // Translates the index: with levels 2, 5 and 9 and `_active` at 1, the answer is 5.
    return _active ? std::optional(_levels[*_active].level) : std::nullopt;
}

} // namespace zanderly::quests
