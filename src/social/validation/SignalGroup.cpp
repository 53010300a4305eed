/*
 * Counts down the signals it listens to and announces the end when the last has fired, or early
 * through terminate; signals must be added before prepare, which fixes the count.
 */
#include "social/validation/SignalGroup.h"

namespace zanderly::social {

void SignalGroup::prepare() {
    _remaining = numSignals();
    for (const Source& source : std::vector(_sources))
        if (source.holder.lock())
            source.listen(*this);
}

void SignalGroup::onSignal() {
    // A signal that was already under way when the group was ended still reaches it.
    if (_remaining <= 0)
        return;
    if (--_remaining <= 0)
        onCompleted.dispatch();
}

void SignalGroup::terminate() {
    unsubscribe();
    if (_remaining > 0) {
        // Zeroed before the dispatch, so that listeners find the group completed and may prepare
        // it again.
        _remaining = 0;
        onCompleted.dispatch();
    }
}

void SignalGroup::removeAll() {
    unsubscribe();
    _sources.clear();
    _remaining = 0;
}

void SignalGroup::unsubscribe() {
    for (const Source& source : _sources)
        if (source.holder.lock())
            source.stop(*this);
}

void SignalGroup::dispose() {
    onCompleted.removeAll();
    unsubscribe();
    _sources.clear();
}

} // namespace zanderly::social
