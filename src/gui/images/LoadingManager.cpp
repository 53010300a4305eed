/*
 * Puts loaders into one shared queue, made on construction and replaced whole by `stopEverything`,
 * and turns its failures into warnings.
 */
#include "gui/images/LoadingManager.h"

#include "base/Text.h"
#include "gui/ToolkitContext.h"
#include "platform/net/LoaderQueue.h"

namespace zanderly::gui {

namespace {

constexpr std::size_t kMaxConnections = 8;

} // namespace

void LoadingManager::constructed() {
    Object::constructed();
    createQueue();
}

void LoadingManager::createQueue() {
    _mainLoader = make<platform::LoaderQueue>("mainLoader", kMaxConnections, true);
    _mainLoader->itemFailed.add(this, [](const std::string& error) {
        ToolkitContext::installed()->warn(text::format("MainLoader ERROR: {}", error));
    });
}

void LoadingManager::addLoaderToQueue(platform::QueuedLoader& loader, bool autoLoad, Mode mode) {
    loader.setName(loader.url());
    if (mode == Mode::APPEND)
        _mainLoader->append(loader);
    else
        _mainLoader->prepend(loader);

    // `prioritize` is given `autoLoad` itself, so `load` is called here only for the other two
    // modes.
    if (mode == Mode::PRIORITIZE)
        _mainLoader->prioritize(loader, autoLoad);
    else if (autoLoad)
        loader.load();
}

void LoadingManager::stopEverything() {
    _mainLoader->dispose();
    // The fresh queue needs its own failure listener, and a reference taken earlier from
    // `mainLoader` still means the old one.
    createQueue();
}

} // namespace zanderly::gui
