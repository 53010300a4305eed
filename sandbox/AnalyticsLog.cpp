/*
 * Takes the place of the analytics extension by registering under its id, then writes each call to
 * a storage file. An "init" call removes that file, which starts a new log.
 */
#include "sandbox/AnalyticsLog.h"

#include "base/Json.h"
#include "link/analytics/FlurryAnalyticsTool.h"
#include "platform/Storage.h"

namespace zanderly::sandbox {

void AnalyticsLog::install() {
    platform::extensions().install(link::FlurryAnalyticsTool::kExtensionId, make<AnalyticsLog>());
}

Value AnalyticsLog::call(std::string_view function, Value arguments) {
    // The arguments of "init" are the service's keys.
    if (function == "init")
        platform::storage().remove(kFileName);
    else
        platform::storage().append(kFileName, asBytes(json::encode(Value::record({{function, arguments}})) + '\n'));
    // Every function is answered alike, "init" included.
    return true;
}

} // namespace zanderly::sandbox
