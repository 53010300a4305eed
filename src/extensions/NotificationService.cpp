/*
 * Passes each request through one constant Bridge to the native extension and returns its answer
 * as a truth value, besides exposing the extension's status events and tracing their codes.
 */
#include "extensions/NotificationService.h"

#include "platform/OperatingSystem.h"

namespace zanderly::extensions::NotificationService {
namespace {

void traceEvents(Bridge::Status& status) {
    status.addUnowned(
        [](const platform::StatusEvent& event) { platform::trace("NotificationService: " + event.code); });
}

constexpr Bridge kBridge(kIdentifier, traceEvents);

} // namespace

bool isSupported() {
    return kBridge.callForTruth("isSupported");
}

Bridge::Status& status() {
    return kBridge.status();
}

bool scheduleLocal(double start, std::string_view id) {
    // Both values travel as fields of one record argument, not as two arguments.
    return kBridge.callForTruth("scheduleLocal", {Value::record({{"start", start}, {"id", id}})});
}

bool cancelLocal() {
    return kBridge.callForTruth("cancelLocal");
}

} // namespace zanderly::extensions::NotificationService
