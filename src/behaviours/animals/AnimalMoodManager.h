#pragma once

#include "base/Text.h"
#include "behaviours/animals/AnimalCondition.h"
#include "behaviours/animals/AnimalMood.h"

namespace zanderly::behaviours {

/// The moods of one animal, and its condition if it has one. A property of the animal that is named after a mood is a
/// threshold for that mood's next update, in place of the one given.
class AnimalMoodManager final : public virtual Object {
public:
    explicit AnimalMoodManager(world::WorldObject& animal);

    /// Takes up a condition id or null, and a record of moods by id, without running a script.
    void init(const Value& conditionId, const Value& moods);
    /// The record {condition, moods}.
    Value getRaw() const;
    void destroy();

    /// Updates those of a list of moods that the animal has, adding the threshold unless that is null. Answers the
    /// seconds that each had left.
    std::vector<std::int32_t> updateMoods(const Value& ids, const Value& threshold);
    void unlockMood(const std::string& id, double threshold);

    /// Only if the animal is in none, and the condition's test holds.
    void enterCondition(const Value& id);
    /// Only if the current one is in the list.
    void leaveCondition(const Value& ids);
    /// Throws without a current one.
    void timeoutCondition();

    // Both may be empty.
    Ref<AnimalMood> getMood(std::string_view id) const;
    const Ref<AnimalCondition>& getCondition() const { return _condition; }

private:
    Ref<AnimalCondition> makeCondition(const Value& id) const;
    std::optional<double> takeThreshold(std::string_view moodId, double fallback) const;

    Weak<world::WorldObject> _animal;
    Ref<AnimalCondition> _condition;
    text::Map<Ref<AnimalMood>> _moods;
};

} // namespace zanderly::behaviours
