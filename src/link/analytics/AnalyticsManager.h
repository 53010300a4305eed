#pragma once

#include "base/Value.h"

namespace zanderly::link {

class AnalyticsPlayer;
class IAnalyticsTool;

/// Reports what the player does to the analytics tools, whose sessions follow the application's activation.
class AnalyticsManager : public virtual Object {
public:
    explicit AnalyticsManager(AnalyticsPlayer& player);

    void startSession();
    void endSession();
    void sendPlayerId(std::string_view playerId);

    void sendApplicationInstallEvent();
    void sendApplicationUpdateEvent();
    void sendSplashShow();
    void sendContentStartUpdate();
    void sendContentEndUpdate();
    void sendAssetsUpdateStart();
    void sendAssetsUpdateEnd();
    void sendGameLoadEnd();
    void sendIntroShow();
    void sendIntroEnd(std::int32_t timeInSeconds);

    void sendTutorialStep(const Value& tutorialStepId);
    void sendQuestFinish(const Value& questId);
    void sendLevelUp(std::int32_t level);
    /// Adds the initializer's type and id to the record of its parameters.
    void sendPerform(const Value& type, const Value& id, const Value& args);
    /// The first purchase also marks the player as converted.
    void sendPurchaseInapp(const Value& itemId);
    void sendFirstPurchaseInapp(const Value& itemId);
    void sendAnimalKidnap(const Value& animalId, bool paid);
    void sendAnimalEscape(const Value& animalId);
    void sendFriendVisit();
    void sendFirstFriendInvite(std::string_view source);
    void sendFriendInvite(std::string_view source);
    void sendSurveyVote(const Value& surveyId, std::string_view vote);

    /// A payment is a negative change. Nothing is sent without a source: a simulation gives the empty text.
    void sendPropertyChange(const Value& propertyId, std::int32_t change, std::string_view source);
    /// One event for each pair of property id and amount.
    void sendPropertyChangeArray(const Value& properties, std::string_view source);

private:
    void constructed() override;
    void init();
    void onActivate();
    void onDeactivate();
    void onTerminate();
    void logEvent(std::string_view event, const Value& parameters = nullptr);

    Ref<AnalyticsPlayer> _player;
    std::vector<Ref<IAnalyticsTool>> _analyticsTools;
};

} // namespace zanderly::link
