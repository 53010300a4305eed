#pragma once

#include "base/Value.h"

namespace zanderly::link {

/// One content or protocol problem, put into words.
struct ContentError {
    /// Words a kind of `InfoType` with its data. An unknown kind leaves all three texts empty.
    ContentError(std::string_view kind, const Value& data);

    /// Header, info and message with a line break between each.
    std::string toString() const;

    std::string errorHeader;
    std::string errorInfo;
    std::string errorMessage;
};

} // namespace zanderly::link
