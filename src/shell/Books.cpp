/*
 * Sends requests to open and close books as events over the global bus, both marked with
 * BOOK_TARGET.
 */
#include "shell/Books.h"

#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/ScreenEvents.h"

namespace zanderly::shell {

Value BookRequest::toValue() const {
    Value value = Value::record();
    value.set("target", target);
    value.set("type", type);
    value.set("args", args);
    return value;
}

// Must read the same keys that toValue writes; args stays a Value because its kind depends on the
// type.
BookRequest BookRequest::fromValue(const Value& value) {
    return {value["target"].toText(), value["type"].toText(), value["args"]};
}

void openBook(const BookRequest& request) {
    G::eventBus->dispatchEvent(OpenEvent(BOOK_TARGET, request.toValue()));
}

void closeCurrentBook() {
    G::eventBus->dispatchEvent(CloseEvent(BOOK_TARGET));
}

} // namespace zanderly::shell
