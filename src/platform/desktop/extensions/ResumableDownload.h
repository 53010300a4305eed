#pragma once

#include "platform/Loop.h"
#include "platform/net/UrlLoader.h"

namespace zanderly::platform {

/// Fetches one address into a file of the storage. It gathers the bytes beside the destination, so that after a dropped
/// connection or a restart it asks only for the rest.
class ResumableDownload : public virtual Object {
public:
    enum class Failure { Network, File, Space };

    /// The path is relative to the storage.
    ResumableDownload(std::string url, std::string path);

    /// Bytes just added, bytes so far, and bytes in all (0 if unknown).
    Signal<std::uint64_t, std::uint64_t, std::uint64_t> progressed;
    Signal<> completed;
    Signal<Failure> failed;

    void start();
    void stop();
    /// Stops, and deletes what has been gathered.
    void discard();

private:
    void constructed() override;
    void handleResponse(const HttpResponse& response);
    void handleData();
    void handleEnd();
    void handleDrop();
    void fail(Failure failure);
    /// Runs work on the files, and fails the download if that throws.
    bool withFiles(const std::function<void()>& work);

    std::string _url;
    std::string _path;
    std::string _partPath;
    Ref<UrlLoader> _loader = make<UrlLoader>();
    CallId _retry{};
    /// How many bytes were there before this request.
    std::uint64_t _offset = 0;
    /// The most that was ever gathered; only getting further makes an attempt count as fruitful.
    std::uint64_t _furthest = 0;
    int _fruitlessAttempts = 0;
};

} // namespace zanderly::platform
