/*
 * Keeps one channel for each event type that was listened to, with a persistent and a single-time
 * list, and sends an event through both in that order. The channels lie in a vector that a running
 * listener can grow or shrink, so a pointer into it holds only until the next change, and
 * `deliver` looks its channel up anew between the lists.
 */
#include "vexlin/Notifier.h"

#include <algorithm>
#include <stdexcept>

namespace zanderly::vexlin {
namespace {

constexpr std::size_t kChannelsReserved = 4;

} // namespace

const platform::TouchEvent& Notifier::Payload::asTouch() const {
    if (!touch)
        throw std::logic_error("A listener expects a touch that its event does not carry");
    return *touch;
}

const std::string& Notifier::Payload::asText() const {
    // Static, because the caller gets a reference that must outlive this call.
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
    // A channel stays when its last listener is removed, so finding one does not prove that
    // anybody listens.
    return found && !(found->persistent.empty() && found->singleTime.empty());
}

void Notifier::deliver(std::string_view type, const Payload& payload) {
    const Channel* found = find(type);
    if (!found)
        return;
    found->persistent.dispatch(payload);

    // Those listeners may have moved or removed the channel.
    if (Channel* again = find(type)) {
        // The list is moved to a local before the calls: a single-time listener added meanwhile
        // goes to the channel and waits for the next event, and the channel itself may vanish
        // while these run.
        const Listeners spent = std::move(again->singleTime);
        spent.dispatch(payload);
    }
}

Notifier::Channel& Notifier::channel(std::string_view type) {
    if (Channel* found = find(type))
        return *found;
    // A clip or node of the world takes two or three types when it is made, so the list is made once with room.
    if (_channels.empty())
        _channels.reserve(kChannelsReserved);
    Channel& made = _channels.emplace_back();
    made.type = type;
    return made;
}

Notifier::Channel* Notifier::find(std::string_view type) {
    const auto found = std::ranges::find(_channels, type, &Channel::type);
    return found == _channels.end() ? nullptr : &*found;
}

const Notifier::Channel* Notifier::find(std::string_view type) const {
    return const_cast<Notifier*>(this)->find(type);
}

} // namespace zanderly::vexlin
