#pragma once

#include "behaviours/animals/AnimalState.h"

#include <optional>

namespace zanderly::behaviours {

/// One step of a mood: a row of "animal_moods_states".
class AnimalMoodState final : public AnimalState {
public:
    AnimalMoodState(const Value& id, world::WorldObject& animal);

    /// It holds while at most this share of the mood's duration is left, and no earlier state does.
    double threshold() const { return data()["threshold"].toNumber(); }
    /// The donation modifier that entering it gives.
    std::int32_t donation();

    /// Shows the mood's picture over the animal until the state is left.
    void showMood(const Value& moodRow) { showIndicator(moodRow, world::PRIORITY_LOW); }
    using AnimalState::hideIndicator;

private:
    std::optional<std::int32_t> _donation;
};

} // namespace zanderly::behaviours
