#pragma once

#include "base/Bytes.h"

#include <memory>
#include <string_view>

namespace zanderly::sandbox {

/// The key pair with which the stand-in store signs its receipts, drawn anew at every start. The local server checks
/// the receipts with the public half.
class StoreKeys {
public:
    StoreKeys();
    ~StoreKeys();
    StoreKeys(const StoreKeys&) = delete;
    StoreKeys& operator=(const StoreKeys&) = delete;

    /// In the DER form of a public key.
    Bytes publicKey() const;
    Bytes sign(std::string_view text) const;

    /// False also for a key or a signature that is not one.
    static bool verify(ByteView publicKey, std::string_view text, ByteView signature);

private:
    struct Pair;
    std::unique_ptr<Pair> _pair;
};

} // namespace zanderly::sandbox
