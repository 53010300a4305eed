/*
 * Carries the life of a load that all loaders share: `load` starts the clock and hands over to the
 * subclass's `start`, and the load ends in `complete` or `onLoaderError`. Both set the state
 * before they send their event, so listeners can read the final state and the loading time.
 */
#include "vexlin/loaders/Loader.h"

#include "platform/Clock.h"
#include "vexlin/Device.h"
#include "vexlin/Log.h"
#include "vexlin/loaders/LoaderManager.h"
#include "vexlin/loaders/LoaderQueue.h"

namespace zanderly::vexlin {
namespace {

constexpr std::string_view kNoData = "NO_DATA";

} // namespace

Loader::Loader(Device& device, bool async, std::string name, std::string url)
    : _device(device), _name(std::move(name)), _url(std::move(url)), _async(async) {}

void Loader::load() {
    // Taken before `start`, because a synchronous load can end inside that call.
    _loadingStartTime = platform::clock().now();
    start();
}

void Loader::queue() {
    _device->loaderMgr().loaderQueue().add(*this);
}

void Loader::unload() {
    dropData();
    _isCompleted = false;
    _device->loaderMgr().unload(*this);
}

void Loader::onLoaderComplete() {
    // An answer of success is not enough: if `fetch` finds nothing, the load fails with `kNoData`.
    finish(fetch());
}

void Loader::onLoaderError(std::string_view code) {
    stopClock();
    // A failed reload also gives up the data of an earlier successful load.
    dropData();
    _isCompleted = false;
    Log::problem(text::format("Loader \"{}\" for url {} failed with IO error {}", _name, _url, code));
    dispatch(events::kError, _name);
}

NativeLoaders& Loader::nativeLoaders() const {
    return _device->nativeLoaders();
}

void Loader::complete() {
    stopClock();
    _isCompleted = true;
    dispatch(events::kComplete, _name);
}

void Loader::finish(bool hasData) {
    if (hasData)
        complete();
    else
        onLoaderError(kNoData);
}

void Loader::stopClock() {
    // With a start at 1000 and an end at 1250, this gives 250.
    _loadingTime = static_cast<int>(platform::clock().now() - _loadingStartTime);
}

} // namespace zanderly::vexlin
