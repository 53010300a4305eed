#pragma once

#include "base/Value.h"

namespace zanderly::platform {
class Folder;
class UrlLoader;
} // namespace zanderly::platform

namespace zanderly::link {

class LoadErrorDialog;

/// Finds the tables of one revision and installs them: from the package or the cache if that copy matches the content
/// server's digest, otherwise by a download.
class ContentLoader : public virtual Object {
public:
    /// Takes `revision`, `url` and `version`. Throws `DecodeError` for a version that is no plain file name.
    explicit ContentLoader(const Value& announcement);

    void start();
    void cancel();

private:
    std::string localPath() const;
    void request(std::string_view ending);

    void verify(const platform::Folder& folder);
    void onDigestArrived(const platform::Folder& folder);
    void download();
    void storeArrivedBytes();
    void onDownloaded();
    void offerRetry(const std::string& error);
    void stopLoading();

    std::int32_t _contentRevision;
    std::string _contentServerUrl;
    std::string _contentVersionName;
    Ref<platform::UrlLoader> _loader;
    Ref<LoadErrorDialog> _errorDialog;
};

} // namespace zanderly::link
