#pragma once

#include "base/EventDispatcher.h"

namespace zanderly::extensions {

class DownloadTask;

/// The active downloads by their remote address.
using RunningTasks = std::map<std::string, Ref<DownloadTask>, std::less<>>;

/// The download service is ready, and has said which downloads of earlier runs are still going.
struct DMSessionEvent : Event {
    static constexpr std::string_view INITIALIZED = "initialized";

    explicit DMSessionEvent(RunningTasks tasks) : Event(INITIALIZED), runningTasks(std::move(tasks)) {}

    RunningTasks runningTasks;
};

/// News of one download.
struct DMDownloadEvent : Event {
    static constexpr std::string_view PROGRESS = "progress";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view ERROR = "error";

    DMDownloadEvent(std::string_view type, std::string task) : Event(type), taskId(std::move(task)) {}

    std::string taskId;
    /// From 0 to 1.
    double completionPercent = 0;
    /// Bytes a second.
    double transfer = 0;
    /// Seconds.
    double remainingTime = 0;
    std::string location;
    /// One of the manager's error levels.
    std::string error;
};

/// News of hashing, unpacking or moving a file.
struct DMFileOperationEvent : Event {
    static constexpr std::string_view HASH_COMPLETE = "hash_complete";
    static constexpr std::string_view UNZIP_PROGRESS = "unzip_progress";
    static constexpr std::string_view UNZIP_COMPLETE = "unzip_complete";
    static constexpr std::string_view UNZIP_ERROR = "unzip_error";
    static constexpr std::string_view MOVE_COMPLETE = "move_complete";
    static constexpr std::string_view MOVE_ERROR = "move_error";

    DMFileOperationEvent(std::string_view type, std::string path) : Event(type), url(std::move(path)) {}

    std::string url;
    std::string hash;
    double completion = 0;
    std::string destination;
    std::string error;
};

} // namespace zanderly::extensions
