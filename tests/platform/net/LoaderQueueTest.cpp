/*
 * Fills a queue that loads two items at a time with "a" to "d" and answers its requests by hand
 * through a scripted HTTP. After each step loading() gives the requests still open, which shows
 * what the queue started, dropped or put off.
 */
#include "platform/net/LoaderQueue.h"

#include "support/PlatformTest.h"

namespace zanderly::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoaderQueueTest : public PlatformTest {
protected:
    LoaderQueueTest() {
        for (const char* url : {"a", "b", "c", "d"})
            queue->append(*make<QueuedLoader>(url));
    }

    std::vector<std::string> loading() {
        // Lets pending work run first, since requests and answers take effect in a later turn. The
        // addresses come in the order of the requests.
        flush();
        std::vector<std::string> urls;
        for (const ScriptedHttp::Exchange& exchange : http.exchanges)
            if (exchange.isOpen())
                urls.push_back(exchange.request.url);
        return urls;
    }

    const Ref<LoaderQueue> queue = make<LoaderQueue>("queue", 2);
};

TEST_F(LoaderQueueTest, LoadsInOrderWithinItsLimitAndGoesOnAfterAFailure) {
    std::vector<std::string> errors;
    queue->itemFailed.add(owner.get(), [&](const std::string& error) { errors.push_back(error); });
    EXPECT_THAT(loading(), IsEmpty());
    queue->load();
    // Both places already belong to "a" and "b", so "e" waits, but ahead of "c".
    queue->prepend(*make<QueuedLoader>("e"));
    EXPECT_THAT(loading(), ElementsAre("a", "b"));

    http.lastTo("a").fail("gone");
    http.lastTo("b").respond("picture");
    EXPECT_THAT(loading(), ElementsAre("e", "c"));
    EXPECT_THAT(errors, ElementsAre("gone"));
    EXPECT_EQ(asText(queue->find("b")->data()), "picture");
}

TEST_F(LoaderQueueTest, APrioritisedItemDisplacesTheLastWhichLoadsAgainLater) {
    queue->load();
    // "b", the last of the two under way, gives up its place to "d". It goes back ahead of "c" and
    // is requested anew once "d" is done.
    queue->prioritize(*queue->find("d"));
    EXPECT_THAT(loading(), ElementsAre("a", "d"));
    http.lastTo("d").respond("");
    EXPECT_THAT(loading(), ElementsAre("a", "b"));
}

TEST_F(LoaderQueueTest, DisposingDropsEvenAnswersThatHaveArrived) {
    queue->load();
    const Ref<QueuedLoader> item = queue->find("a");
    item->completed.add(owner.get(), [] { ADD_FAILURE() << "A dropped item completed"; });
    http.lastTo("a").respond("late");
    // The answer has come but no turn has run since, so it is still undelivered when the queue is
    // disposed of.
    queue->dispose();
    EXPECT_THAT(loading(), IsEmpty());
    EXPECT_FALSE(queue->find("a"));
}

} // namespace
} // namespace zanderly::platform
