#pragma once

#include "base/Object.h"

namespace zanderly::shell {
class RewardsEvent;
}

namespace zanderly::economy {

/// Raises the player's level when experience has been picked up. The rewards of the level that is left drop when the
/// level-up popup closes.
class LevelChecker final : public virtual Object {
public:
    /// Starts listening, and checks once at once.
    void init();
    void clean();

private:
    void onRewardsPickedUp(const shell::RewardsEvent& event);
};

} // namespace zanderly::economy
