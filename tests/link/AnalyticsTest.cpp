#include "link/AnalyticsManager.h"
#include "link/analytics/FlurryAnalyticsTool.h"
#include "support/LinkTest.h"

namespace zanderly::link {
namespace {

using Analytics = LinkTest;

TEST_F(Analytics, SessionsFollowActivationAndChangesNeedASource) {
    const auto service = installExtension(FlurryAnalyticsTool::kExtensionId);
    service->answer("init", true);
    const auto analytics = make<AnalyticsManager>();
    service->calls.clear();

    const Value cost = json::decode(R"([["gold",-50],["wood",-3]])");
    setActive(false);
    setActive(true);
    analytics->sendPropertyChangeArray(cost, "");
    analytics->sendPropertyChangeArray(cost, "hasten");

    std::vector<std::string> calls;
    for (const auto& call : service->calls)
        calls.push_back(call.function + json::encode(call.arguments));
    EXPECT_THAT(calls, testing::ElementsAre(
                           "endSession[]", "startSession[]",
                           R"(logEvent["property_change",{"id":"gold","change":-50,"source":"hasten"},false])",
                           R"(logEvent["property_change",{"id":"wood","change":-3,"source":"hasten"},false])"));
}

} // namespace
} // namespace zanderly::link
