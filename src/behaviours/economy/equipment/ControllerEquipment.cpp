/*
 * Manages the items in an object's equipment slots and connects them to script actions for
 * expanding, adding, using, removing and updating. The list of items is the shared state, and a
 * position in it is a slot number. What a single item accepts, how it is used up and which scripts
 * it runs is left to Equipment. Use only charges items; those that are used up stay in the list
 * until "update_equipment" clears them out.
 */
#include "behaviours/economy/equipment/ControllerEquipment.h"

#include "behaviours/economy/ControllerPanel.h"
#include "behaviours/economy/equipment/EquipmentInitializerDescriptor.h"
#include "link/Content.h"
#include "script/Kind.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

Result expandEquipment(Action& action, ExecutionContext&) {
    if (const auto equipment = action.behaviour<ControllerEquipment>())
        equipment->expand();
    return Result::Ok;
}

Result addEquipment(Action& action, ExecutionContext& context) {
    // Popped even if the object has no equipment controller, so that the row id does not stay on
    // the stack.
    const Value rowId = context.getDataStack().pop("equipment");
    if (const auto equipment = action.behaviour<ControllerEquipment>())
        equipment->add(rowId);
    return Result::Ok;
}

/// "equipment" holds the demands of all members by their number, and stays for the others.
Result useEquipment(Action& action, ExecutionContext& context) {
    const Value demandsByMember = context.getDataStack().peek("equipment");
    // Each member pops its own number and picks its demands with it. If "equipment" is [[[4, 2]],
    // []], member 0 is charged 2 of item 4 and member 1 nothing.
    const std::int32_t member = context.getDataStack().pop("target").toInt32();
    if (const auto equipment = action.behaviour<ControllerEquipment>())
        equipment->use(demandsByMember[member]);
    return Result::Ok;
}

Result removeEquipment(Action& action, ExecutionContext& context) {
    const std::uint32_t slot = context.getDataStack().pop("slot_num").toUint32();
    if (const auto equipment = action.behaviour<ControllerEquipment>())
        equipment->remove(slot);
    return Result::Ok;
}

Result updateEquipment(Action& action, ExecutionContext&) {
    if (const auto equipment = action.behaviour<ControllerEquipment>())
        equipment->removeUsed();
    return Result::Ok;
}

struct ControllerEquipmentDescriptor final : script::DescriptorOf<ControllerEquipment> {
    ControllerEquipmentDescriptor() {
        addAction("expand_equipment", expandEquipment);
        addAction("add_equipment", addEquipment);
        addAction("use_equipment", useEquipment);
        addAction("remove_equipment", removeEquipment);
        addAction("update_equipment", updateEquipment);

        InitializerDescriptors offered;
        for (const Value row : G::cnt->getTable(T::EQUIPMENTS).items())
            offered.push_back(make<EquipmentInitializerDescriptor>(row));
        addInitializerDescriptors(offered);
    }
};

const script::KindRegistration<ControllerEquipmentDescriptor> kRegistration;

} // namespace

Result ControllerEquipment::setData(const Value& data) {
    _slotsAmount = data["slots_amount"].toInt32();
    // Cleared first, so that setting the data again replaces the items instead of doubling them.
    // The records' order decides the slots.
    _equipped.clear();
    for (const Value record : data["equipped"].items())
        _equipped.push_back(Equipment::fromRawData(record));
    return Result::Ok;
}

Value ControllerEquipment::getStoredData() const {
    const Value equipped = Value::list();
    for (const Ref<Equipment>& item : _equipped)
        equipped.push(item->getRaw());
    return entryWith(Value::record({{"slots_amount", _slotsAmount}, {"equipped", equipped}}));
}

Ref<script::IInterfaceDescriptor> ControllerEquipment::getInterfaceDescriptor() {
    return standardPanel(*this, offeredInitializers(*this));
}

// The first item that claims the row decides alone, even while slots are free. A usable with 8 of
// at most 10 durability refuses a row that brings 3, and its own code is returned. Free slots
// count only for a row that no item claims.
Equipment::Code ControllerEquipment::canBeAdded(const Value& rowId) const {
    for (const Ref<Equipment>& item : _equipped) {
        if (item->isForcedToBeAdded(rowId))
            return item->canBeAdded(rowId) ? Equipment::EQUIPMENT_OK : item->getSlotFullCode();
    }
    return std::ssize(_equipped) < _slotsAmount ? Equipment::EQUIPMENT_OK : Equipment::EQUIPMENT_FULL;
}

void ControllerEquipment::add(const Value& rowId) {
    // The checks of canBeAdded are not repeated here. A row whose matching item is at its limit
    // finds no taker and gets a new entry, even beyond _slotsAmount.
    const auto taker = std::ranges::find_if(_equipped, [&](const auto& item) { return item->canBeAdded(rowId); });
    if (taker != _equipped.end())
        (*taker)->add(rowId, *_owner);
    else
        _equipped.push_back(Equipment::createNewEquipment(rowId, *_owner));
}

// A demand is neither split nor shared. For [4, 2] and two items of id 4 with 5 and 1 left, the
// first drops to 3 and the second, which has too little, keeps its 1.
void ControllerEquipment::use(const Value& demands) {
    for (const Value demand : demands.items()) {
        for (const Ref<Equipment>& item : _equipped) {
            if (item->isFulfilled(demand))
                item->useEquipment(demand);
        }
    }
}

void ControllerEquipment::remove(std::size_t slot) {
    if (slot < _equipped.size())
        takeOff(_equipped[slot]);
}

void ControllerEquipment::removeUsed() {
    // Goes through a copy, because takeOff erases from _equipped and an item's script may change
    // the list as well.
    for (const Ref<Equipment>& item : std::vector(_equipped)) {
        if (item->isUsed())
            takeOff(item);
    }
}

// The item is taken by value: remove() passes an element of _equipped, and a reference to it would
// point at something else after the erase. The erase count makes sure that an item already taken
// off by a nested update does not run its removal twice. Later items move up one slot.
void ControllerEquipment::takeOff(Ref<Equipment> item) {
    // It leaves the list first, since its script may start a macro, and that updates the equipment again.
    if (std::erase(_equipped, item) > 0 && _owner)
        item->remove(*_owner);
}

} // namespace zanderly::behaviours
