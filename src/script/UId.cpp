/*
 * Builds the identifiers of world objects, macros and schedules, converts them to and from text
 * and finds what they stand for. Every constructor that takes fields ends in the same one, which
 * normalises them, makes the text once and moves the shared counters on. newFree reads those
 * counters, so ids that were read or parsed before are not handed out again.
 */
#include "script/UId.h"

#include "base/Numbers.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/RunTargets.h"
#include "script/targets/TargetObject.h"
#include "script/targets/TargetUId.h"
#include "shell/G.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

namespace zanderly::script {

namespace {

// The two arrays go by the same index: the counter of a type stands where the type does.
constexpr std::array kCountedTypes{TargetObject::TYPE, TargetMacro::TYPE, TargetSchedule::TYPE};
std::array<std::int32_t, kCountedTypes.size()> firstFreeId{};

std::int32_t* counterOf(std::string_view type) {
    const auto found = std::ranges::find(kCountedTypes, type);
    return found == kCountedTypes.end() ? nullptr : &firstFreeId[found - kCountedTypes.begin()];
}

// Leaves a field either text or null, so later code has just these two cases to handle.
Value textOrNull(const Value& value) {
    if (value.isNullish())
        return Value::null();
    return value.isText() ? value : Value(value.toText());
}

/// A text or null field as the text form writes it.
std::string_view shownAs(const Value& field) {
    return field.isText() ? field.text() : "null";
}

/// As in 12[object]@client:friend, put together directly since every world object makes one.
std::string textOf(std::int32_t id, const Value& type, const Value& source, std::string_view origin) {
    const std::string number = std::to_string(id);
    const std::string_view typeText = shownAs(type);
    const std::string_view sourceText = shownAs(source);
    std::string text;
    // The 4 is for the signs "[", "]", "@" and ":". For 12[object]@client:friend that makes 2 + 6
    // + 6 + 6 + 4 = 24.
    text.reserve(number.size() + typeText.size() + sourceText.size() + origin.size() + 4);
    text.append(number).append("[").append(typeText).append("]@").append(sourceText);
    if (!origin.empty())
        text.append(":").append(origin);
    return text;
}

/// Takes what stands before the separator off the text, and the separator with it.
std::string_view takeUntil(std::string_view& text, std::string_view separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the minimum keeps the removal within its
    // length.
    text.remove_prefix(std::min(text.size(), taken.size() + separator.size()));
    return taken;
}

} // namespace

// Each world object holds one of these until it reads its own, so the text is made only once.
UId::UId()
    : UId([]() -> const UId& {
          static const UId kNone(-1, nullptr, nullptr, nullptr);
          return kNone;
      }()) {}

UId::UId(const Value& record) : UId(record["id"].toInt32(), record["source"], record["origin"], record["type"]) {}

UId::UId(std::int32_t id, const Value& source, const Value& origin, const Value& type)
    : _id(id), _source(textOrNull(source)), _origin(textOrNull(origin)), _type(textOrNull(type)),
      _text(textOf(id, _type, _source, getOrigin())) {
    std::int32_t* counter = counterOf(getType());
    // With the counter at 3, a client id of 7 moves it to 8 and an id of 2 leaves it. The sum is
    // made in floating point, as the largest id plus one would overflow an integer.
    if (counter && getSource() == SOURCE_CLIENT && id >= *counter)
        *counter = toInt32(id + 1.0);
}

// The counter moves on in the constructor, not here: after a reset, two calls for a counted type
// give 0 and 1. A type without a counter gets 0 each time.
UId UId::newFree(std::string_view type) {
    const std::int32_t* counter = counterOf(type);
    return {counter ? *counter : 0, SOURCE_CLIENT, nullptr, type};
}

// Takes 12[object]@client:friend apart from the left: "12", "object", "client", and "friend"
// remains as the origin. With no ":" nothing remains and the origin is null.
UId UId::fromString(std::string_view text) {
    const std::int32_t id = toInt32(parseNumber(takeUntil(text, "[")));
    const std::string_view type = takeUntil(text, "]@");
    const std::string_view source = takeUntil(text, ":");
    return {id, source, text.empty() ? Value::null() : Value(text), type};
}

void UId::resetCounters() {
    firstFreeId = {};
}

Value UId::getRaw() const {
    return Value::record({{"id", _id}, {"source", _source}, {"origin", _origin}, {"type", _type}});
}

// Gives none if the thing is not found, but throws for a type other than these three.
Ref<ITarget> UId::getTarget() const {
    if (getType() == TargetObject::TYPE) {
        const Ref<world::WorldObject> object = G::objects->getObject(*this);
        return object ? make<TargetObject>(*object) : nullptr;
    }
    if (getType() == TargetMacro::TYPE) {
        const Ref<Macro> macro = G::macros->getMacro(*this);
        return macro ? make<TargetMacro>(*macro) : nullptr;
    }
    if (getType() == TargetSchedule::TYPE) {
        const Ref<Schedule> schedule = G::macros->getSchedule(*this);
        return schedule ? make<TargetSchedule>(*schedule) : nullptr;
    }
    throw std::logic_error("Unhandled uid type: " + _type.toText());
}

// Looks nothing up, so it also works for an identifier whose object does not exist.
Ref<ITarget> UId::asTarget() const {
    return make<TargetUId>(*this);
}

} // namespace zanderly::script
