/*
 * Gives access to device functions through one bridge, with substitutes from the platform for some
 * of them where the extension is missing. Language, model, system version, logging and preferences
 * have such a substitute; the other calls fall back to the bridge's neutral values.
 */
#include "extensions/Device.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "extensions/Preferences.h"
#include "platform/OperatingSystem.h"
#include "platform/PreferencesFile.h"

namespace zanderly::extensions::Device {
namespace {

// Passed to the bridge as its opening hook, so the listener is added once per context, before
// other code can listen.
void traceLog(Bridge::Status& status) {
    status.addUnowned([](const platform::StatusEvent& event) {
        if (event.level == "LOG")
            platform::trace(event.code);
    });
}

constexpr Bridge kBridge(kIdentifier, traceLog);

} // namespace

bool isSupported() {
    return kBridge.isPresent();
}

Bridge::Status& status() {
    return kBridge.status();
}

bool dialogBox(std::string_view title, std::string_view message, const std::vector<std::string>& buttons,
               std::string_view cancel) {
    // An empty `cancel` is left out of the call altogether, so the extension gets three arguments
    // instead of four.
    return cancel.empty() ? kBridge.callForTruth("dialogBox", {title, message, Value::listOf(buttons)})
                          : kBridge.callForTruth("dialogBox", {title, message, Value::listOf(buttons), cancel});
}

std::uint32_t totalRAM() {
    const double megabytes = kBridge.callForNumber("totalRAM");
    // Accepts only a whole number that fits 32 unsigned bits. 2048 passes, while 2048.5 and -1
    // differ from their converted value and give 0.
    return toUint32(megabytes) == megabytes ? toUint32(megabytes) : 0;
}

Value localization() {
    const Value locale = kBridge.call("localization");
    // Anything but text becomes null, so callers have just two cases to handle.
    return locale.isText() ? locale : nullptr;
}

std::string language() {
    // The choice depends on the extension's presence, not on its answer: a present extension that
    // gives no text yields an empty string, not the platform's language.
    return isSupported() ? kBridge.callForText("language") : platform::systemInfo().language;
}

std::string deviceModel() {
    return isSupported() ? kBridge.callForText("deviceModel") : platform::systemInfo().description;
}

std::string systemVersion() {
    // Without the extension this is the same description that `deviceModel` returns.
    return isSupported() ? kBridge.callForText("systemVersion") : platform::systemInfo().description;
}

double virtualKeyboardHeight() {
    return kBridge.callForNumber("virtualKeyboardHeight");
}

bool vibrate(int milliseconds) {
    return kBridge.callForTruth("vibrate", {milliseconds});
}

bool canSendSMS() {
    return kBridge.callForTruth("canSendSMS");
}

bool createSMS(std::string_view text) {
    return kBridge.callForTruth("createSMS", {text});
}

bool canSendMail() {
    // Asks only whether the extension is present; the extension itself is not called.
    return isSupported();
}

bool createMail(const std::vector<std::string>& recipients, std::string_view subject, std::string_view body,
                bool isHtml) {
    // A backslash followed by the letter n in the body becomes a real line break before the text
    // is handed over.
    return kBridge.callForTruth("createMail",
                                {Value::listOf(recipients), subject, text::replaceAll(body, "\\n", "\n"), isHtml});
}

bool addAccount() {
    return kBridge.callForTruth("addAccount");
}

bool log(std::string_view text) {
    if (isSupported())
        return kBridge.callForTruth("log", {text});
    // Without the extension the text goes to the platform's trace, and the call counts as
    // successful.
    platform::trace(text);
    return true;
}

Preferences& preferences() {
    // Made at the first call and held by `Bridges`, so later calls return the same object, and the
    // reference must not be kept past `Bridges::close`.
    Ref<Preferences>& store = Bridges::current().preferences;
    if (!store)
        store =
            make<Preferences>(isSupported() ? platform::extensions().createContext(kIdentifier)
                                            : make<platform::ExtensionContext>(*make<platform::PreferencesFile>(), ""));
    return *store;
}

} // namespace zanderly::extensions::Device
