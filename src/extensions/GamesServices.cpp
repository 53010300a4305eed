/*
 * Drives the native games extension through one shared instance. `initialize` opens the
 * extension's context and puts a RequestQueue on it; until then plain calls answer an empty value
 * and queued requests are dropped. Status events from that one context serve two listeners: the
 * queue picks out the answers to getAchievements and getPlayerScore by their codes, while
 * `onStatus` passes sign-in results to the login callback.
 */
#include "extensions/GamesServices.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "extensions/Bridge.h"
#include "extensions/RequestQueue.h"
#include "platform/OperatingSystem.h"

namespace zanderly::extensions {
namespace {

Ref<Object>& instanceSlot() {
    return Bridges::current().instances[std::string(GamesServices::kIdentifier)];
}

std::vector<GamesServices::Achievement> achievementsOf(const Value& list) {
    std::vector<GamesServices::Achievement> achievements;
    for (const Value item : list.items()) {
        achievements.push_back({.id = item["id"].textOr(),
                                .name = item["name"].textOr(),
                                .description = item["description"].textOr(),
                                .type = item["type"].toInt32(),
                                .state = item["state"].toInt32(),
                                .progress = item["progress"].toInt32(),
                                .overall = item["overall"].toInt32()});
    }
    return achievements;
}

} // namespace

GamesServices::GamesServices() {
    // `getInstance` fills the slot only after this constructor has returned, so its own call
    // passes and a later direct construction throws.
    if (instanceSlot())
        throw std::logic_error("Only one instance of GamesServices class can be created!");
}

bool GamesServices::isSupported() {
    return platform::extensions().has(kIdentifier) &&
           text::contains(text::toLower(platform::systemInfo().manufacturer), "android");
}

GamesServices& GamesServices::getInstance() {
    Ref<Object>& instance = instanceSlot();
    if (!instance)
        instance = make<GamesServices>();
    return *instance.as<GamesServices>();
}

void GamesServices::initialize(std::string_view serviceType, Ref<ILoginResultCallback> callback) {
    GamesServices& self = getInstance();
    // The context doubles as the mark of a finished initialization: a second call leaves here, and
    // its callback is not stored.
    if (self._context || !platform::extensions().has(kIdentifier))
        return;
    self._context = platform::extensions().createContext(kIdentifier, serviceType);
    self._queue = make<RequestQueue>(*self._context);
    self._signInCallback = std::move(callback);
    // `onStatus` uses the callback without a null check, so it must be registered only when there
    // is one.
    if (self._signInCallback)
        self._context->status.add(&self, &GamesServices::onStatus);
}

void GamesServices::getAchievements(Ref<IAchievementsLoadedCallback> callback) {
    AsyncRequest request{.function = "getAchievements", .answerCodes = {"GSE_ACHIEVEMENTS_LOADED"}};
    if (callback) {
        // The captured Ref keeps the callback alive until the answer comes, however long the
        // request waits in the queue.
        request.handleResponse = [callback](const platform::StatusEvent& answer) {
            callback->onResult(achievementsOf(json::decode(answer.level)));
        };
    }
    if (_queue)
        _queue->execute(std::move(request));
}

void GamesServices::getPlayerScore(std::string_view id, LeaderboardVariant variant,
                                   Ref<IPlayerScoreLoadedCallback> callback) {
    // The variant travels as its number, so LEADERBOARD_WEEKLY is sent as 1; renumbering the enum
    // would change what is asked.
    AsyncRequest request{.function = "getPlayerScore",
                         .arguments = Value::list({id, static_cast<int>(variant)}),
                         .answerCodes = {"GSE_PLAYER_SCORE_LOADED"}};
    if (callback) {
        request.handleResponse = [callback](const platform::StatusEvent& answer) {
            const Value entry = json::decode(answer.level);
            // Filled by position: the order must stay that of Score's fields, as swapping rank and
            // score would still compile.
            callback->onResult({entry["player"].textOr(), entry["rank"].toInt32(), entry["score"].toInt32()});
        };
    }
    if (_queue)
        _queue->execute(std::move(request));
}

Value GamesServices::call(std::string_view function, std::initializer_list<Value> arguments) const {
    return _context ? _context->call(function, arguments) : Value();
}

void GamesServices::onStatus(const platform::StatusEvent& event) {
    // The failure code comes as decimal text in the level, so "4" reaches onSignInFail as 4.
    if (event.code == "GSE_AUTH_SIGN_IN_SUCCESS")
        _signInCallback->onSignInSuccess();
    else if (event.code == "GSE_AUTH_SIGN_IN_FAIL")
        _signInCallback->onSignInFail(toInt32(parseInt(event.level, 10)));
    else if (event.code == "GSE_AUTH_SIGN_OUT")
        _signInCallback->onSignOut();
}

} // namespace zanderly::extensions
