/*
 * Downloads into a ".part" file and moves it to the destination once the loader reports
 * completion. A start continues from the size of that file, and a dropped connection leads to
 * another start after a growing pause. It ends with one signal, completed or failed, and a failure
 * deletes the part first.
 */
#include "platform/desktop/extensions/ResumableDownload.h"

#include "base/Text.h"
#include "platform/Storage.h"

namespace zanderly::platform {
namespace {

constexpr int kPartialContent = 206;
constexpr int kMostFruitlessAttempts = 4;
constexpr Millis kRetryDelay = 500;
constexpr std::uint64_t kLowSpace = 1 << 20;

} // namespace

ResumableDownload::ResumableDownload(std::string url, std::string path)
    : _url(std::move(url)), _path(std::move(path)), _partPath(_path + ".part") {}

void ResumableDownload::constructed() {
    Object::constructed();
    _loader->responded.add(this, &ResumableDownload::handleResponse);
    _loader->progressed.add(this, &ResumableDownload::handleData);
    _loader->completed.add(this, &ResumableDownload::handleEnd);
    _loader->failed.add(this, &ResumableDownload::handleDrop);
}

void ResumableDownload::start() {
    stop();
    // The size on disk decides where to go on: with 1000 bytes there, the header asks for
    // "bytes=1000-". An empty or missing part sends no Range at all.
    _offset = storage().exists(_partPath) ? storage().sizeOf(_partPath) : 0;
    HttpRequest request{.url = _url};
    if (_offset > 0)
        request.headers.push_back({"Range", text::format("bytes={}-", _offset)});
    _loader->load(request);
}

void ResumableDownload::stop() {
    loop().cancel(_retry);
    _loader->close();
}

void ResumableDownload::discard() {
    stop();
    if (storage().exists(_partPath))
        storage().remove(_partPath);
}

void ResumableDownload::handleResponse(const HttpResponse& response) {
    // A 206 continues the part at _offset, and a server error leaves the gathered bytes untouched.
    if (response.status == kPartialContent || response.status >= 500)
        return;
    // The server sends the whole file, or cannot send the part that was asked for.
    _offset = 0;
    withFiles([this] { storage().write(_partPath, {}); });
}

void ResumableDownload::handleData() {
    const Bytes piece = _loader->takeData();
    // A false means that failed was already dispatched and a listener may have let go of this
    // download, so nothing may follow.
    if (!withFiles([&] { storage().append(_partPath, piece); }))
        return;
    // The loader counts this request only. With 1000 bytes from before and 500 of 2000 loaded,
    // this reports 1500 of 3000.
    const std::uint64_t written = _offset + _loader->bytesLoaded();
    if (written > _furthest) {
        _furthest = written;
        _fruitlessAttempts = 0;
    }
    progressed.dispatch(piece.size(), written, _loader->bytesTotal() > 0 ? _offset + _loader->bytesTotal() : 0);
}

void ResumableDownload::handleEnd() {
    if (withFiles([this] { storage().move(_partPath, _path); }))
        completed.dispatch();
}

void ResumableDownload::handleDrop() {
    // The pauses are 500, 1000 and 1500 ms; the fourth drop in a row without new ground fails.
    if (++_fruitlessAttempts >= kMostFruitlessAttempts)
        fail(Failure::Network);
    else
        _retry = loop().after(this, kRetryDelay * _fruitlessAttempts, &ResumableDownload::start);
}

void ResumableDownload::fail(Failure failure) {
    discard();
    failed.dispatch(failure);
}

bool ResumableDownload::withFiles(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const FileError&) {
        // The free space is read before fail deletes the part, which would itself make room and
        // hide the cause.
        fail(storage().freeSpace() < kLowSpace ? Failure::Space : Failure::File);
        return false;
    }
}

} // namespace zanderly::platform
