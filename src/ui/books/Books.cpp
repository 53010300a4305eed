/*
 * Converts a request to a value record and back, and opens or closes a book by dispatching events
 * for `BOOK_TARGET` on the global event bus, so a caller needs no reference to the book.
 */
#include "ui/books/Books.h"

#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/ScreenEvents.h"

namespace zanderly::ui {

Value Request::toValue() const {
    Value value = Value::record();
    value.set("target", target);
    value.set("type", type);
    value.set("args", args);
    return value;
}

Request Request::fromValue(const Value& value) {
    return {value["target"].toText(), value["type"].toText(), value["args"]};
}

void openBook(const Request& request) {
    G::eventBus->dispatchEvent(shell::OpenEvent(BOOK_TARGET, request.toValue()));
}

void closeCurrentBook() {
    G::eventBus->dispatchEvent(shell::CloseEvent(BOOK_TARGET));
}

} // namespace zanderly::ui
