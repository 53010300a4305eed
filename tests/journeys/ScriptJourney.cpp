/*
 * Plays one payment script twice on the server and checks the gold it adds and the run at which a
 * listener on that gold completes.
 */
#include "script/uris/Listener.h"
#include "support/Journey.h"

namespace zanderly {
namespace {

using ScriptJourney = Journey;

TEST_F(ScriptJourney, AServerScriptPaysGoldAndCompletesAListener) {
    start();
    const double gold = stock("gold");
    const auto saving = make<script::Listener>("saving", script::Uri{"properties", "add", "gold"}, 0, 50);
    int completions = 0;
    saving->completed.add(owner.get(), [&] { ++completions; });

    // The first action turns the 10 into 10 * 3 = 30, and the second adds that to the stock.
    const std::string_view payment = R"([
        ["gold", 10], ["rate", 3],
        {"type": "action", "name": "*", "target": "stack", "args": [["key", ["gold", "gold", "rate"]]]},
        {"type": "action", "name": "property", "target": "game", "args": [["operator", ["gold", "add"]]]}
    ])";
    runOnServer(payment);
    EXPECT_EQ(stock("gold"), gold + 30);
    EXPECT_EQ(completions, 0);

    runOnServer(payment);
    EXPECT_EQ(stock("gold"), gold + 60);
    // The first 30 fell short of the listener's 50; 60 passes it, once.
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace zanderly
