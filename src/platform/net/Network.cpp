/*
 * Hands requests to the transport under fresh ids and routes its news back to the loader that
 * started each transfer. `start` records the loader under its id, `poll` fetches the news, and
 * `deliver` finds the loader again for each piece. An entry leaves the table through `cancel`,
 * which a loader also calls as it finishes or is destroyed, so `deliver` itself removes nothing.
 */
#include "platform/net/Network.h"

#include "platform/Loop.h"
#include "platform/net/UrlLoader.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

namespace zanderly::platform {
namespace {

// Ids are never used again, so a loader that has outlived its runtime cannot cancel a transfer of the next.
std::uint64_t lastTransferId = 0;

/// The scheme and the host with its port, in lower case; empty for an address without them.
std::string originOf(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos)
        return {};
    const std::size_t end = address.find_first_of("/?#", scheme + 3);
    std::string origin(address.substr(0, end));
    std::ranges::transform(origin, origin.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    // Credentials before the host would let "http://127.0.0.1:1@elsewhere" pass for the first.
    return origin.find('@') == std::string::npos ? origin : std::string();
}

} // namespace

Network::Network(HttpTransport& transport) : _transport(transport) {}

Network::~Network() {
    for (const auto& [id, loader] : _loaders)
        _transport.cancel(id);
}

TransferId Network::start(UrlLoader& loader, const HttpRequest& request) {
    const TransferId id{++lastTransferId};
    const std::string origin = _presented.empty() ? std::string() : originOf(request.url);
    std::optional<HttpRequest> presenting;
    for (const auto& [to, header] : _presented)
        if (!origin.empty() && to == origin) {
            // The caller's request stays as it is: it is copied once, and only when a header
            // applies to its origin.
            if (!presenting)
                presenting = request;
            presenting->headers.push_back(header);
        }
    _transport.start(id, presenting ? *presenting : request);
    _loaders.emplace(id, loader);
    return id;
}

void Network::presentTo(std::string_view address, HttpHeader header) {
    const std::string origin = originOf(address);
    if (origin.empty())
        throw std::invalid_argument("A header is presented only to an address with a scheme and a host");
    // Header names are compared without regard to case, so "authorization" replaces an earlier
    // "Authorization" for the same origin instead of being sent beside it.
    std::erase_if(_presented, [&](const auto& each) {
        return each.first == origin && std::ranges::equal(each.second.name, header.name, [](char one, char other) {
                   return std::tolower(static_cast<unsigned char>(one)) ==
                          std::tolower(static_cast<unsigned char>(other));
               });
    });
    _presented.emplace_back(origin, std::move(header));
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
    // Looked up anew for each event, because the turn of an earlier one may have cancelled this
    // transfer.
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
