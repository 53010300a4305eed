/*
 * Loads queued addresses in list order, with a limit on how many the queue starts at once. A
 * QueuedLoader makes a UrlLoader for each attempt and signals _ended whenever that attempt
 * completes, fails or is cancelled. The queue listens to that signal and posts startWaiting to the
 * loop, which fills the free places with items that are Ready.
 */
#include "platform/net/LoaderQueue.h"

#include "platform/Loop.h"

#include <algorithm>

namespace zanderly::platform {
namespace {

bool isLoading(const Ref<QueuedLoader>& item) {
    return item->status() == QueuedLoader::Status::Loading;
}

} // namespace

void QueuedLoader::load() {
    // A failed item passes this check, so calling load again retries it.
    if (_status == Status::Loading || _status == Status::Completed)
        return;
    _status = Status::Loading;
    _loader = make<UrlLoader>();
    _loader->completed.add(this, [this] {
        // The data is taken first because finish lets go of the loader.
        _data = _loader->takeData();
        finish(Status::Completed);
        completed.dispatch();
    });
    _loader->failed.add(this, &QueuedLoader::fail);
    _loader->progressed.add(this, [this] {
        if (mostBytes && _loader->bytesLoaded() > *mostBytes) {
            _loader->close();
            fail("The response is too large");
        }
    });
    _loader->load({.url = _url});
}

void QueuedLoader::fail(const std::string& error) {
    finish(Status::Failed);
    failed.dispatch(error);
}

void QueuedLoader::cancel() {
    if (_status != Status::Loading)
        return;
    _loader->close();
    // Back to Ready, so the queue may start it again later.
    finish(Status::Ready);
}

void QueuedLoader::finish(Status status) {
    _status = status;
    _loader.reset();
    _ended.dispatch();
}

LoaderQueue::LoaderQueue(std::string name, std::size_t maxConnections, bool autoLoad)
    : _name(std::move(name)), _maxConnections(maxConnections), _running(autoLoad) {}

void LoaderQueue::append(QueuedLoader& item) {
    adopt(item);
    _items.emplace_back(item);
}

void LoaderQueue::prepend(QueuedLoader& item) {
    adopt(item);
    _items.emplace(_items.begin(), item);
}

void LoaderQueue::prioritize(QueuedLoader& item, bool loadNow) {
    prepend(item);
    if (!loadNow || item.status() != QueuedLoader::Status::Ready)
        return;
    // With a limit of 2 and A and B loading, prioritizing C gives the order C, A, B: B, the
    // rearmost, is cancelled and waits for a place, and C starts.
    const auto last = std::find_if(_items.rbegin(), _items.rend(), isLoading);
    if (last != _items.rend() && numLoading() >= _maxConnections)
        (*last)->cancel();
    item.load();
}

void LoaderQueue::remove(QueuedLoader& item) {
    if (std::erase(_items, &item) == 0)
        return;
    // Cancelled while the queue still listens, so the freed place goes to a waiting item.
    item.cancel();
    item._ended.removeOwner(this);
    item.failed.removeOwner(this);
}

void LoaderQueue::load() {
    _running = true;
    startWaiting();
}

void LoaderQueue::dispose() {
    endSubscriptions();
    // Cleared before the items are cancelled, so that startWaiting can start nothing more.
    _running = false;
    for (const Ref<QueuedLoader>& item : std::exchange(_items, {}))
        item->cancel();
}

Ref<QueuedLoader> LoaderQueue::find(std::string_view nameOrUrl) const {
    const auto found = std::ranges::find_if(
        _items, [&](const Ref<QueuedLoader>& item) { return item->name() == nameOrUrl || item->url() == nameOrUrl; });
    return found == _items.end() ? nullptr : *found;
}

std::size_t LoaderQueue::numLoading() const {
    return static_cast<std::size_t>(std::ranges::count_if(_items, isLoading));
}

void LoaderQueue::adopt(QueuedLoader& item) {
    const auto startSoon = [this] { loop().post(this, &LoaderQueue::startWaiting); };
    // Only an item new to the queue is subscribed to; one already in it just moves, and is not
    // heard twice.
    if (std::erase(_items, &item) == 0) {
        item._ended.add(this, startSoon);
        item.failed.add(this, &LoaderQueue::relayFailure);
    }
    startSoon();
}

void LoaderQueue::startWaiting() {
    if (!_running)
        return;
    std::size_t loading = numLoading();
    for (const Ref<QueuedLoader>& item : _items) {
        // Failed items are passed over, so the queue does not retry them by itself.
        if (loading < _maxConnections && item->status() == QueuedLoader::Status::Ready) {
            item->load();
            ++loading;
        }
    }
}

} // namespace zanderly::platform
