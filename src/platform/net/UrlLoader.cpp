#include "platform/net/UrlLoader.h"

#include "base/Text.h"
#include "platform/Loop.h"
#include "platform/net/HttpTransport.h"
#include "platform/net/Network.h"

#include <algorithm>
#include <charconv>

namespace zanderly::platform {
namespace {

constexpr int kFirstErrorStatus = 400;
/// Statuses that say that nothing is at the address's path, however often it is asked; a web server that serves only
/// pages answers a post with 501.
constexpr int kNothingThere[] = {404, 405, 410, 501};

std::uint64_t announcedLength(const HttpResponse& response) {
    const std::string digits = response.header("Content-Length");
    std::uint64_t length = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), length);
    return length;
}

} // namespace

UrlLoader::~UrlLoader() {
    close();
}

void UrlLoader::load(const HttpRequest& request) {
    close();
    _data.clear();
    _bytesLoaded = 0;
    _bytesTotal = 0;
    _failedOnAddress = false;
    _transfer = Network::current().start(*this, request);
}

void UrlLoader::close() {
    if (isLoading() && Network::isAvailable())
        Network::current().cancel(_transfer);
    _transfer = {};
}

void UrlLoader::receiveHead(const HttpResponse& response) {
    const TransferId transfer = _transfer;
    _bytesTotal = announcedLength(response);
    // A listener that throws must not turn a refusal into a success.
    loop().runTurn([&] { responded.dispatch(response); });
    if (_transfer == transfer && response.status >= kFirstErrorStatus)
        finish({.error = text::format("The server answered with status {}", response.status),
                .addressFault = std::ranges::find(kNothingThere, response.status) != std::end(kNothingThere)});
}

void UrlLoader::receiveBody(ByteView piece) {
    if (_data.size() + piece.size() > kLargestBody) {
        finish({.error = "The response is too large"});
        return;
    }
    _data.insert(_data.end(), piece.begin(), piece.end());
    _bytesLoaded += piece.size();
    progressed.dispatch();
}

void UrlLoader::finish(const TransferEnd& end) {
    close();
    _failedOnAddress = !end.error.empty() && end.addressFault;
    if (end.error.empty())
        completed.dispatch();
    else
        failed.dispatch(end.error);
}

} // namespace zanderly::platform
