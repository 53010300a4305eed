/*
 * Keeps a list of listeners for each action, in order of registration, and hands them the action's
 * data. `find` and `remove` work together through an entry's serial: the first answers it, the
 * second erases by it. An entry whose source has ended can stay in its list, where it is passed
 * over; `insert` sweeps such entries out of the action's list.
 */
#include "link/session/ServerResponseManager.h"

#include <algorithm>

namespace zanderly::link {

void ServerResponseManager::unregisterAll(const Object* source) {
    for (auto& [action, items] : _registrations)
        std::erase_if(items, [source](const RegisteredItem& item) { return item.source == source; });
}

bool ServerResponseManager::isAnyRegistered(std::string_view action) const {
    const auto found = _registrations.find(action);
    // Finding the action is not enough: its list stays in the map after the last entry is erased,
    // and the sources left in it may have ended.
    return found != _registrations.end() &&
           std::ranges::any_of(found->second, [](const RegisteredItem& item) { return bool(item.source); });
}

void ServerResponseManager::dispatch(std::string_view action, const Value& data) {
    const auto found = _registrations.find(action);
    if (found == _registrations.end())
        return;
    // A callback may register and unregister: the alerts manager does both while it rebuilds.
    const std::vector<RegisteredItem> items = found->second;
    for (const RegisteredItem& item : items) {
        // A one-time entry is erased before its callback runs, so a nested dispatch of the same
        // action cannot call it again. If `remove` finds it already gone, the copied entry is
        // passed over.
        if (item.source && (!item.once || remove(action, item.serial)))
            item.callback(data);
    }
}

void ServerResponseManager::insert(std::string_view action, RegisteredItem item) {
    std::vector<RegisteredItem>& items = _registrations[std::string(action)];
    std::erase_if(items, [](const RegisteredItem& old) { return !old.source; });
    items.push_back(std::move(item));
}

ServerResponseManager::Serial ServerResponseManager::find(const Object& source, std::string_view action,
                                                          MethodKey method) const {
    const auto found = _registrations.find(action);
    if (found == _registrations.end())
        return kNoSerial;
    const auto& items = found->second;
    const auto newest = std::find_if(items.rbegin(), items.rend(), [&](const RegisteredItem& item) {
        return item.source == &source && item.method == method;
    });
    // `kNoSerial` is 0 and the first serial given is 1, so passing a failed search on to `remove`
    // erases nothing.
    return newest == items.rend() ? kNoSerial : newest->serial;
}

bool ServerResponseManager::remove(std::string_view action, Serial serial) {
    const auto found = _registrations.find(action);
    return found != _registrations.end() &&
           std::erase_if(found->second, [serial](const RegisteredItem& item) { return item.serial == serial; }) > 0;
}

} // namespace zanderly::link
