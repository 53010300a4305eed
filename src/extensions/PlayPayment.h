#pragma once

#include "extensions/Bridge.h"

/// The platform store's billing. Its answers come as status events: the level names one, and the code holds the
/// product id, followed by "#" and the receipt where there is one.
namespace zanderly::extensions::PlayPayment {

inline constexpr std::string_view kIdentifier = "com.quindle.PlayPayment";
inline constexpr Bridge kBridge(kIdentifier);

inline constexpr std::string_view PRODUCT_INFO_SUCCESS = "PRODUCT_INFO_SUCCESS";
inline constexpr std::string_view PRODUCT_INFO_INVALID_ID = "PRODUCT_INFO_INVALID_ID";
inline constexpr std::string_view TRANSACTION_STATE_PURCHASED = "TRANSACTION_STATE_PURCHASED";
inline constexpr std::string_view VERIFIED_TRANSACTION_FINISHED = "VERIFIED_TRANSACTION_FINISHED";
inline constexpr std::string_view TRANSACTION_REMOVED = "TRANSACTION_REMOVED";
inline constexpr std::string_view DENIED = "DENIED";
inline constexpr std::string_view USER_ID = "USER_ID";

inline bool isSupported() {
    return kBridge.isPresent();
}

inline Bridge::Status& status() {
    return kBridge.status();
}

/// The store's public key in Base64, and the player id.
inline bool init(std::string_view encodedKey, std::string_view deviceId) {
    return kBridge.callForTruth("init", {encodedKey, deviceId});
}

inline bool request(const std::vector<std::string>& ids) {
    return kBridge.callForTruth("request", {Value::listOf(ids)});
}

inline bool purchase(std::string_view id) {
    return kBridge.callForTruth("purchase", {id});
}

/// A silent one is not followed by `VERIFIED_TRANSACTION_FINISHED`.
inline bool consume(std::string_view id, bool silent = false) {
    return kBridge.callForTruth("consume", {id, silent});
}

/// What the store said of the product, with at least its `price`; null if nothing.
inline Value read(std::string_view identifier) {
    return kBridge.callForRecord("read", {identifier});
}

} // namespace zanderly::extensions::PlayPayment
