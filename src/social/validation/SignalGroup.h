#pragma once

#include "base/Signal.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace zanderly::social {

/// Waits for every signal of a list to fire once after `prepare`. A signal is named with the object that holds it, and
/// is left alone once that object is gone.
class SignalGroup final : public virtual Object {
public:
    Signal<> onCompleted;

    template <class... Args>
    void addSignal(Object& holder, Signal<Args...>& signal) {
        if (std::ranges::any_of(_sources, [&](const Source& source) { return source.signal == &signal; }))
            return;
        _sources.push_back({&signal, Weak<Object>(holder),
                            [&signal](SignalGroup& group) { signal.addOnce(&group, &SignalGroup::onSignal); },
                            [&signal](SignalGroup& group) { signal.remove(&group, &SignalGroup::onSignal); }});
    }
    template <class... Args>
    void removeSignal(Signal<Args...>& signal) {
        std::erase_if(_sources, [&](const Source& source) {
            if (source.signal != &signal)
                return false;
            signal.remove(this, &SignalGroup::onSignal);
            return true;
        });
    }

    /// Counts the signals again and listens once to each.
    void prepare();
    /// Stops waiting, and announces the end when signals were still awaited.
    void terminate();
    void removeAll();
    bool isCompleted() const { return _remaining <= 0; }
    int numSignals() const { return static_cast<int>(_sources.size()); }
    void dispose();

private:
    struct Source {
        const void* signal;
        Weak<Object> holder;
        std::function<void(SignalGroup&)> listen;
        std::function<void(SignalGroup&)> stop;
    };

    void onSignal();
    void unsubscribe();

    std::vector<Source> _sources;
    int _remaining = 0;
};

} // namespace zanderly::social
