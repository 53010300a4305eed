/*
 * Works out parameters that an initializer reports when it is performed, from a property of the
 * object or from the action's arguments, and keeps each result in its parameter.
 */
#include "script/initializers/AnalyticsPerformArgs.h"

#include "link/content/ContentDataUtil.h"
#include "script/properties/Properties.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

Ref<AnalyticsObjectArg> AnalyticsObjectArg::fromProperties(std::string_view propertyName) {
    // The lambda owns a copy of the name, because the view may end before extract runs.
    _extractor = [name = std::string(propertyName)](world::WorldObject& target) {
        return target.properties->getValue(name);
    };
    return this;
}

void AnalyticsObjectArg::extract(const Ref<world::WorldObject>& target, const Value&) {
    // Without a target the value becomes null, so nothing found for an earlier object lingers.
    setArgValue(target && _extractor ? _extractor(*target) : Value::null());
}

void AnalyticsArgsArg::extract(const Ref<world::WorldObject>&, const Value& args) {
    setArgValue(link::ContentDataUtil::getFromArgs(args, getArgName()));
}

} // namespace zanderly::script
