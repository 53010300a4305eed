/*
 * Checks which events reach the Flurry extension when AnalyticsManager is told of activation,
 * property changes and purchases. A scripted extension is installed first and records the calls
 * made to it; the manager is then built, the record is cleared, and what follows is compared in
 * order.
 */
#include "link/analytics/AnalyticsManager.h"
#include "link/analytics/FlurryAnalyticsTool.h"
#include "script/properties/PlayerForAnalytics.h"
#include "script/properties/PlayerProperties.h"
#include "script/targets/TargetGame.h"
#include "script/uris/Uris.h"
#include "support/LinkTest.h"

namespace zanderly::link {
namespace {

using Analytics = LinkTest;

TEST_F(Analytics, SessionsFollowActivationAndChangesNeedASource) {
    const auto service = installExtension(FlurryAnalyticsTool::kExtensionId);
    service->answer("init", true);
    const auto analytics = make<AnalyticsManager>(*make<script::PlayerForAnalytics>());
    // Drops the calls made while the manager was being built, so the list below holds only what
    // this test causes.
    service->calls.clear();

    const Value cost = json::decode(R"([["gold",-50],["wood",-3]])");
    setActive(false);
    setActive(true);
    analytics->sendPropertyChangeArray(cost, "");
    // Each pair of the cost becomes an event of its own, tagged with the source; the send before
    // this one leaves no call.
    analytics->sendPropertyChangeArray(cost, "hasten");

    std::vector<std::string> calls;
    for (const auto& call : service->calls)
        calls.push_back(call.function + json::encode(call.arguments));
    EXPECT_THAT(calls, testing::ElementsAre(
                           "endSession[]", "startSession[]",
                           R"(logEvent["property_change",{"id":"gold","change":-50,"source":"hasten"},false])",
                           R"(logEvent["property_change",{"id":"wood","change":-3,"source":"hasten"},false])"));
}

TEST_F(Analytics, OnlyTheFirstPurchaseConvertsThePlayer) {
    const auto service = installExtension(FlurryAnalyticsTool::kExtensionId);
    service->answer("init", true);
    const auto analytics = make<AnalyticsManager>(*make<script::PlayerForAnalytics>());
    setTables(R"({"properties": [{"id": "level"}]})");
    G::uris = make<script::Uris>();
    G::property = make<script::PlayerProperties>(*make<script::TargetGame>());
    // The purchase event below takes its level, 4, from here.
    G::property->setup(Value::record({{"level", 4}}));
    service->calls.clear();

    analytics->sendPurchaseInapp("a");
    analytics->sendPurchaseInapp("b");
    // Two purchases make three calls: the one for "a" opens with first_purchase_inapp, and the
    // last is an ordinary purchase_inapp.
    ASSERT_EQ(service->calls.size(), 3U);
    EXPECT_EQ(json::encode(service->calls[0].arguments), R"(["first_purchase_inapp",{"itemId":"a","level":4},false])");
    EXPECT_EQ(service->calls[2].arguments[0], "purchase_inapp");
}

} // namespace
} // namespace zanderly::link
