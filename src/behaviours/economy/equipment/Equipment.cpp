/*
 * Implements the two sorts of equipment, one used up by durability and one that runs out with
 * time. Both keep a start time and a value, but read the value differently: as durability left, or
 * as the total duration since the start. A row of the equipments table is not an item itself; it
 * names the item's table and id and brings the amount to add. New items get their amount through
 * add(), while stored ones are filled in directly.
 */
#include "behaviours/economy/equipment/Equipment.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "link/content/ContentDataUtil.h"
#include "script/language/ReusableContext.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TimeManager.h"

#include <stdexcept>

namespace zanderly::behaviours {

namespace {

Value equipmentRow(const Value& rowId) {
    return G::cnt->getData(T::EQUIPMENTS, rowId);
}

std::uint32_t argumentOf(const Value& rowId, std::string_view key) {
    return link::ContentDataUtil::getFromArgs(equipmentRow(rowId)["args"], key).toUint32();
}

/// A limit below 0 is none.
bool isWithin(double amount, const Value& limit) {
    return limit.toNumber() < 0 || amount <= limit.toNumber();
}

/// Counted by durability, which the object's scripts use up.
class EquipmentUsable final : public Equipment {
public:
    explicit EquipmentUsable(const Value& id) : Equipment(T::EQUIPMENT_USABLES, id) {}

    std::string getLabel() const override {
        const Value limit = _details["max_durability"];
        // Gives "3/10" with a maximum of 10, and just "3" when the maximum is not above 0.
        return limit.toNumber() > 0 ? text::format("{}/{}", _value, limit.toText()) : std::to_string(_value);
    }

    bool isFulfilled(const Value& demand) const override {
        return looseEquals(demand[0], _details["id"]) && _value >= demand[1].toNumber();
    }

    // Subtracts without a check, so isFulfilled has to have held for the same demand.
    void useEquipment(const Value& demand) override { _value -= demand[1].toUint32(); }
    bool isUsed() const override { return _value == 0; }
    bool isForcedToBeAdded(const Value& rowId) const override { return isTargetOf(rowId); }

    bool canBeAdded(const Value& rowId) const override {
        const double durability = argumentOf(rowId, "durability");
        // The limit itself is still allowed: 8 plus 2 fits a maximum of 10, 8 plus 3 does not.
        return isForcedToBeAdded(rowId) && isWithin(durability + _value, _details["max_durability"]);
    }

    Code getSlotFullCode() const override { return EQUIPMENT_MAX_DURABILITY; }
    void add(const Value& rowId, world::WorldObject&) override { _value += argumentOf(rowId, "durability"); }
};

/// Counted by time, with a script for its start and one for its end.
class EquipmentBoost final : public Equipment {
public:
    explicit EquipmentBoost(const Value& id) : Equipment(T::EQUIPMENT_BOOSTS, id) {}

    std::string getLabel() const override {
        // An expired boost that is still in its slot shows zero instead of a negative time.
        return link::LockitUtil::getFormattedTimeText(toInt32(std::max(remainingSeconds(), 0.0)));
    }

    bool isUsed() const override { return remainingSeconds() < 0; }

    bool isForcedToBeAdded(const Value& rowId) const override {
        // Content may also spell an absent field out.
        return _details["max_duration"].textOr("undefined") != "undefined" && isTargetOf(rowId);
    }

    bool canBeAdded(const Value& rowId) const override {
        // Measures the time left, not the total so far. With 100 seconds left and a maximum of
        // 300, a row may bring 200 but not 201.
        return isForcedToBeAdded(rowId) &&
               isWithin(remainingSeconds() + argumentOf(rowId, "duration"), _details["max_duration"]);
    }

    Code getSlotFullCode() const override { return EQUIPMENT_MAX_TIME; }

    void add(const Value& rowId, world::WorldObject& object) override {
        // A value of 0 marks a boost that has been given no time yet, so the "add" script runs at
        // the start and not again when the boost is extended.
        if (_value == 0)
            run("add", object);
        // Durations add up from the original start. A boost added at 1000 for 60 seconds and
        // extended by 30 ends at 1090, so at 1050 it has 40 seconds left.
        _value += argumentOf(rowId, "duration");
    }

    void remove(world::WorldObject& object) override { run("remove", object); }

private:
    // Calculated as double, so that it can fall below 0, which is what isUsed waits for.
    double remainingSeconds() const { return static_cast<double>(_addTime) + _value - G::timeMgr->getCurrentTime(); }

    void run(std::string_view scriptName, world::WorldObject& object) const {
        const auto context = script::ReusableContext::of(_details[scriptName]);
        context->executeTargets({make<script::TargetObject>(object)});
        context->clean();
    }
};

Ref<Equipment> makeItem(const Value& type, const Value& id) {
    if (type == T::EQUIPMENT_USABLES)
        return make<EquipmentUsable>(id);
    if (type == T::EQUIPMENT_BOOSTS)
        return make<EquipmentBoost>(id);
    // A stored record of another type therefore makes loading throw instead of leaving a gap in
    // the slots.
    throw std::invalid_argument("Not supported equipment type!");
}

} // namespace

Equipment::Equipment(std::string_view table, const Value& id)
    : _table(table), _details(G::cnt->getData(table, id, {"max_duration"})) {}

Ref<Equipment> Equipment::fromRawData(const Value& record) {
    Ref<Equipment> item = makeItem(record["type"], record["id"]);
    // Set directly and not through add(), so loading a boost neither runs its "add" script nor
    // moves its end.
    item->_addTime = record["add_timestamp"].toUint32();
    item->_value = record["value"].toUint32();
    return item;
}

Ref<Equipment> Equipment::createNewEquipment(const Value& rowId, world::WorldObject& object) {
    const Value row = equipmentRow(rowId);
    Ref<Equipment> item = makeItem(row["type"], row["target"]);
    // Set before add(), whose script may already depend on the boost's time.
    item->_addTime = toUint32(G::timeMgr->getCurrentTime());
    item->add(rowId, object);
    return item;
}

Value Equipment::getRaw() const {
    // The keys have to match those that fromRawData reads.
    return Value::record({{"type", _table}, {"id", _details["id"]}, {"add_timestamp", _addTime}, {"value", _value}});
}

bool Equipment::isTargetOf(const Value& rowId) const {
    const Value row = equipmentRow(rowId);
    // The table is compared as well as the id, since a usable and a boost may have the same id.
    return row["type"] == _table && looseEquals(row["target"], _details["id"]);
}

} // namespace zanderly::behaviours
