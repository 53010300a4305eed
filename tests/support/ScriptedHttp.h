#pragma once

#include "platform/net/HttpTransport.h"

#include <deque>
#include <functional>
#include <map>

namespace zanderly {

/// HTTP without a network. A request stays open until the test answers it, unless its address is served.
///
///     EXPECT_EQ(http.last().request.body, "ping");
///     http.last().respond("pong");
///     flush();
class ScriptedHttp : public platform::HttpTransport {
public:
    /// One request and the means to answer it. Answers to an abandoned one go unheard.
    class Exchange {
    public:
        Exchange(ScriptedHttp& http, platform::TransferId id, platform::HttpRequest asked);

        void respond(std::string_view body, int status = 200) { respond(asBytes(body), status); }
        void respond(ByteView body, int status = 200);
        void fail(std::string error = "Connection refused");

        // A response piece by piece.
        void sendHead(int status = 200, std::vector<platform::HttpHeader> headers = {});
        void sendBody(ByteView piece);
        void finish();

        bool isOpen() const { return !_ended && !_abandoned; }
        platform::TransferId id() const { return _id; }
        bool isAbandoned() const { return _abandoned; }

        const platform::HttpRequest request;

    private:
        friend class ScriptedHttp;

        ScriptedHttp& _http;
        platform::TransferId _id;
        bool _ended = false;
        bool _abandoned = false;
    };

    /// Answers every request for exactly this address from now on.
    void serve(const std::string& url, std::string_view body, int status = 200) { serve(url, asBytes(body), status); }
    void serve(const std::string& url, ByteView body, int status = 200);
    /// Sees each request that is not served, as it starts.
    std::function<void(Exchange&)> onRequest;

    /// Every request so far, oldest first, but for those that `forgetEnded` let go.
    std::deque<Exchange> exchanges;
    /// These throw if there is none.
    Exchange& last();
    Exchange& lastTo(std::string_view partOfUrl);
    std::size_t openCount() const;
    /// The request of that transfer, unless `forgetEnded` let go of it. What answers later holds the id, not the
    /// request.
    Exchange* find(platform::TransferId id);
    /// Lets go of the oldest requests that have ended, so that a long run holds only its latest. The newest few stay
    /// whatever they are: a held poll is answered from one of them.
    void forgetEnded(std::size_t newestKept);

    void start(platform::TransferId id, const platform::HttpRequest& request) override;
    void cancel(platform::TransferId id) override;
    std::vector<platform::TransferEvent> poll() override;

private:
    struct Served {
        Bytes body;
        int status;
    };

    std::map<std::string, Served> _served;
    std::vector<platform::TransferEvent> _events;
};

} // namespace zanderly
