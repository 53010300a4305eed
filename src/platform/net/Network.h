#pragma once

#include "base/Object.h"
#include "platform/net/HttpTransport.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace zanderly::platform {

class UrlLoader;

/// Stands between the loaders and the transport, and brings each loader the news of its transfer.
class Network : public Service<Network> {
public:
    explicit Network(HttpTransport& transport);
    ~Network();

    TransferId start(UrlLoader& loader, const HttpRequest& request);
    /// Adds the header to every request whose address lies at that origin, the scheme, host and port of the address
    /// given, in place of any that it was given before under that name for the origin. No redirect elsewhere takes
    /// an "Authorization" header along.
    void presentTo(std::string_view address, HttpHeader header);
    /// Nothing more is heard of the transfer, not even what has arrived already.
    void cancel(TransferId id);

    /// Delivers each piece of news in a turn of its own. Answers whether there was any.
    bool poll();

private:
    void deliver(const TransferEvent& event);

    HttpTransport& _transport;
    std::unordered_map<TransferId, Weak<UrlLoader>> _loaders;
    /// Each with the origin that it goes to.
    std::vector<std::pair<std::string, HttpHeader>> _presented;
};

} // namespace zanderly::platform
