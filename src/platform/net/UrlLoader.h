#pragma once

#include "base/Bytes.h"
#include "base/Signal.h"
#include "platform/net/Http.h"

namespace zanderly::platform {

enum class TransferId : std::uint64_t;
struct TransferEnd;

/// Loads one address at a time, for as long as somebody holds it. Each load that is not abandoned ends with either
/// `completed` or `failed`, always in a later turn.
class UrlLoader : public virtual Object {
public:
    /// More than this, gathered and not taken, fails the load.
    static constexpr std::size_t kLargestBody = std::size_t{256} << 20;

    Signal<const HttpResponse&> responded;
    /// More of the body has arrived. To stream it, call `takeData` here.
    Signal<> progressed;
    Signal<> completed;
    /// An input-output error with its text. A status of 400 or above is one, and its body is never delivered.
    Signal<const std::string&> failed;

    /// Abandons the load in progress, of which nothing more is heard.
    void load(const HttpRequest& request);
    void close();
    bool isLoading() const { return _transfer != TransferId{}; }
    /// Whether the last load failed because its address leads nowhere: it is malformed, its host has no address, or
    /// the server there has nothing at its path.
    bool failedOnAddress() const { return _failedOnAddress; }

    /// The body so far, without what was taken. The next `load` empties it.
    const Bytes& data() const { return _data; }
    std::string text() const { return std::string(asText(_data)); }
    Bytes takeData() { return std::exchange(_data, {}); }

    std::uint64_t bytesLoaded() const { return _bytesLoaded; }
    /// 0 if the server did not say.
    std::uint64_t bytesTotal() const { return _bytesTotal; }

protected:
    ~UrlLoader() override;

private:
    friend class Network;

    void receiveHead(const HttpResponse& response);
    void receiveBody(ByteView piece);
    void finish(const TransferEnd& end);

    TransferId _transfer{};
    Bytes _data;
    std::uint64_t _bytesLoaded = 0;
    std::uint64_t _bytesTotal = 0;
    bool _failedOnAddress = false;
};

} // namespace zanderly::platform
