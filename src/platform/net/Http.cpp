/*
 * Finds a response header by comparing lowercased names; the first match wins, even if the name
 * repeats.
 */
#include "platform/net/Http.h"

#include "base/Text.h"

namespace zanderly::platform {

std::string HttpResponse::header(std::string_view name) const {
    const std::string sought = text::toLower(name);
    for (const HttpHeader& line : headers)
        if (text::toLower(line.name) == sought)
            return line.value;
    return {};
}

} // namespace zanderly::platform
