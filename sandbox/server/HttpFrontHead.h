#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zanderly::sandbox {

class ServerKey;

/// The request line and the headers, at most.
inline constexpr std::size_t kLongestHead = std::size_t{16} << 10;

/// What the head of a request tells before anything of it is answered.
struct Head {
    /// Of the head, up to and with the empty line.
    std::size_t length = 0;
    std::size_t bodyLength = 0;
    /// A status to refuse the request with, or 0.
    int refusal = 0;
    /// The head that the HTTP library is given in its place: the request line and the few headers that the server
    /// acts on, as read here, so that the library reads no more than it needs and nothing that was not read here. A
    /// request for several ranges of a file gets it whole, since each range built apart would be held in memory, all
    /// at once, and a head has room for a thousand of them.
    std::string passed{};
};

/// Reads the head of one request as its bytes come, looking at each byte once, and settles it once it is whole: the
/// key first, then whatever the HTTP library could read otherwise than this reader does. Whatever passes here, the
/// library reads as here.
class HeadReader {
public:
    HeadReader(int port, const ServerKey& key) : _port(port), _key(&key) {}

    /// Nothing while the head has not come whole, and nothing that has come is refused. `bytes` are all that have come
    /// of the request, those given before among them.
    std::optional<Head> read(std::string_view bytes);

private:
    Head settle(std::string_view head, bool broken) const;

    int _port;
    const ServerKey* _key;
    std::size_t _scanned = 0;
};

} // namespace zanderly::sandbox
