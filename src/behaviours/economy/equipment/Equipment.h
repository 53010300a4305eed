#pragma once

#include "base/Value.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::behaviours {

/// What fills one equipment slot of an object: a tool that wears out, or a boost that lasts for a time. Items come from
/// the rows of the table "equipments", several of which may add to the same kind.
class Equipment : public virtual Object {
public:
    /// Whether a row can be added, or why not.
    enum Code { EQUIPMENT_OK, EQUIPMENT_FULL, EQUIPMENT_MAX_DURABILITY, EQUIPMENT_MAX_TIME };

    // Both throw for a type other than "equipment_usables" and "equipment_boosts".
    /// From a stored record. No script runs.
    static Ref<Equipment> fromRawData(const Value& record);
    static Ref<Equipment> createNewEquipment(const Value& rowId, world::WorldObject& object);

    /// The durability or the time that is left.
    virtual std::string getLabel() const = 0;
    // A demand is a pair [item id, amount].
    virtual bool isFulfilled(const Value& /*demand*/) const { return false; }
    virtual void useEquipment(const Value& /*demand*/) {}
    /// Used up or expired.
    virtual bool isUsed() const = 0;
    /// Whether the row must go into this item, rather than into a slot of its own.
    virtual bool isForcedToBeAdded(const Value& rowId) const = 0;
    virtual bool canBeAdded(const Value& rowId) const = 0;
    virtual Code getSlotFullCode() const = 0;
    virtual void add(const Value& rowId, world::WorldObject& object) = 0;
    virtual void remove(world::WorldObject& /*object*/) {}

    std::string getIcon() const { return _details["img"].textOr(); }
    /// The stored record.
    Value getRaw() const;

protected:
    Equipment(std::string_view table, const Value& id);

    /// Whether the row adds to this kind of item.
    bool isTargetOf(const Value& rowId) const;

    std::string_view _table;
    Value _details;
    /// The durability left, or the seconds that a boost lasts from its add time.
    std::uint32_t _value = 0;
    std::uint32_t _addTime = 0;
};

} // namespace zanderly::behaviours
