#include "world/objects/WorldObject.h"

#include "script/BehaviourManager.h"
#include "script/behaviours/BehaviourDescriptor.h"
#include "script/behaviours/Controllers.h"
#include "script/properties/ObjectProperties.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"

namespace zanderly::world {

namespace {

using Slot = WorldObject::Slot;

/// A slot's field in the record, which is also its kind unless that has a "_type_".
struct SlotName {
    Slot slot;
    std::string_view name;
};

constexpr SlotName kSlots[] = {
    {Slot::Properties, "properties"},   {Slot::Controllers, "controllers"}, {Slot::Macros, "macros"},
    {Slot::Positioning, "positioning"}, {Slot::Assets, "assets"},           {Slot::Miscellaneous, "miscellaneous"},
};

} // namespace

Ref<WorldObject> WorldObject::createWorldObject(const Value& record) {
    const auto object = make<WorldObject>();
    object->init(record);
    return object;
}

void WorldObject::constructed() {
    Object::constructed();
    setSlot(Slot::Properties, make<script::ObjectProperties>(*make<script::TargetObject>(*this)));
}

void WorldObject::init(const Value& record) {
    _data = record;
    _uid = script::UId(record["uid"]);
    createBehaviours(record);
    for (const SlotName& each : kSlots)
        initBehaviour(each.slot);
    // TODO(world): go onto the map, get a view, join G::objects and G::removals, and persist on the URI tree
}

Ref<script::BaseObjectController> WorldObject::getController(std::string_view kind) const {
    return controllers ? controllers->getController(kind) : nullptr;
}

void WorldObject::createBehaviours(const Value& data) {
    const auto target = make<script::TargetObject>(*this);
    for (const auto& [which, name] : kSlots) {
        const Value entry = data[name];
        const bool madeAnyway = which == Slot::Miscellaneous && !slot(which);
        if (entry.isNullish() && !madeAnyway)
            continue;
        if (const auto descriptor = G::behaviours->behaviour(entry["_type_"].textOr(name)))
            setSlot(which, descriptor->create(*target));
    }
}

void WorldObject::setSlot(Slot which, const Ref<script::IBehaviour>& behaviour) {
    _slots[static_cast<std::size_t>(which)] = behaviour;
    if (behaviour && which == Slot::Properties)
        properties = behaviour.as<script::Properties>();
    if (behaviour && which == Slot::Controllers)
        controllers = behaviour.as<script::Controllers>();
}

bool WorldObject::initBehaviour(Slot which) {
    const Ref<script::IBehaviour> behaviour = slot(which);
    if (!behaviour)
        return false;
    behaviour->init();
    behaviours.push_back(behaviour);
    return true;
}

bool WorldObject::destroyBehaviour(Slot which) {
    const Ref<script::IBehaviour> behaviour = slot(which);
    if (!behaviour)
        return false;
    std::erase(behaviours, behaviour);
    behaviour->destroy();
    setSlot(which, nullptr);
    return true;
}

void WorldObject::sync() {
    if (_destroying)
        return;
    // TODO(world): persist again and, with a view and dirty sources, send "WOME.modified" with those taken here
    cleanDirty();
}

script::Result WorldObject::destroy() {
    if (std::exchange(_destroying, true))
        return script::Result::Ok;
    // TODO(world): release "lock_destroy", leave G::removals, G::objects, the map and the URI tree; destroy the view
    cleanDirty();
    properties->changed.removeAll();
    for (const SlotName& each : kSlots)
        destroyBehaviour(each.slot);
    _destroyed = true;
    _destroyedSignal.dispatch(*this);
    _destroyedSignal.removeAll();
    _actionPerformSignal.removeAll();
    return script::Result::Ok;
}

} // namespace zanderly::world
