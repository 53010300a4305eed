/*
 * Ties a world object's property bag to its record and marks the object dirty on changes, before
 * they are announced to scripts.
 */
#include "script/properties/ObjectProperties.h"

#include "script/targets/ITarget.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

void ObjectProperties::constructed() {
    Properties::constructed();
    changed.add(this, &ObjectProperties::valueChanged, kBeforeNotifications);
}

void ObjectProperties::init() {
    setup(getTarget()->worldObject()->getData()["properties"]);
}

void ObjectProperties::destroy() {
    Properties::destroy();
    setDescriptor(nullptr);
}

void ObjectProperties::valueChanged(std::string_view key, const Value& oldValue, const Value& newValue) {
    // Only whole numbers count: 1 to 2 marks the object, but one text replaced by another that
    // reads as 0 does not.
    if (key.empty() || oldValue.wholeOrZero() == newValue.wholeOrZero())
        return;
    if (const auto owner = getTarget()->worldObject())
        owner->markDirty(world::DirtySource::Properties);
}

} // namespace zanderly::script
