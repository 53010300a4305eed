#include "platform/net/Network.h"

#include "platform/Loop.h"
#include "platform/net/UrlLoader.h"

namespace zanderly::platform {
namespace {

// Ids are never used again, so a loader that has outlived its runtime cannot cancel a transfer of the next.
std::uint64_t lastTransferId = 0;

} // namespace

Network::Network(HttpTransport& transport) : _transport(transport) {}

Network::~Network() {
    for (const auto& [id, loader] : _loaders)
        _transport.cancel(id);
}

TransferId Network::start(UrlLoader& loader, const HttpRequest& request) {
    const TransferId id{++lastTransferId};
    _transport.start(id, request);
    _loaders.emplace(id, loader);
    return id;
}

void Network::cancel(TransferId id) {
    if (_loaders.erase(id) > 0)
        _transport.cancel(id);
}

bool Network::poll() {
    const std::vector<TransferEvent> events = _transport.poll();
    for (const TransferEvent& event : events)
        loop().runTurn([&] { deliver(event); });
    return !events.empty();
}

void Network::deliver(const TransferEvent& event) {
    const auto found = _loaders.find(event.id);
    if (found == _loaders.end())
        return;
    UrlLoader& loader = *found->second;
    if (const auto* response = std::get_if<HttpResponse>(&event.news))
        loader.receiveHead(*response);
    else if (const auto* piece = std::get_if<Bytes>(&event.news))
        loader.receiveBody(*piece);
    else
        loader.finish(std::get<TransferEnd>(event.news));
}

} // namespace zanderly::platform
