/*
 * Keeps an animal's moods in a map by id, along with at most one condition. init() builds both and
 * getRaw() writes them out again as ids and records. Mood updates pass through takeThreshold(),
 * which uses up an override left on the animal before it considers the caller's number. For the
 * condition, `_condition` is changed before enter(), leave() or timeout() is called on it, so code
 * that runs during those calls already sees the new situation.
 */
#include "behaviours/animals/AnimalMoodManager.h"

#include "link/Content.h"
#include "script/ScriptError.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

#include <cmath>

namespace zanderly::behaviours {
namespace {

// Any negative number would do, since takeThreshold() accepts only a fallback of 0 or more.
constexpr double kNoThreshold = -1;

double numberOrZero(const Value& value) {
    return std::isnan(value.toNumber()) ? 0 : value.toNumber();
}

} // namespace

AnimalMoodManager::AnimalMoodManager(world::WorldObject& animal) : _animal(animal) {}

void AnimalMoodManager::init(const Value& conditionId, const Value& moods) {
    _condition = conditionId.truthy() ? makeCondition(conditionId) : nullptr;
    if (_condition)
        _condition->init();
    for (const auto [id, record] : moods.fields())
        (_moods[id.toText()] = make<AnimalMood>(id.text(), *_animal))->init(record);
}

Value AnimalMoodManager::getRaw() const {
    const Value moods = Value::record();
    for (const auto& [id, mood] : _moods)
        moods.set(id, mood->getRaw());
    return Value::record({{"condition", _condition ? Value(_condition->id()) : nullptr}, {"moods", moods}});
}

void AnimalMoodManager::destroy() {
    if (const auto condition = std::exchange(_condition, nullptr))
        condition->clean();
    // The map is emptied first, so getMood() finds none of these moods while they are being
    // cleaned.
    for (const auto& [id, mood] : std::exchange(_moods, {}))
        mood->clean();
}

Ref<AnimalMood> AnimalMoodManager::getMood(std::string_view id) const {
    const auto found = _moods.find(id);
    return found == _moods.end() ? nullptr : found->second;
}

std::optional<double> AnimalMoodManager::takeThreshold(std::string_view moodId, double fallback) const {
    script::Properties& properties = *_animal->properties;
    // The property wins even where the caller gave no threshold. With 0.25 stored and a fallback
    // of -1 the answer is 0.25; without the property it is empty.
    if (!properties.hasKey(moodId))
        return fallback >= 0 ? std::optional(fallback) : std::nullopt;
    const double threshold = numberOrZero(properties.getValue(moodId));
    // Deleting the property makes it count once; the next update falls back to the caller's
    // number.
    properties.deleteKey(moodId);
    return threshold;
}

std::vector<std::int32_t> AnimalMoodManager::updateMoods(const Value& ids, const Value& threshold) {
    const double fallback = threshold.isNullish() ? kNoThreshold : numberOrZero(threshold);
    std::vector<std::int32_t> deltas;
    for (const Value id : ids.items()) {
        // An id without a mood adds nothing, so the answer can be shorter than the list and its
        // positions need not match the ids.
        if (const Ref<AnimalMood> mood = getMood(id.text())) {
            const std::optional<double> share = takeThreshold(id.text(), fallback);
            deltas.push_back(share ? mood->updateThreshold(*share) : mood->update());
        }
    }
    return deltas;
}

void AnimalMoodManager::unlockMood(const std::string& id, double threshold) {
    const std::optional<double> share = takeThreshold(id, threshold);
    const auto mood = make<AnimalMood>(id, *_animal);
    // For a mood unlocked for the first time `_moods[id]` makes an empty entry, and `replaced` is
    // null.
    if (const Ref<AnimalMood> replaced = std::exchange(_moods[id], mood)) {
        // Only the picture is taken down here; leave() would also run the state's "leave" script.
        if (replaced->currentState())
            replaced->currentState()->hideIndicator();
        replaced->clean();
    }
    mood->updateThreshold(share.value_or(0));
}

Ref<AnimalCondition> AnimalMoodManager::makeCondition(const Value& id) const {
    if (const Value row = G::cnt->getData(T::ANIMAL_CONDITIONS, id); row.isRecord())
        return make<AnimalCondition>(row, *_animal);
    script::reportScriptError(text::format("Unknown animal condition: {}", id));
    return nullptr;
}

void AnimalMoodManager::enterCondition(const Value& id) {
    const Ref<AnimalCondition> condition = _condition ? nullptr : makeCondition(id);
    if (!condition || !condition->satisfies())
        return;
    condition->startClock();
    _condition = condition;
    condition->init();
    condition->enter();
}

void AnimalMoodManager::leaveCondition(const Value& ids) {
    if (_condition && ids.contains(_condition->id()))
        std::exchange(_condition, nullptr)->leave();
}

void AnimalMoodManager::timeoutCondition() {
    if (!_condition)
        throw std::logic_error("timeoutCondition: there must exist current condition");
    std::exchange(_condition, nullptr)->timeout();
}

} // namespace zanderly::behaviours
