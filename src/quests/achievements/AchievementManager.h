#pragma once

#include "base/Signal.h"
#include "base/Value.h"

#include <utility>

namespace zanderly::quests {

class Achievement;
class AchievementGroup;

/// The player's achievements: at every initialisation of the game it builds the groups from content and
/// asks the server for the progress, and the answer starts them.
class AchievementManager final : public virtual Object {
public:
    /// Made with the services of the process and let go of with them (app/GameSetup.cpp). Empty outside.
    static const Ref<AchievementManager>& current() { return _current; }
    static void setCurrent(Ref<AchievementManager> value) { _current = std::move(value); }

    // From the server's answer to the next clean, every service that keeps achievements is to be given all groups
    // whenever the player logs in to it; the social network's wrappers listen.
    Signal<> postingStarted;
    Signal<> postingEnded;
    /// A started achievement has moved on, and the services are to hear of it.
    Signal<const Achievement&> progressed;

    /// Builds the groups afresh and asks for "set_achievements".
    void init();
    /// Forgets the groups and stops waiting for the answer. May be called twice.
    void clean();

    /// Whether the answer has come, and the achievements run.
    bool isInited() const { return _inited; }
    /// In the order of their first row.
    const std::vector<Ref<AchievementGroup>>& getGroups() const { return _groups; }
    /// Empty before the answer, and for an unknown id.
    Ref<Achievement> getAchievement(std::string_view id) const;

private:
    AchievementGroup& groupOf(const std::string& id);
    void onSetAchievements(const Value& data);

    std::vector<Ref<AchievementGroup>> _groups;
    bool _inited = false;

    static inline Ref<AchievementManager> _current;
};

} // namespace zanderly::quests
