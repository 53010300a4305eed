/*
 * Starts waiting loaders from the device's frame event until a frame's time budget is spent.
 * Adding a loader registers the frame listener, and the first frame that ends with an empty queue
 * takes it off.
 */
#include "vexlin/loaders/LoaderQueue.h"

#include "platform/Clock.h"
#include "vexlin/Device.h"
#include "vexlin/loaders/Loader.h"

#include <algorithm>

namespace zanderly::vexlin {

LoaderQueue::LoaderQueue(Device& device) : _device(device) {}

void LoaderQueue::add(Loader& loader) {
    if (std::ranges::find(_queue, &loader, &Ref<Loader>::get) != _queue.end())
        return;
    _queue.emplace(loader.isUrgent() ? _queue.begin() : _queue.end(), loader);
    _device->addListener(events::kEnterFrame, this, &LoaderQueue::processQueue);
}

void LoaderQueue::remove(const Loader& loader) {
    // The frame listener stays on even if this empties the queue; the next frame removes it.
    std::erase(_queue, &loader);
}

void LoaderQueue::flushQueue() {
    _queue.clear();
    _device->removeListener(events::kEnterFrame, this, &LoaderQueue::processQueue);
}

// If a listener of a load throws, the loaders behind it wait for the next frame.
void LoaderQueue::processQueue() {
    const platform::Millis start = platform::clock().now();
    while (!_queue.empty() && platform::clock().now() - start < TIME_LIMIT) {
        // Taken out before the load, so that listeners may change the queue meanwhile; the
        // reference keeps the loader alive through the call.
        const Ref<Loader> loader = std::move(_queue.front());
        _queue.pop_front();
        loader->load();
    }
    if (_queue.empty())
        flushQueue();
}

} // namespace zanderly::vexlin
