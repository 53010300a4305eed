#include "vexlin/Notifier.h"

#include <algorithm>
#include <stdexcept>

namespace zanderly::vexlin {

const platform::TouchEvent& Notifier::Payload::asTouch() const {
    if (!touch)
        throw std::logic_error("A listener expects a touch that its event does not carry");
    return *touch;
}

const std::string& Notifier::Payload::asText() const {
    static const std::string none;
    return text ? *text : none;
}

void Notifier::removeListener(std::string_view type, ListenerId id) {
    if (Channel* found = find(type)) {
        found->persistent.remove(id);
        found->singleTime.remove(id);
    }
}

void Notifier::removeListeners(const Object* owner) {
    for (Channel& each : _channels) {
        each.persistent.removeOwner(owner);
        each.singleTime.removeOwner(owner);
    }
}

void Notifier::removeAllListeners(std::string_view type) {
    std::erase_if(_channels, [type](const Channel& each) { return type.empty() || each.type == type; });
}

bool Notifier::hasListeners(std::string_view type) const {
    const Channel* found = find(type);
    return found && !(found->persistent.empty() && found->singleTime.empty());
}

void Notifier::deliver(std::string_view type, const Payload& payload) {
    const Channel* found = find(type);
    if (!found)
        return;
    found->persistent.dispatch(payload);

    // Those listeners may have moved or removed the channel.
    if (Channel* again = find(type)) {
        const Listeners spent = std::move(again->singleTime);
        spent.dispatch(payload);
    }
}

Notifier::Channel& Notifier::channel(std::string_view type) {
    if (Channel* found = find(type))
        return *found;
    // Most nodes that are listened to at all are listened to for one or two types.
    if (_channels.empty())
        _channels.reserve(2);
    return _channels.emplace_back(Channel{std::string(type)});
}

Notifier::Channel* Notifier::find(std::string_view type) {
    const auto found = std::ranges::find(_channels, type, &Channel::type);
    return found == _channels.end() ? nullptr : &*found;
}

const Notifier::Channel* Notifier::find(std::string_view type) const {
    return const_cast<Notifier*>(this)->find(type);
}

} // namespace zanderly::vexlin
