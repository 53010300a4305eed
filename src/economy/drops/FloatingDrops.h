#pragma once

#include "base/Object.h"
#include "base/Text.h"

namespace zanderly::shell {
class RewardsEvent;
}

namespace zanderly::economy {

/// Counts what has dropped and is not picked up yet, and keeps popups waiting for as long as there is any.
class FloatingDrops final : public virtual Object {
public:
    /// Stops counting and lifts its locks, without opening a popup that waits.
    void clean();
    bool any() const { return !_drops.empty(); }

private:
    void constructed() override;
    void onDropped(const shell::RewardsEvent& event);
    void onPickedUp(const shell::RewardsEvent& event);

    text::Map<std::int64_t> _drops;
};

} // namespace zanderly::economy
