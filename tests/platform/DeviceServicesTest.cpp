#include "support/PlatformTest.h"

namespace zanderly::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DeviceServicesTest = PlatformTest;

TEST_F(DeviceServicesTest, AContextCallsByNameAndHearsStatusLaterInOrder) {
    EXPECT_FALSE(extensions().createContext("scales"));
    const Ref<ScriptedExtension> scales = installExtension("scales");
    // All three statuses are sent inside the call, yet none may be heard before the flush.
    scales->handle("weigh", [&](Value arguments) {
        scales->sendStatus("first", "");
        scales->sendStatus("second", "");
        scales->sendStatus("after the end", "");
        return Value(arguments[1].toNumber() * 2);
    });
    scales->handle("break", [](Value) -> Value { throw std::runtime_error("broken"); });

    const Ref<ExtensionContext> context = extensions().createContext("scales");
    std::vector<std::string> heard;
    context->status.add(owner.get(), [&](const StatusEvent& event) {
        heard.push_back(event.code);
        // Disposing while the second status is delivered must drop the third, already queued, and
        // make later calls return undefined.
        if (event.code == "second")
            context->dispose();
    });
    // An exception in a handler reaches the caller as undefined.
    EXPECT_TRUE(context->call("break").isUndefined());
    EXPECT_EQ(context->call("weigh", {"cat", 21}), 42);
    EXPECT_THAT(heard, IsEmpty());
    flush();
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    EXPECT_TRUE(context->call("weigh", {"cat", 21}).isUndefined());
}

TEST_F(DeviceServicesTest, OnlyAddressesReachTheSystemsOpener) {
    for (const char* address :
         {"HTTPS://example.org/a b;c", "/bin/sh", "file:///etc/passwd", "--help", "", "mailto:a@b"})
        openUrl(address);
    // The scheme is matched regardless of case, and accepted addresses are passed on unchanged,
    // including the space and semicolon.
    EXPECT_THAT(system.opened, ElementsAre("HTTPS://example.org/a b;c", "mailto:a@b"));
}

} // namespace
} // namespace zanderly::platform
