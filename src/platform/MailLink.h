#pragma once

#include "base/Text.h"

namespace zanderly::platform {

/// The address that opens a new mail. Every part is escaped, so that no text can end the body or add a field.
inline std::string mailLink(std::vector<std::string> recipients, std::string_view subject, std::string_view body) {
    for (std::string& recipient : recipients)
        recipient = text::replaceAll(text::percentEncode(recipient), "%40", "@");
    return text::format("mailto:{}?subject={}&body={}", text::join(recipients, ","), text::percentEncode(subject),
                        text::percentEncode(body));
}

} // namespace zanderly::platform
