/*
 * Turns the arguments that the platform passes on opening into a link type with named values. Each
 * event runs through onInvoke() to run(), which puts itself off until the loading bar is complete
 * and the tutorial lock is open, and then to handle(), which parses the link, stores its arguments
 * by type and fires the signal. Only the latest link waits in _lastArguments, while parsed
 * arguments stay until clearArgs() takes them.
 */
#include "social/invoke/InvokeManager.h"

#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "platform/Loop.h"
#include "shell/Application.h"
#include "shell/G.h"

namespace zanderly::social {
namespace {

constexpr std::string_view kTutorialUnlock = "tutorial_unlock";

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// Percent escapes only: a "+" stays a "+", and an escape that is not one stays as written.
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must exist, so a "%4" at the end is copied as it is. "%41" gives 4 * 16 + 1
        // = 65, an "A".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                decoded.push_back(static_cast<char>(high * 16 + low));
                // With the loop's own step this passes all three characters of the escape.
                i += 2;
                continue;
            }
        }
        decoded.push_back(text[i]);
    }
    return decoded;
}

} // namespace

void InvokeManager::constructed() {
    Object::constructed();
    platform::loop().invoked.add(this, &InvokeManager::onInvoke);
}

Value InvokeManager::getArgs(std::string_view type) const {
    const auto found = _args.find(type);
    return found == _args.end() ? Value() : found->second;
}

Value InvokeManager::clearArgs(std::string_view type) {
    const auto found = _args.find(type);
    if (found == _args.end())
        return {};
    Value args = found->second;
    _args.erase(found);
    return args;
}

void InvokeManager::onInvoke(const std::vector<std::string>& arguments) {
    // An event without a link must not wipe one that is still waiting.
    if (!arguments.empty() && !arguments.front().empty())
        _lastArguments = arguments;
    run();
}

void InvokeManager::run() {
    if (!G::main || !G::main->isLoadingBarCompleted) {
        if (G::main)
            G::main->loadingBarCompleted.addOnce(this, &InvokeManager::run);
        return;
    }
    const Value lock = G::cnt->getParameter(kTutorialUnlock);
    if (!G::unlockMgr->isUnlocked(lock)) {
        G::unlockMgr->callWhenLockChange(lock, this, &InvokeManager::run);
        // A reload drops the lock's callbacks, so the link waits for the next loading too.
        G::main->loadingBarCompleted.addOnce(this, &InvokeManager::run);
        return;
    }
    handle();
}

void InvokeManager::handle() {
    // A link is spent once read: a later lock change or an empty event replays nothing.
    const std::vector<std::string> arguments = std::exchange(_lastArguments, {});
    if (arguments.empty() || arguments.front().size() > MAX_LINK_LENGTH)
        return;
    auto [type, args] = parse(arguments.front());
    // Stored before the signal, so that a listener can take them at once. A newer link of the same
    // type replaces arguments not yet taken.
    _args[type] = args;
    onInvoked.dispatch(type);
}

std::pair<std::string, Value> InvokeManager::parse(std::string_view link) {
    // Decoding comes before splitting, so an escaped "/", "?", "&" or "=" separates just like a
    // plain one. For example, "x/verify?code=12&new" gives the type "verify" with code = "12" and
    // new = null.
    const std::string decoded = percentDecoded(link);
    const std::size_t slash = decoded.rfind('/');
    const std::string segment = slash == std::string::npos ? decoded : decoded.substr(slash + 1);
    const std::size_t question = segment.find('?');
    // Without a "?" the type is empty and the whole segment becomes the one argument name, with a
    // null value.
    if (question == std::string::npos)
        return {"", Value::record({{segment, Value::null()}})};
    const Value args = Value::record();
    for (const std::string& piece : text::split(segment.substr(question + 1), "&")) {
        const std::vector<std::string> parts = text::split(piece, "=");
        args.set(parts.at(0), parts.size() > 1 ? Value(parts[1]) : Value::null());
    }
    return {segment.substr(0, question), args};
}

} // namespace zanderly::social
