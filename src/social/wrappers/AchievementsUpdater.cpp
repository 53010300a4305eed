/*
 * Runs one publishing job as a chain of callbacks: start settles the permission, readPublished
 * asks for what the network already holds, leaveOutPublished posts the rest, and finish reports
 * back. A declined permission or a failed read goes straight to finish with nothing posted.
 */
#include "social/wrappers/AchievementsUpdater.h"

#include "extensions/facebook/Facebook.h"
#include "extensions/facebook/GraphRequest.h"
#include "social/wrappers/PermissionUpdater.h"
#include "social/wrappers/SdkCallbacks.h"

namespace zanderly::social {
namespace {

constexpr std::string_view kPublishedPath = "/me/achievements/";
constexpr std::string_view kPostPath = "me/achievements";

} // namespace

AchievementsUpdater::AchievementsUpdater(Value links, std::function<void(AchievementsUpdater&)> finished)
    : _links(std::move(links)), _finished(std::move(finished)), _permissions(make<PermissionUpdater>()) {}

void AchievementsUpdater::start() {
    using extensions::Permission::PUBLISH_ACTIONS;
    if (PermissionUpdater::isGranted(PUBLISH_ACTIONS)) {
        readPublished();
        return;
    }
    if (PermissionUpdater::isDeclined(PUBLISH_ACTIONS)) {
        finish();
        return;
    }
    _permissions->onGranted.addOnce(this, &AchievementsUpdater::readPublished);
    _permissions->onDeclined.addOnce(this, &AchievementsUpdater::finish);
    _permissions->requestForPublish(PUBLISH_ACTIONS);
}

void AchievementsUpdater::readPublished() {
    // The permission is settled here, so a later decline must not end the job while the answer is
    // awaited.
    _permissions->onDeclined.remove(this, &AchievementsUpdater::finish);
    // Held weakly, since the answer may arrive after the owner has let go of this object.
    const Weak<AchievementsUpdater> self(this);
    const auto callback = make<sdk::GraphCallback>(
        [self](const Value& answer) {
            if (self)
                self->leaveOutPublished(answer);
        },
        [self] {
            if (self)
                self->finish();
        });
    extensions::GraphRequest::newGraphPathRequest(kPublishedPath, callback, Value::record()).execute();
}

void AchievementsUpdater::leaveOutPublished(const Value& answer) {
    for (const Value entry : answer["data"].items())
        _links.erase(entry["data"]["url"].toText());
    // Replies to the posts are neither awaited nor looked at, so finish means sent, not accepted.
    const auto ignored = make<sdk::GraphCallback>([](const Value&) {});
    for (const Field field : _links.fields()) {
        if (const std::string link = field.key.toText(); !link.empty())
            extensions::GraphRequest::newPostRequest(kPostPath, Value::record({{"achievement", link}}), ignored)
                .execute();
    }
    finish();
}

// The callback is moved out and called last: it may destroy this object, and a second finish finds
// it empty.
void AchievementsUpdater::finish() {
    _permissions->onGranted.removeAll();
    _permissions->onDeclined.removeAll();
    // The owner lets go of this one here.
    if (const auto finished = std::exchange(_finished, {}))
        finished(*this);
}

} // namespace zanderly::social
