/*
 * Keeps the wrappers in a map by type, with a separate list of types that holds their order of
 * preference. It also ties the wrappers that keep achievements to the achievement manager: single
 * progress goes out as it happens, while whole groups go out at logins, between the start and the
 * end of posting.
 */
#include "social/wrappers/WrappersManager.h"

#include "quests/achievements/AchievementManager.h"
#include "social/wrappers/FacebookWrapper.h"
#include "social/wrappers/GamesServicesWrapper.h"

#include <algorithm>

namespace zanderly::social {

WrappersManager::WrappersManager() = default;

void WrappersManager::constructed() {
    Object::constructed();
    // The order of registration is the first order of preference, until setDefault() changes it.
    registerWrapper(*make<FacebookWrapper>());
    registerWrapper(*make<GamesServicesWrapper>());
    if (const Ref<quests::AchievementManager>& achievements = quests::AchievementManager::current()) {
        achievements->postingStarted.add(this, &WrappersManager::postAtLogins);
        achievements->postingEnded.add(this, &WrappersManager::stopPostingAtLogins);
        achievements->progressed.add(this, &WrappersManager::post);
    }
}

void WrappersManager::registerWrapper(IWrapper& wrapper) {
    const std::string type = wrapper.getType();
    // A second wrapper of the same type replaces the first but keeps its place. Listing the type
    // twice would make getWrappers() return the wrapper twice.
    if (!_wrappers.contains(type))
        _order.push_back(type);
    _wrappers[type] = wrapper;
}

// The others keep their relative order: with A, B, C and C chosen, the list becomes C, A, B. A
// type that is not registered changes nothing.
void WrappersManager::setDefault(const IWrapper& wrapper) {
    const auto found = std::ranges::find(_order, wrapper.getType());
    if (found != _order.end())
        std::rotate(_order.begin(), found, found + 1);
}

Ref<IWrapper> WrappersManager::getWrapper(std::string_view type) const {
    const auto found = _wrappers.find(type);
    return found == _wrappers.end() ? nullptr : found->second;
}

void WrappersManager::postAtLogins() {
    for (const Ref<IAchievements>& wrapper : getWrappers<IAchievements>())
        wrapper->onLoggedIn.add(this, &WrappersManager::postAll);
}

void WrappersManager::stopPostingAtLogins() {
    for (const Ref<IAchievements>& wrapper : getWrappers<IAchievements>())
        wrapper->onLoggedIn.remove(this, &WrappersManager::postAll);
}

// The signal carries only the type, so the wrapper is looked up again.
void WrappersManager::postAll(const std::string& type) {
    const Ref<quests::AchievementManager>& achievements = quests::AchievementManager::current();
    if (const Ref<IAchievements> wrapper = getWrapper(type).as<IAchievements>(); wrapper && achievements)
        wrapper->submitAchievements(achievements->getGroups());
}

// Logins are not checked here, so a wrapper must cope with being called while logged out.
void WrappersManager::post(const quests::Achievement& achievement) {
    for (const Ref<IAchievements>& wrapper : getWrappers<IAchievements>())
        wrapper->submitAchievement(achievement);
}

} // namespace zanderly::social
