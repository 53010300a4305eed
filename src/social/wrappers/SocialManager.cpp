#include "social/wrappers/SocialManager.h"

#include "economy/drops/DropManager.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "link/session/ClientToServer.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/StageUtil.h"
#include "shell/TimeManager.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/SNS.h"
#include "social/requests/SocialRequest.h"
#include "social/wrappers/WrappersManager.h"

#include <cstdint>
#include <limits>

namespace zanderly::social {
namespace {

constexpr std::string_view kNextShare = "next_share";
constexpr std::string_view kShareReward = "share_reward";
constexpr std::string_view kShareRewardTimeout = "share_reward_timeout";
constexpr std::string_view kShare = "share";
/// The reward is settled before anyone else hears of the share.
constexpr std::int32_t kFirst = std::numeric_limits<std::int32_t>::max();

} // namespace

void SocialManager::constructed() {
    Object::constructed();
    for (const Ref<ISocialNetwork>& network : G::wrappersMgr->getWrappers<ISocialNetwork>())
        network->onProfileReady.add(this, &SocialManager::profileReady);
    for (const Ref<IShare>& sharer : G::wrappersMgr->getWrappers<IShare>())
        sharer->onRequestResult.add(this, &SocialManager::requestResult, kFirst);
}

Ref<ISocialNetwork> SocialManager::getWrapper(std::string_view typeOrAlias) const {
    if (Ref<ISocialNetwork> network = G::wrappersMgr->getWrapper(typeOrAlias).as<ISocialNetwork>())
        return network;
    for (const Ref<ISocialNetwork>& network : G::wrappersMgr->getWrappers<ISocialNetwork>()) {
        if (network->getAlias() == typeOrAlias)
            return network;
    }
    return nullptr;
}

void SocialManager::profileReady(const std::string& type) {
    if (const Ref<ISocialNetwork> network = getWrapper(type))
        G::authorization->sns().registerNetwork(*network);
    onProfileReady.dispatch(type);
}

void SocialManager::requestResult(const std::string& type, const SocialRequest& request) {
    if (request.cancel || request.error || request.type != kShare)
        return;
    const Value nextShare = G::property->getValue(kNextShare);
    if ((nextShare.truthy() ? nextShare.toNumber() : 0) <= G::timeMgr->getCurrentTime())
        reward();
    onShare.dispatch(type);
}

void SocialManager::reward() {
    const double now = G::timeMgr->getCurrentTime();
    G::property->setValue(kNextShare, now + G::cnt->getParameter(kShareRewardTimeout).toNumber());
    G::c2s->collect_share_reward();
    const Value rewards = G::cnt->getParameter(kShareReward);
    using namespace shell::StageUtil;
    // A share that had to log in first ends while the login's answer is on its way, and the hero who tells of the
    // linked account would cover the whole reward: it is the player's at once, but flies once nothing is over it.
    G::dropMgr->dropAtTopOnceSeen({stageWidth() / 2, stageHeight() / 2}, rewards,
                                  [] { return !G::authorization->isLocked() && !G::screens->showsTip(); });
    G::analyticsMgr->sendPropertyChangeArray(rewards, link::PropertySourcesEnum::SHARE);
}

} // namespace zanderly::social
