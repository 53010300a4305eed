#pragma once

#include "base/Object.h"

#include <vector>

namespace zanderly::script {

class Listener;

/// The listeners that were chosen to hear of something, and by how much it advances them. The default has none.
class Notification {
public:
    Notification() = default;
    Notification(std::vector<Ref<Listener>> listeners, std::int32_t amount);

    /// Advances them, highest priority first, even those that have been unregistered since.
    void dispatch() const {
        if (!_listeners.empty())
            advanceAll();
    }

private:
    void advanceAll() const;

    std::vector<Ref<Listener>> _listeners;
    std::int32_t _amount = 0;
};

} // namespace zanderly::script
