/*
 * Drives the device's loader manager over small package files and records, in one list, the order
 * in which listeners hear of results. Loads make progress when a test calls flush, frame or
 * loseContext, so each test first sets up its loaders, then advances, then compares the list.
 * Batches come first, followed by the queue's order and time budget, and last by requests shared
 * between several owners.
 */
#include "base/Amf3.h"
#include "base/Compression.h"
#include "platform/image/ImageCodec.h"
#include "support/RendererTest.h"
#include "vexlin/loaders/LoaderManager.h"

namespace zanderly::vexlin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct LoadersTest : RendererTest {
    LoadersTest() {
        for (const char* name : {"a", "b", "c"})
            packageFiles().writeText(name, text::format("[\"{}\"]", name));
        packageFiles().write("picture", platform::encodePng(platform::Bitmap(3, 2)));
    }

    // The listener is tied to the fixture's owner and appends its word to the shared list, so the
    // list shows order as well as occurrence.
    LoaderListener note(const std::string& what) {
        return {owner.get(), [this, what] { heard.push_back(what); }};
    }

    // The batch starts without children so that the listeners are in place before a test adds any.
    // A child's completion is recorded under the child's own name, the batch's end as "complete"
    // or "error".
    Ref<BatchedLoader> watchedBatch() {
        auto batch = loaders.startBatchedLoader("batch", note("complete"));
        batch->addListener(events::kError, owner.get(), note("error").call);
        batch->addListener(events::kChildComplete, owner.get(),
                           [this](const std::string& child) { heard.push_back(child); });
        return batch;
    }

    Ref<Loader> textChild(const std::string& name) { return loaders.createTextLoader(name, name, true); }

    LoaderManager& loaders = device->loaderMgr();
    std::vector<std::string> heard;
};

TEST_F(LoadersTest, ABatchReadsEveryKindAndCompletesAfterItsLastChild) {
    packageFiles().write("packed", compression::deflate(amf3::encode(Value(42)), compression::Format::Raw));
    const auto batch = watchedBatch();
    // Starting the name "batch" again adds these children to the batch that is already being
    // watched, whose listeners then hear them.
    loaders.startBatchedLoader("batch", {},
                               {textChild("a"), loaders.createBinaryLoader("numbers", "packed", true),
                                loaders.createBitmapLoader("art", "picture", true)});
    EXPECT_THAT(heard, IsEmpty());
    flush();

    EXPECT_THAT(heard, ElementsAre("a", "numbers", "art", "complete"));
    EXPECT_EQ(batch->getTextChild("a")->getJSON()[0], "a");
    EXPECT_EQ(batch->getBinaryChild("numbers")->getAMF3(true), 42);
    // The manager finds by its url the same loader that the batch knows as "numbers".
    EXPECT_EQ(loaders.getBinaryLoader("packed")->getAMF3(true), 42);
    EXPECT_EQ(batch->getBitmapChild("art")->getBitmapData().width(), 3);
    // "art" names a bitmap loader, so asking for it as text throws instead of returning null.
    EXPECT_THROW(loaders.getTextLoader("art"), TypeError);
}

TEST_F(LoadersTest, ABatchWithAFailedChildEndsInAnErrorOnceNoChildIsLeft) {
    const auto batch = watchedBatch();
    batch->addChildren({textChild("a"), textChild("absent"), textChild("b")});
    batch->load();
    flush();
    // The failed child gives no entry of its own, "b" still loads after it, and the error takes
    // the place of "complete".
    EXPECT_THAT(heard, ElementsAre("a", "b", "error"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Loader \"absent\" for url absent failed with IO error")));
}

TEST_F(LoadersTest, ABatchThatStopsOnErrorsEndsWithTheFirst) {
    const auto batch = watchedBatch();
    batch->stopOnError = true;
    batch->addChildren({textChild("absent"), textChild("a"), textChild("gone")});
    batch->load();
    flush();
    // Nothing follows the first error, not even the completion of "a", though two problems are
    // still logged.
    EXPECT_THAT(heard, ElementsAre("error"));
    EXPECT_THAT(takeProblems(), SizeIs(2));
}

TEST_F(LoadersTest, TheQueueStartsTheNewestBitmapFirstAndKeepsToItsBudget) {
    const auto slow = [this](const std::string& name) {
        return LoaderListener{owner.get(), [this, name] {
                                  heard.push_back(name);
                                  // Each slow listener moves the test clock on by 250, which makes
                                  // the time spent in a frame predictable.
                                  clock.elapsed += 250;
                              }};
    };
    const auto first = loaders.startTextLoader("a", "a", false, slow("a"));
    loaders.startBinaryLoader("b", "b", false, slow("b"));
    loaders.startTextLoader("c", "c", false, slow("c"));
    loaders.startBitmapLoader("older", "picture", false, note("older"));
    loaders.startBitmapLoader("newer", "picture", false, note("newer"));
    // The loader is already started, and queueing it once more must not make "a" heard twice.
    first->queue();

    frame();
    flush();
    // After "a" and "b" the clock has moved by 500, which uses up the frame's budget, so "c" waits
    // for the next frame.
    EXPECT_THAT(heard, ElementsAre("a", "b", "newer", "older"));
    frame();
    EXPECT_THAT(heard, ElementsAre("a", "b", "newer", "older", "c"));
}

TEST_F(LoadersTest, EveryRequesterIsServedEvenAcrossAContextLossAndAFailingNeighbour) {
    // Being a std::function, this carries TextLoader in its type, while the bare lambda below
    // needs it named in the call.
    const std::function read = [this](TextLoader& file) { heard.push_back(file.getString()); };
    loaders.request("a", owner.get(), read);
    loaders.request<TextLoader>("a", owner.get(), [](TextLoader&) { throw std::runtime_error("bad content"); });
    loaders.request("a", owner.get(), read);
    // This owner is a temporary that nothing holds after the statement, so its request must add no
    // third "[\"a\"]" to the list.
    loaders.request("a", make<TestOwner>().get(), read);
    loaders.request("b", owner.get(), read);
    loaders.startTextLoader("dropped", "c", false, note("dropped"));

    loseContext();
    EXPECT_THAT(heard, ElementsAre("[\"a\"]", "[\"a\"]", "[\"b\"]"));
    EXPECT_THAT(takeErrors(), ElementsAre("bad content"));
    EXPECT_FALSE(loaders.getLoader("a") || loaders.getLoader("dropped"));
}

} // namespace
} // namespace zanderly::vexlin
