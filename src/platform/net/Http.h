#pragma once

#include "platform/Clock.h"

#include <string>
#include <string_view>
#include <vector>

namespace zanderly::platform {

/// One line of a request's or a response's head.
struct HttpHeader {
    std::string name;
    std::string value;
};

enum class HttpMethod { Get, Post };

/// What to ask of a server. Only http and https addresses are followed.
struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body;
    std::string contentType;
    std::string userAgent;
    std::vector<HttpHeader> headers;
    /// The load fails when nothing has moved for this long.
    Millis idleTimeout = 30'000;
};

/// The head of the final response, after any redirects.
struct HttpResponse {
    /// The value of a header, whatever the case of its name; empty if there is none.
    std::string header(std::string_view name) const;

    int status = 0;
    std::string url;
    std::vector<HttpHeader> headers;
};

} // namespace zanderly::platform
