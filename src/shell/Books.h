#pragma once

#include "base/Value.h"

#include <string>

/// The books' one door for the rest of the game: how to ask for a book, and how to close the open one.
namespace zanderly::shell {

/// What a book is asked to show: a hint, an invocation, or simply a spread.
struct BookRequest {
    static constexpr std::string_view SHOW_ME = "show_me";
    static constexpr std::string_view INVOKE = "invoke";
    static constexpr std::string_view OPEN = "open";

    /// The id of the book that is to handle it.
    std::string target;
    std::string type;
    /// A hint's data, an invocation's type, or the index of the left page of a spread.
    Value args;

    static BookRequest showMeRequest(std::string_view target, Value args) {
        return {std::string(target), std::string(SHOW_ME), std::move(args)};
    }
    static BookRequest invokeRequest(std::string_view target, Value args) {
        return {std::string(target), std::string(INVOKE), std::move(args)};
    }
    static BookRequest openRequest(std::string_view target, int pageIndex) {
        return {std::string(target), std::string(OPEN), pageIndex};
    }

    /// As an "open" event carries it.
    Value toValue() const;
    static BookRequest fromValue(const Value& value);
};

/// The target of the events that open and close books.
inline constexpr std::string_view BOOK_TARGET = "book";

/// Asks the books element to open the request's book there, or to turn the open one to it.
void openBook(const BookRequest& request);
/// Slides the open book away, if there is one.
void closeCurrentBook();

} // namespace zanderly::shell
