#pragma once

#include "extensions/downloads/DownloadEvents.h"

namespace zanderly::extensions {

/// A downloaded file. What is asked of it is answered later, by a `DMFileOperationEvent`.
class DownloadFile : public virtual Object, public EventDispatcher {
public:
    explicit DownloadFile(std::string url) : _url(std::move(url)) {}

    /// Its full path.
    const std::string& url() const { return _url; }

    void generateHash(std::string_view algorithm) const;
    void unzip(std::string_view destPath) const;
    /// Replaces what is at the destination. Answers false, and sends no event, if the file has gone.
    bool moveFile(const std::string& destPath);
    void deleteFile() const;

private:
    std::string _url;
};

} // namespace zanderly::extensions
