/*
 * Turns what happens in the game into named events with small parameter records and hands them to
 * every analytics tool. The event methods share logEvent, while sessions and the player id have
 * their own tool calls. The application loop drives the sessions: activation starts one, and
 * deactivation, suspension or exit ends it. _player supplies the level and the conversion state
 * for the events about first times.
 */
#include "link/analytics/AnalyticsManager.h"

#include "link/analytics/AnalyticsEventId.h"
#include "link/analytics/AnalyticsPlayer.h"
#include "link/analytics/FlurryAnalyticsTool.h"
#include "platform/Loop.h"
#include "shell/logging/Logger.h"

namespace zanderly::link {

using namespace AnalyticsEventId;

AnalyticsManager::AnalyticsManager(AnalyticsPlayer& player) : _player(player) {}

// Creates the tools before subscribing, so that an activation finds them ready to start a session.
void AnalyticsManager::constructed() {
    Object::constructed();
    init();
    platform::Loop& loop = platform::loop();
    loop.activated.add(this, &AnalyticsManager::onActivate);
    loop.deactivated.add(this, &AnalyticsManager::onDeactivate);
    // Suspension shares the handler of deactivation, and exit ends the session as well, so
    // endSession can reach the tools more than once without a start in between.
    loop.suspended.add(this, &AnalyticsManager::onDeactivate);
    loop.exiting.add(this, &AnalyticsManager::onTerminate);
}

void AnalyticsManager::init() {
    shell::Logger::warn_no_id("[AnalyticsManager:init]1");
    // A further tool only needs an entry here, since the senders loop over the list.
    _analyticsTools = {make<FlurryAnalyticsTool>()};
    for (const Ref<IAnalyticsTool>& tool : _analyticsTools)
        tool->init();
}

void AnalyticsManager::onActivate() {
    shell::Logger::warn_no_id("[AnalyticsManager:onActivate]1");
    startSession();
}

void AnalyticsManager::onDeactivate() {
    shell::Logger::warn_no_id("[AnalyticsManager:onDeactivate]1");
    endSession();
}

void AnalyticsManager::onTerminate() {
    shell::Logger::warn_no_id("[AnalyticsManager:onTerminate]1");
    endSession();
}

void AnalyticsManager::startSession() {
    for (const Ref<IAnalyticsTool>& tool : _analyticsTools)
        tool->startSession();
}

void AnalyticsManager::endSession() {
    for (const Ref<IAnalyticsTool>& tool : _analyticsTools)
        tool->endSession();
}

void AnalyticsManager::sendPlayerId(std::string_view playerId) {
    for (const Ref<IAnalyticsTool>& tool : _analyticsTools)
        tool->sendPlayerId(playerId);
}

// Events go out untimed, and null parameters stand for an event without details.
void AnalyticsManager::logEvent(std::string_view event, const Value& parameters) {
    for (const Ref<IAnalyticsTool>& tool : _analyticsTools)
        tool->logEvent(event, parameters, false);
}

void AnalyticsManager::sendApplicationInstallEvent() {
    logEvent(APPLICATION_INSTALL);
}

void AnalyticsManager::sendApplicationUpdateEvent() {
    logEvent(APPLICATION_UPDATE);
}

void AnalyticsManager::sendSplashShow() {
    logEvent(SPLASH_SCREEN);
}

void AnalyticsManager::sendContentStartUpdate() {
    logEvent(CONTENT_UPDATE_START);
}

void AnalyticsManager::sendContentEndUpdate() {
    logEvent(CONTENT_UPDATE_END);
}

void AnalyticsManager::sendAssetsUpdateStart() {
    logEvent(ASSETS_UPDATE_START);
}

void AnalyticsManager::sendAssetsUpdateEnd() {
    logEvent(ASSETS_UPDATE_END);
}

void AnalyticsManager::sendGameLoadEnd() {
    logEvent(GAME_LOAD_END);
}

void AnalyticsManager::sendIntroShow() {
    logEvent(INTRO_SHOW);
}

void AnalyticsManager::sendIntroEnd(std::int32_t timeInSeconds) {
    logEvent(INTRO_END, Value::record({{"stopTime", timeInSeconds}}));
}

void AnalyticsManager::sendTutorialStep(const Value& tutorialStepId) {
    logEvent(TUTORIAL_STEP, Value::record({{"tutorialStepId", tutorialStepId}}));
}

void AnalyticsManager::sendQuestFinish(const Value& questId) {
    logEvent(QUEST_FINISH, Value::record({{"questId", questId}}));
}

void AnalyticsManager::sendLevelUp(std::int32_t level) {
    logEvent(LEVEL_UP, Value::record({{"levelUp", level}}));
}

// Writes type and id into the caller's own record, replacing entries under those keys, so args is
// changed after the call.
void AnalyticsManager::sendPerform(const Value& type, const Value& id, const Value& args) {
    args.set("type", type);
    args.set("id", id);
    logEvent(PERFORM, args);
}

void AnalyticsManager::sendPurchaseInapp(const Value& itemId) {
    // convert both marks the player and answers whether this was the first time, so it must be
    // asked only once per purchase. A first purchase gives two events, first_purchase_inapp and
    // then purchase_inapp.
    if (_player->convert())
        sendFirstPurchaseInapp(itemId);
    logEvent(PURCHASE_INAPP, Value::record({{"itemId", itemId}}));
}

void AnalyticsManager::sendFirstPurchaseInapp(const Value& itemId) {
    logEvent(FIRST_PURCHASE_INAPP, Value::record({{"itemId", itemId}, {"level", _player->level()}}));
}

void AnalyticsManager::sendAnimalKidnap(const Value& animalId, bool paid) {
    // The tools receive the key as "payed", unlike the name of the parameter.
    logEvent(ANIMAL_KIDNAP, Value::record({{"animal_id", animalId}, {"payed", paid}}));
}

void AnalyticsManager::sendAnimalEscape(const Value& animalId) {
    logEvent(ANIMAL_ESCAPE, Value::record({{"animal_id", animalId}}));
}

void AnalyticsManager::sendFriendVisit() {
    logEvent(FRIEND_VISIT);
}

// Unlike with a purchase, nothing here tests for the first time: the caller decides which
// invitation is the first, and friend_invite is not sent along.
void AnalyticsManager::sendFirstFriendInvite(std::string_view source) {
    logEvent(FIRST_FRIEND_INVITE, Value::record({{"source", source}, {"level", _player->level()}}));
}

void AnalyticsManager::sendFriendInvite(std::string_view source) {
    logEvent(FRIEND_INVITE, Value::record({{"source", source}}));
}

void AnalyticsManager::sendSurveyVote(const Value& surveyId, std::string_view vote) {
    logEvent(SURVEY_VOTE, Value::record({{"survey_id", surveyId}, {"vote", vote}}));
}

void AnalyticsManager::sendPropertyChange(const Value& propertyId, std::int32_t change, std::string_view source) {
    // sendPropertyChangeArray relies on this test and passes its source on unchecked.
    if (!source.empty())
        logEvent(PROPERTY_CHANGE, Value::record({{"id", propertyId}, {"change", change}, {"source", source}}));
}

// With the source "quest", the pairs gold 100 and wood -5 become two events. An empty list or an
// empty source sends none.
void AnalyticsManager::sendPropertyChangeArray(const Value& properties, std::string_view source) {
    for (const Value property : properties.items())
        sendPropertyChange(property[0], property[1].toInt32(), source);
}

} // namespace zanderly::link
