#pragma once

#include "quests/requirements/RequirementHandler.h"

namespace zanderly::quests {

/// One quest of a questline: its requirements, and its start and complete scripts, which wait while a panel is open
/// around an object so that a script never changes what the player is looking at.
class Quest final : public RequirementHandler {
public:
    static constexpr std::string_view STATE_REWARDED = "rewarded";
    static constexpr std::string_view STATE_UNREWARDED = "unrewarded";

    /// A row of "quests", or the day's copy of one.
    explicit Quest(Value row);

    const Value& getData() const { return _data; }
    /// Also gives up the scripts that still wait for the panel.
    void clean() override;

protected:
    void onStart() override;
    void onComplete() override;

private:
    void runStart();
    void runComplete();

    Value _data;
};

} // namespace zanderly::quests
