#include "link/session/Reply.h"

#include <algorithm>

namespace zanderly::link {

namespace {

/// Filled while the program starts, by the constants that declare the replies, and only read afterwards.
std::vector<const Reply*>& declarations() {
    static std::vector<const Reply*> replies;
    return replies;
}

} // namespace

Reply::Reply(std::string_view action, Unheard unheard) : _action(action), _unheard(unheard) {
    declarations().push_back(this);
}

Reply::Reply(std::string_view action, Handler handler) : _action(action), _handler(handler) {
    declarations().push_back(this);
}

const Reply* Reply::find(std::string_view action) {
    const std::vector<const Reply*>& replies = declarations();
    const auto found = std::ranges::find(replies, action, &Reply::action);
    return found == replies.end() ? nullptr : *found;
}

const std::vector<const Reply*>& Reply::all() {
    return declarations();
}

} // namespace zanderly::link
