#pragma once

#include "base/Value.h"

#include <functional>

namespace zanderly::social {

class PermissionUpdater;

/// Publishes completed achievements on the social network, once it may, leaving out those that it has already.
class AchievementsUpdater : public virtual Object {
public:
    /// The links are a record of the achievements' addresses on the network to their ids. `finished` hears when the
    /// last request has been sent, or when there is nothing to send.
    AchievementsUpdater(Value links, std::function<void(AchievementsUpdater&)> finished);

    void start();

private:
    void readPublished();
    void leaveOutPublished(const Value& answer);
    void finish();

    Value _links;
    std::function<void(AchievementsUpdater&)> _finished;
    Ref<PermissionUpdater> _permissions;
};

} // namespace zanderly::social
