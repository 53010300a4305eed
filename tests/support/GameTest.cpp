/*
 * Builds the global registry G around the renderer test's device and takes it down after each
 * test. Content errors are gathered as they are reported and checked in the destructor before the
 * registry goes.
 */
#include "support/GameTest.h"

#include "app/Main.h"
#include "base/Json.h"
#include "extensions/Device.h"
#include "link/ContentError.h"
#include "support/RecordingScreens.h"
#include "views/Layers.h"

namespace zanderly {

GameTest::GameTest(PlatformOptions options)
    : RendererTest(std::move(options)), deviceExtension(installExtension(extensions::Device::kIdentifier)) {
    // Comes first, because the lines below put their services into the registry it creates.
    G::create();
    G::main = make<app::Main>();
    G::hasBeenInitialized = true; // Installing content must not run the start-up.
    G::device = device;
    G::layers = make<views::Layers>(*device);
    world::WorldLayers::install(G::layers);
    G::contentErrorReported.addUnowned(
        [this](const link::ContentError& error) { _contentErrors.push_back(error.toString()); });
    platform::loop().frameEnter.add(owner.get(), [] { G::enterFrame.dispatch(); });
}

GameTest::~GameTest() {
    EXPECT_THAT(_contentErrors, testing::IsEmpty()) << "Unexpected content errors";
    G::destroy();
    Object::drainReleased();
}

void GameTest::setTables(std::string_view json) {
    G::cnt->setTables(json::decode(json));
}

RecordingScreens& GameTest::recordScreens() {
    const Ref<RecordingScreens> screens = make<RecordingScreens>();
    // The registry holds its own reference, which keeps the returned object alive after the local
    // one ends.
    G::screens = screens;
    return *screens;
}

} // namespace zanderly
