/*
 * Holds the identity of one download and the figures its speed is reckoned from, and hands events
 * to listeners. The dispatcher is a private base, so outside code must add listeners through the
 * method here, which also delivers a held end.
 */
#pragma once

#include "base/Value.h"
#include "extensions/downloads/DownloadEvents.h"
#include "platform/Clock.h"

#include <optional>

namespace zanderly::extensions {

/// One background download. Its end is held for the first listener that comes, should none be there yet.
class DownloadTask : public virtual Object, private EventDispatcher {
public:
    DownloadTask(std::string id, std::string remoteURL, std::string localPath);

    const std::string& id() const { return _id; }
    const std::string& remoteURL() const { return _remoteURL; }
    const std::string& localPath() const { return _localPath; }
    bool completed() const { return _completed; }

    void resume() const;
    void suspend() const;
    void cancel() const;

    void addEventListener(std::string_view type, auto* owner, auto callback) {
        EventDispatcher::addEventListener(type, owner, std::move(callback));
        // Emptied before dispatching, so a listener added during the event does not receive it
        // again. A held error waits for a listener for errors; one for completion leaves it in
        // place.
        if (_held && _held->type() == type)
            dispatchEvent(*std::exchange(_held, std::nullopt));
    }
    using EventDispatcher::removeEventListener;
    using EventDispatcher::removeEventListeners;

private:
    friend class DownloadManager;

    void reportProgress(const Value& report);
    void reportEnd(std::string_view type, const Value& report);

    std::string _id;
    std::string _remoteURL;
    std::string _localPath;
    // Must stay declared before `_reportedAt`, which the constructor initializes from it.
    platform::Millis _createdAt;
    platform::Millis _reportedAt;
    double _bytesReported = 0;
    bool _completed = false;
    std::optional<DMDownloadEvent> _held;
};

} // namespace zanderly::extensions
