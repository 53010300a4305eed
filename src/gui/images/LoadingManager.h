#pragma once

#include "base/Object.h"

namespace zanderly::platform {
class LoaderQueue;
class QueuedLoader;
} // namespace zanderly::platform

namespace zanderly::gui {

/// Owns the queue through which pictures are fetched from the web, a few at a time.
class LoadingManager : public virtual Object {
public:
    enum class Mode { PRIORITIZE = 1, PREPEND, APPEND };

    platform::LoaderQueue& mainLoader() const { return *_mainLoader; }

    /// Names the loader after its address and queues it. With `autoLoad` it does not wait for its turn.
    void addLoaderToQueue(platform::QueuedLoader& loader, bool autoLoad = true, Mode mode = Mode::APPEND);
    /// Drops the queue with everything in it, and makes a fresh one.
    void stopEverything();

private:
    void constructed() override;
    void createQueue();

    Ref<platform::LoaderQueue> _mainLoader;
};

} // namespace zanderly::gui
