/*
 * Fetches one page of friends for each makeRequest() and appends its rows to the cached data,
 * keeping the cursor from which the next call continues.
 */
#include "social/wrappers/InvitableFriendsRequest.h"

#include "extensions/facebook/GraphRequest.h"
#include "social/wrappers/SdkCallbacks.h"

namespace zanderly::social {
namespace {

constexpr std::string_view kPath = "/me/invitable_friends";
constexpr std::string_view kFields = "name,picture.width(200).height(200)";

} // namespace

void InvitableFriendsRequest::makeRequest() {
    Value parameters = Value::record({{"fields", kFields}, {"excluded_ids", "[]"}, {"limit", getLimit()}});
    // Without a token the parameter is left out, and the answer is the first page.
    if (!_nextPageToken.empty())
        parameters.set("after", _nextPageToken);
    // The request may be let go while its answer is on the way, and both closures then do nothing.
    const Weak<InvitableFriendsRequest> self(this);
    const auto callback = make<sdk::GraphCallback>(
        [self](const Value& answer) {
            if (self)
                self->onPage(answer);
        },
        [self] {
            if (self)
                self->requestFailed();
        });
    extensions::GraphRequest::newGraphPathRequest(kPath, callback, parameters).execute();
}

void InvitableFriendsRequest::onPage(const Value& answer) {
    for (const Value entry : answer["data"].items()) {
        _cachedData.push(Value::record(
            {{"id", entry["id"]}, {"name", entry["name"]}, {"picture", entry["picture"]["data"]["url"]}}));
    }
    const Value paging = answer["paging"];
    // The cursor counts only when the answer also names a next page, because a last page can still
    // carry cursors. An empty token then marks the end, and both fields are set before completion
    // is reported.
    _nextPageToken = paging["next"].isNullish() ? "" : paging["cursors"]["after"].textOr();
    _last = _nextPageToken.empty();
    requestComplete();
}

} // namespace zanderly::social
