#pragma once

#include "base/Object.h"
#include "platform/net/HttpTransport.h"

#include <unordered_map>

namespace zanderly::platform {

class UrlLoader;

/// Stands between the loaders and the transport, and brings each loader the news of its transfer.
class Network : public Service<Network> {
public:
    explicit Network(HttpTransport& transport);
    ~Network();

    TransferId start(UrlLoader& loader, const HttpRequest& request);
    /// Nothing more is heard of the transfer, not even what has arrived already.
    void cancel(TransferId id);

    /// Delivers each piece of news in a turn of its own. Answers whether there was any.
    bool poll();

private:
    void deliver(const TransferEvent& event);

    HttpTransport& _transport;
    std::unordered_map<TransferId, Weak<UrlLoader>> _loaders;
};

} // namespace zanderly::platform
