/*
 * Passes the controls of one download to the native extension by id, and turns the reports that
 * DownloadManager hands in into progress and end events with speed and time left.
 */
#include "extensions/downloads/DownloadTask.h"

#include "extensions/downloads/DownloadManager.h"

#include <cmath>

namespace zanderly::extensions {
namespace {

double zeroIfNaN(double number) {
    return std::isnan(number) ? 0 : number;
}

} // namespace

DownloadTask::DownloadTask(std::string id, std::string remoteURL, std::string localPath)
    : _id(std::move(id)), _remoteURL(std::move(remoteURL)), _localPath(std::move(localPath)),
      _createdAt(platform::clock().wallTime()), _reportedAt(_createdAt) {}

void DownloadTask::resume() const {
    DownloadManager::kBridge.call("resumeDownloadTask", {_id});
}

void DownloadTask::suspend() const {
    DownloadManager::kBridge.call("suspendDownloadTask", {_id});
}

void DownloadTask::cancel() const {
    DownloadManager::kBridge.call("cancelDownloadTask", {_id});
}

void DownloadTask::reportProgress(const Value& report) {
    const double added = report["data_written"].toNumber();
    const double written = report["total_bytes_written"].toNumber();
    const double total = report["total_bytes_expected_to_write"].toNumber();
    // Written as a negation so that NaN, for which `>` is false, leaves here too.
    if (!(added > 0 && total > 0))
        return;

    const platform::Millis now = platform::clock().wallTime();
    const auto sinceStart = static_cast<double>(now - _createdAt);
    const auto sinceReport = static_cast<double>(now - std::exchange(_reportedAt, now));
    // Counts only what this object was told of, the same span as `_createdAt`, so bytes from an
    // earlier run do not raise the average.
    _bytesReported += added;

    DMDownloadEvent event(DMDownloadEvent::PROGRESS, _id);
    // Nine tenths average rate and one tenth latest rate, turned from milliseconds to seconds:
    // 10000 bytes in 5000 ms, the last 1000 of them in 250 ms, give (1.8 + 0.4) * 1000 = 2200.
    event.transfer = (0.9 * _bytesReported / sinceStart + 0.1 * added / sinceReport) * 1000;
    event.completionPercent = zeroIfNaN(written / total);
    event.remainingTime = zeroIfNaN((total - written) / event.transfer);
    dispatchEvent(event);
}

void DownloadTask::reportEnd(std::string_view type, const Value& report) {
    _completed = type == DMDownloadEvent::COMPLETE;
    DMDownloadEvent event(type, _id);
    event.location = report["location"].textOr();
    event.error = report["error"].textOr();
    // With nobody listening for this type, the event is kept for `addEventListener` to deliver.
    if (hasEventListener(type))
        dispatchEvent(event);
    else
        _held = event;
}

} // namespace zanderly::extensions
