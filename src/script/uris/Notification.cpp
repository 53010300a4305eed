#include "script/uris/Notification.h"

#include "script/uris/Listener.h"

namespace zanderly::script {

Notification::Notification(std::vector<Ref<Listener>> listeners, std::int32_t amount)
    : _listeners(std::move(listeners)), _amount(amount) {
    if (_listeners.size() > 1)
        std::ranges::stable_sort(_listeners, std::greater(), &Listener::getPriority);
}

void Notification::advanceAll() const {
    // A copy, since a listener may destroy whatever holds this notification.
    const std::int32_t amount = _amount;
    for (const Ref<Listener>& listener : std::vector(_listeners))
        listener->advance(amount);
}

} // namespace zanderly::script
