/*
 * Puts up the loading screen, marks what it waits for, and takes it down once all of that has
 * come. The static methods find or make the one loader on the display list, clear a slot and
 * subscribe to the matching event. Each event fills its slot again, and when no slot is left open
 * the layout is told to finish. The layout then dispatches its destroyed signal, at once or after
 * its own closing run, and that leads to destroy.
 */
#include "ui/loading/MobileLoader.h"

#include "base/Allocator.h"
#include "link/analytics/AnalyticsManager.h"
#include "platform/display/DisplayList.h"
#include "shell/Application.h"
#include "shell/G.h"
#include "shell/input/UserInputManager.h"
#include "shell/logging/Logger.h"
#include "ui/loading/LoaderLayouts.h"
#include "vexlin/Device.h"

#include <algorithm>
#include <functional>

namespace zanderly::ui {
namespace {

Ref<PlainLayout> createLayout(MobileLoader::Layout layout) {
    if (layout == MobileLoader::Layout::PROGRESS_LAYOUT)
        return make<FullLoaderLayout>(getLoaderConfig(FULL_LOADER_CONFIG));
    if (layout == MobileLoader::Layout::TEXT_LAYOUT)
        return make<TextLoaderLayout>(getLoaderConfig(TEXT_LOADER_CONFIG));
    return make<PlainLayout>(getLoaderConfig(PLAIN_LOADER_CONFIG));
}

} // namespace

MobileLoader::MobileLoader(SingletonChecker, Layout layout) : _layout(createLayout(layout)) {}

void MobileLoader::constructed() {
    MenuWindow::constructed();
    addChild(*_layout);
    _layout->destroyed.addOnce(this, &MobileLoader::destroy);
}

Ref<MobileLoader> MobileLoader::instance() {
    // The display list is the only record of the loader, so once it is removed from there the next
    // request makes a new one.
    for (const Ref<DisplayObject>& shown : platform::displayList().children()) {
        if (Ref<MobileLoader> loader = shown.as<MobileLoader>())
            return loader;
    }
    return nullptr;
}

MobileLoader& MobileLoader::createLoaderIfNeeded(Layout layout) {
    if (const Ref<MobileLoader> showing = instance())
        return *showing;
    const auto loader = make<MobileLoader>(SingletonChecker(), layout);
    platform::displayList().addChild(*loader);
    shell::Logger::warn("Showing MobileLoader.");
    return *loader;
}

void MobileLoader::waitFor(WaitSlot slot) {
    // Slots start as true, meaning nothing to wait for, and false opens one. Without a loader this
    // does nothing.
    if (const Ref<MobileLoader> loader = instance())
        loader->_loaderWaitVector.at(slot) = false;
}

void MobileLoader::createWaitingForVillageInit(Layout layout) {
    MobileLoader& loader = createLoaderIfNeeded(layout);
    // The loader must already be on the display list here, because waitFor looks it up through
    // instance.
    waitFor(WAIT_FOR_VILLAGE_INIT);
    G::villageInited.addOnce(&loader, &MobileLoader::villageInited);
}

void MobileLoader::createWaitingForTextures(Layout layout) {
    MobileLoader& loader = createLoaderIfNeeded(layout);
    waitFor(WAIT_FOR_TEXTURES);
    G::device->addSingleTimeListener(vexlin::events::kTexturesRestored, &loader, &MobileLoader::texturesLoaded);
}

void MobileLoader::villageInited() {
    shell::Logger::warn("Village inited!");
    _loaderWaitVector[WAIT_FOR_VILLAGE_INIT] = true;
    onLoadEvent();
}

void MobileLoader::texturesLoaded() {
    shell::Logger::warn("Textures reloaded");
    _loaderWaitVector[WAIT_FOR_TEXTURES] = true;
    onLoadEvent();
}

void MobileLoader::onLoadEvent() {
    // With both slots opened, {false, false}, villageInited gives {true, false} and the screen
    // stays; texturesLoaded then gives {true, true} and it goes on.
    if (!std::ranges::all_of(_loaderWaitVector, std::identity()))
        return;
    // While the bar runs to its end, the village beneath gets ready to be shown.
    G::device->readyHiddenScene();
    // A plain layout dispatches destroyed inside this call, so destroy may have run by the time it
    // returns. Anything that must precede the removal belongs above.
    _layout->onFinished();
}

void MobileLoader::destroy() {
    // It goes first, so that a listener can bring up the next loading screen.
    endSubscriptions();
    removeFromParent();
    G::inputMgr->resetTouchPoints();
    // What the loading decoded and let go, play does not ask for again soon.
    releaseFreedMemory();
    // The flag is set before the signal, so listeners that read it already find the load complete.
    G::main->isLoadingBarCompleted = true;
    G::main->loadingBarCompleted.dispatch();
    G::analyticsMgr->sendGameLoadEnd();
}

} // namespace zanderly::ui
