#pragma once

#include "base/Object.h"

#include <deque>

namespace zanderly::vexlin {

class Device;
class Loader;

/// Spreads the starting of loaders over frames. Bitmap loaders go first, the newest ahead; the others keep their order.
class LoaderQueue : public virtual Object {
public:
    /// Milliseconds after which a frame starts no further loader.
    static constexpr int TIME_LIMIT = 400;

    explicit LoaderQueue(Device& device);

    /// A loader that is waiting already keeps its place.
    void add(Loader& loader);
    void remove(const Loader& loader);
    /// Empties the queue without starting anything.
    void flushQueue();
    bool empty() const { return _queue.empty(); }

private:
    void processQueue();

    Weak<Device> _device;
    std::deque<Ref<Loader>> _queue;
};

} // namespace zanderly::vexlin
