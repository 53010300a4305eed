#pragma once

#include "base/Signal.h"

namespace zanderly::link {

/// Tells the player that a download has failed, and fires `retry` when they ask for another attempt. On a device that
/// cannot ask, it fires by itself after a while. Its owner keeps it until then.
class LoadErrorDialog : public virtual Object {
public:
    Signal<> retry;

    /// The kind is one of the download manager's error levels.
    explicit LoadErrorDialog(std::string_view errorKind);

private:
    void constructed() override;

    bool _isOutOfSpace;
};

} // namespace zanderly::link
