#include "link/analytics/AnalyticsPerformArgs.h"

#include "link/ContentDataUtil.h"

namespace zanderly::link {

Ref<AnalyticsObjectArg> AnalyticsObjectArg::fromProperties([[maybe_unused]] std::string_view propertyName) {
    // TODO(world): set _extractor to read the world object's property propertyName (captured as a string), 0 if absent
    return this;
}

void AnalyticsObjectArg::extract(const Ref<world::WorldObject>& target, const Value&) {
    setArgValue(target && _extractor ? _extractor(*target) : Value::null());
}

void AnalyticsArgsArg::extract(const Ref<world::WorldObject>&, const Value& args) {
    setArgValue(ContentDataUtil::getFromArgs(args, getArgName()));
}

} // namespace zanderly::link
