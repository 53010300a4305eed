#pragma once

#include "base/Bytes.h"
#include "platform/net/Http.h"

#include <variant>

namespace zanderly::platform {

/// Names one request from its start to its end.
enum class TransferId : std::uint64_t {};

/// The last news of a transfer.
struct TransferEnd {
    /// Empty if the whole response arrived, whatever its status.
    std::string error;
    /// Trying again cannot help: the address is malformed, or its host has no address.
    bool addressFault = false;
};

/// News of a transfer: its head, then its body in pieces, then its end. A failure may end it at any point.
struct TransferEvent {
    TransferId id;
    std::variant<HttpResponse, Bytes, TransferEnd> news;
};

/// The back end that carries HTTP.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual void start(TransferId id, const HttpRequest& request) = 0;
    virtual void cancel(TransferId id) = 0;
    /// What has happened since the last time. It never waits.
    virtual std::vector<TransferEvent> poll() = 0;
};

} // namespace zanderly::platform
