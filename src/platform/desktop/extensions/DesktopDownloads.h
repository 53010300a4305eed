#pragma once

#include "platform/ExtensionHost.h"

namespace zanderly::platform {

class ResumableDownload;

/// The download extension of a desktop. It remembers its tasks, and takes them up again at the next start.
class DesktopDownloads : public NativeExtension {
public:
    static constexpr std::string_view kIdentifier = "com.quindle.DownloadManager";

    Value call(std::string_view function, Value arguments) override;

private:
    void initializeSession();
    std::string createTask(const Value& url, const Value& localPath);
    void run(const std::string& id);
    bool control(std::string_view function, const std::string& id);
    void end(const std::string& id, std::string level, Field detail);
    void hash(const std::string& path);
    void report(std::string level, const Value& details);

    /// By id, the list [id, address, full path].
    Value _tasks = Value::record();
    std::map<std::string, Ref<ResumableDownload>> _downloads;
};

} // namespace zanderly::platform
