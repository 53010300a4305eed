/*
 * Connects the game to Facebook: SDK start, login, profile, dialogs and achievements. SDK answers
 * come back through callbacks that hold this object weakly, and go out through signals that carry
 * the wrapper's type. After a login, onLoggedIn is dispatched first and onProfileReady follows, at
 * once if the profile is known or else when the tracker reports it. Invites and shares both end in
 * endDialog. Achievements are gathered into a record of links and handed to an
 * AchievementsUpdater, which stays in _publishers until it reports its end.
 */
#include "social/wrappers/FacebookWrapper.h"

#include "extensions/facebook/Dialogs.h"
#include "extensions/facebook/Facebook.h"
#include "extensions/facebook/Trackers.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "link/analytics/AnalyticsManager.h"
#include "quests/achievements/Achievement.h"
#include "quests/achievements/AchievementGroup.h"
#include "shell/BuildConfig.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "social/requests/SocialRequest.h"
#include "social/wrappers/AchievementsUpdater.h"
#include "social/wrappers/InvitableFriendsRequest.h"
#include "social/wrappers/SdkCallbacks.h"
#include "social/wrappers/WrappersManager.h"

#include <algorithm>

namespace zanderly::social {
namespace {

namespace Facebook = extensions::Facebook;

constexpr int kPictureSize = 200;
constexpr std::string_view kShare = "share";
constexpr std::string_view kGameRequest = "game_request";
constexpr std::string_view kFeeds = "feeds";

/// Lockit numbers become their texts, and every text is filled, one by one so that a parameter stays a text.
Value fillFeed(const Value& value, const Value& parameters) {
    if (value.isRecord()) {
        // A new record is built at each level, so the feed kept in the game's content is not
        // altered.
        Value filled = Value::record();
        for (const Field field : value.fields())
            filled.set(field.key.text(), fillFeed(field.value, parameters));
        return filled;
    }
    if (value.isList()) {
        Value filled = Value::list();
        for (const Value item : value.items())
            filled.push(fillFeed(item, parameters));
        return filled;
    }
    // In {"name": 12, "size": 0} the 12 is replaced by lockit text 12 with its parameters filled
    // in, while the 0 falls through to the last return unchanged.
    if (value.isNumber() && value.wholeOrZero() != 0)
        return link::LockitUtil::getTextWithParameters(G::cnt->getLockit(value), parameters);
    if (value.isText())
        return link::LockitUtil::getTextWithParameters(value.text(), parameters);
    return value;
}

} // namespace

void FacebookWrapper::constructed() {
    IWrapper::constructed();
    Facebook::initialize(make<sdk::InitializeCallback>([self = Weak<FacebookWrapper>(this)] {
        if (self)
            self->onSdkInitialized();
    }));
}

// The dispatch comes first and also runs a login that was waiting for the SDK.
void FacebookWrapper::onSdkInitialized() {
    onInitialized.dispatch(getType());
    // A login kept from an earlier run.
    if (isLoggedIn())
        onLoggedInToSdk();
}

// Before the SDK is ready the call parks itself on onInitialized and runs again from
// onSdkInitialized. A login that does not succeed sends no signal from here.
void FacebookWrapper::login() {
    if (!Facebook::isInitialized()) {
        onInitialized.addOnce(this, &FacebookWrapper::login);
        return;
    }
    Facebook::loginForRead({std::string(USER_FRIENDS)},
                           make<sdk::LoginCallback>([self = Weak<FacebookWrapper>(this)](bool succeeded) {
                               if (self && succeeded)
                                   self->onLoggedInToSdk();
                           }));
}

// Serves a fresh login as well as one kept by the SDK. Setting the default wrapper precedes
// onLoggedIn, so that its listeners run with this one already chosen.
void FacebookWrapper::onLoggedInToSdk() {
    G::wrappersMgr->setDefault(*this);
    onLoggedIn.dispatch(getType());
    if (const std::optional<extensions::Profile> profile = Facebook::getCurrentProfile()) {
        onProfileReady.dispatch(getType());
        return;
    }
    // Callback and tracker are built at the first login that lacks a profile, then reused by later
    // ones.
    if (!_profileCallback) {
        _profileCallback = make<sdk::ProfileCallback>(
            [self = Weak<FacebookWrapper>(this)](const std::optional<extensions::Profile>& current) {
                if (self)
                    self->onProfileChanged(current ? std::optional(current->id) : std::nullopt);
            });
        _profileTracker = make<extensions::ProfileTracker>(*_profileCallback);
    }
    _profileTracker->startTracking();
}

// An empty report leaves the tracker running; the first real id stops it before onProfileReady
// goes out.
void FacebookWrapper::onProfileChanged(const std::optional<std::string>& id) {
    if (!id)
        return;
    _profileTracker->stopTracking();
    onProfileReady.dispatch(getType());
}

bool FacebookWrapper::isLoggedIn() const {
    return Facebook::isLoggedIn();
}

void FacebookWrapper::logout() {
    Facebook::logout();
    // The next getInvitableFriends makes a new request, so friends of the old account are not
    // carried over. A reference taken earlier must not be used after this.
    _invitableFriends.reset();
    onLoggedOut.dispatch(getType());
}

// Both tests matter: a login can exist before its profile has arrived, and getId is then empty.
bool FacebookWrapper::isProfileReady() const {
    return isLoggedIn() && !getId().empty();
}

std::string FacebookWrapper::getId() const {
    const std::optional<extensions::Profile> profile = Facebook::getCurrentProfile();
    return profile ? profile->id : "";
}

std::string FacebookWrapper::getToken() const {
    const std::optional<extensions::AccessToken> token = Facebook::getCurrentAccessToken();
    return token ? token->token : "";
}

std::string FacebookWrapper::getProfilePictureUrl() const {
    return extensions::Profile::getProfilePictureUrl(kPictureSize, kPictureSize);
}

std::string FacebookWrapper::getAppLinkUrl() const {
    return BuildConfig::settings().facebookAppLinkURL;
}

// Named friends get a game request; an empty list opens the general app invite instead. Both
// report as game_request, so either counts as a friend invite when it succeeds.
void FacebookWrapper::invite(const std::vector<std::string>& ids) {
    SocialRequest request{.type = std::string(kGameRequest),
                          .args = Value::record({{"invitation_ids", Value::listOf(ids)}})};
    const auto ended = make<sdk::DialogCallback>(
        [self = Weak<FacebookWrapper>(this), request](const sdk::DialogCallback::Outcome& outcome) {
            if (!self)
                return;
            SocialRequest result = request;
            result.cancel = outcome.cancelled;
            result.error = outcome.error;
            self->endDialog(std::move(result));
        });
    if (!ids.empty()) {
        extensions::GameRequestDialog{.message = G::cnt->getLockit(TextIds::COME_RESCUE_ANIMALS),
                                      .recipients = ids,
                                      .title = G::cnt->getLockit(TextIds::JOIN_MY_VILLAGE)}
            .show(ended);
    } else {
        extensions::AppInviteDialog{.appLinkUrl = getAppLinkUrl(),
                                    .previewImageUrl = BuildConfig::settings().facebookInvitePreviewURL}
            .show(ended);
    }
}

PaginalRequest& FacebookWrapper::getInvitableFriends() {
    if (!_invitableFriends)
        _invitableFriends = make<InvitableFriendsRequest>();
    return *_invitableFriends;
}

Value FacebookWrapper::shareParameters(std::string_view feedId, const Value& parameters) {
    const Value feed = G::cnt->getData(kFeeds, feedId)[WrapperType::FACEBOOK];
    // A feed without a Facebook record yields an empty one, and share still shows the dialog.
    return fillFeed(feed.isRecord() ? feed : Value::record(), parameters);
}

void FacebookWrapper::share(std::string_view feedId, const Value& parameters) {
    const auto ended =
        make<sdk::DialogCallback>([self = Weak<FacebookWrapper>(this)](const sdk::DialogCallback::Outcome& outcome) {
            if (self)
                self->endDialog({.type = std::string(kShare), .cancel = outcome.cancelled, .error = outcome.error});
        });
    extensions::ShareLinkDialog{}.show(ended, shareParameters(feedId, parameters));
}

void FacebookWrapper::endDialog(SocialRequest request) {
    // Success needs neither a cancel nor an error. A finished share is reported to listeners but
    // sends no invite event.
    const bool succeeded = !request.cancel && !request.error;
    onRequestResult.dispatch(getType(), request);
    if (succeeded && request.type == kGameRequest)
        G::analyticsMgr->sendFriendInvite(WrapperType::FACEBOOK);
}

void FacebookWrapper::submitAchievement(const quests::Achievement& achievement) {
    if (isLoggedIn() && achievement.isComplete())
        publish(Value::record({{achievement.getData()["fb_link"].textOr(), achievement.getId()}}));
}

void FacebookWrapper::submitAchievements(const Groups& groups) {
    if (!isLoggedIn())
        return;
    // The links go into one record, so a single updater reads the published list once for the
    // whole batch.
    const Value links = Value::record();
    for (const Ref<quests::AchievementGroup>& group : groups) {
        for (const Ref<quests::Achievement>& achievement : group->getAchievements()) {
            if (achievement->isComplete())
                links.set(achievement->getData()["fb_link"].textOr(), achievement->getId());
        }
    }
    // With nothing completed no updater starts, so the player is not asked for the publish
    // permission.
    if (!links.empty())
        publish(links);
}

void FacebookWrapper::publish(const Value& links) {
    const Ref<AchievementsUpdater> publisher =
        make<AchievementsUpdater>(links, [self = Weak<FacebookWrapper>(this)](AchievementsUpdater& finished) {
            if (self)
                self->dropPublisher(finished);
        });
    // Stored before start, because a declined permission ends the job inside start and
    // dropPublisher must find it. The local reference keeps the object alive until start returns.
    _publishers.push_back(publisher);
    publisher->start();
}

void FacebookWrapper::dropPublisher(AchievementsUpdater& publisher) {
    // Matched by identity, as several updaters may be running at once.
    std::erase_if(_publishers, [&](const Ref<AchievementsUpdater>& held) { return held == &publisher; });
}

} // namespace zanderly::social
