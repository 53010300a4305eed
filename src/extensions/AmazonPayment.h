/*
 * Forwards each call by name to one extension through a shared `Bridge`, and keeps no state of its
 * own. Where the extension is missing, the calls that return a truth value give false, `read`
 * gives null, and `status` gives a signal on which no event arrives. A false result therefore does
 * not tell a refusal from a missing extension.
 */
#pragma once

#include "extensions/Bridge.h"

/// A second store's billing, with the status events of `PlayPayment`.
namespace zanderly::extensions::AmazonPayment {

inline constexpr std::string_view kIdentifier = "com.quindle.AmazonPayment";
inline constexpr Bridge kBridge(kIdentifier);

inline bool isSupported() {
    return kBridge.isPresent();
}

inline Bridge::Status& status() {
    return kBridge.status();
}

inline bool init() {
    return kBridge.callForTruth("init");
}

inline bool request(const std::vector<std::string>& ids) {
    return kBridge.callForTruth("request", {Value::listOf(ids)});
}

inline bool purchase(std::string_view id) {
    return kBridge.callForTruth("purchase", {id});
}

inline bool consume(std::string_view id) {
    return kBridge.callForTruth("consume", {id});
}

inline Value read(std::string_view identifier) {
    return kBridge.callForRecord("read", {identifier});
}

} // namespace zanderly::extensions::AmazonPayment
