/*
 * Compares the announced revision with those of the package and the cache, and either verifies the
 * matching copy against the server's digest or downloads the tables. A copy that fails its check
 * falls through to the download, which is written to the cache piece by piece and read back before
 * it is installed. Failures close the loader and offer a retry that begins again at start. An
 * empty _loader tells a running handler that its attempt is over.
 */
#include "link/content/ContentLoader.h"

#include "base/Amf3.h"
#include "base/Crypto.h"
#include "base/Numbers.h"
#include "extensions/downloads/DownloadManager.h"
#include "link/Content.h"
#include "link/Spinner.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/assets/LoadErrorDialog.h"
#include "platform/OperatingSystem.h"
#include "platform/Storage.h"
#include "platform/net/UrlLoader.h"
#include "shell/Common.h"
#include "shell/G.h"
#include "shell/Options.h"

namespace zanderly::link {

namespace {

// An MD5 digest has 16 bytes, each written as two hexadecimal digits.
constexpr std::size_t kDigestLength = 32;

std::int32_t packagedRevision() {
    constexpr std::string_view kLabel = "revision,";
    const std::string config = shell::Common::loadFile("content/content.config");
    // Goes on past a label that no digit follows: in "revision,x,revision,42" the first match is
    // skipped and the result is 42. Without a numbered label it is 0.
    for (auto at = config.find(kLabel); at != config.npos; at = config.find(kLabel, at + 1)) {
        const std::string_view rest = std::string_view(config).substr(at + kLabel.size());
        if (rest.find_first_of("0123456789") == 0)
            return toInt32(parseInt(rest, 10));
    }
    return 0;
}

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The name becomes part of a storage path, so separators and ".." are refused, even inside a
    // name such as "1..2". The literal needs its sv suffix, or the set of characters would end at
    // the zero character.
    return !name.empty() && name.find_first_of("/\\\0"sv) == name.npos && !text::contains(name, "..");
}

/// Undefined, with the reason traced, unless the file holds tables and has the digest, if one is expected.
Value readTables(const platform::Folder& folder, std::string_view path, std::optional<std::string_view> digest = {}) {
    try {
        const Bytes bytes = folder.read(path);
        if (digest && crypto::md5Hex(bytes) != *digest)
            return {};
        const Value tables = amf3::decode(bytes);
        return tables.isRecord() ? tables : Value();
    } catch (const std::runtime_error& error) {
        platform::trace(error.what());
        return {};
    }
}

} // namespace

ContentLoader::ContentLoader(const Value& announcement)
    : _contentRevision(announcement["revision"].toInt32()), _contentServerUrl(announcement["url"].textOr()),
      _contentVersionName(announcement["version"].textOr()) {
    if (!isPlainFileName(_contentVersionName))
        throw DecodeError("The content version is not a plain file name");
}

void ContentLoader::start() {
    // A retry comes through here too. What a broken download left in the cache is then either
    // removed by download or has to pass the digest first.
    if (_contentRevision == packagedRevision())
        verify(platform::package());
    else if (_contentRevision == G::options->contentRevision())
        verify(platform::storage());
    else
        download();
}

void ContentLoader::cancel() {
    endSubscriptions();
    stopLoading();
}

std::string ContentLoader::localPath() const {
    return text::format("content/{}.amf", _contentVersionName);
}

void ContentLoader::request(std::string_view ending) {
    _loader = make<platform::UrlLoader>();
    // Callers add their own completion handlers after this returns, so they must do so before
    // control goes back to the loop.
    _loader->failed.add(this, &ContentLoader::offerRetry);
    platform::HttpRequest request;
    request.url = text::format("{}{}{}", _contentServerUrl, _contentVersionName, ending);
    _loader->load(request);
}

void ContentLoader::verify(const platform::Folder& folder) {
    request(".amf.md5");
    _loader->completed.add(this, [this, folder] { onDigestArrived(folder); });
}

void ContentLoader::onDigestArrived(const platform::Folder& folder) {
    // Only the leading 32 characters count, so a line break or file name after the digest does no
    // harm.
    const Value tables = readTables(folder, localPath(), _loader->text().substr(0, kDigestLength));
    if (tables.isRecord()) {
        G::cnt->initContent(tables);
    } else {
        platform::trace("Content validation failed. Loading from static server...");
        download();
    }
}

void ContentLoader::download() {
    Spinner::current()->showCategory(Spinner::CONTENT_CATEGORY);
    G::analyticsMgr->sendContentStartUpdate();
    // The pieces are appended, so what is left of an earlier file would otherwise stand in front
    // of the new one.
    platform::storage().remove(localPath());
    request(".amf");
    _loader->progressed.add(this, &ContentLoader::storeArrivedBytes);
    _loader->completed.add(this, &ContentLoader::onDownloaded);
}

void ContentLoader::storeArrivedBytes() {
    try {
        // Taking the data empties the loader, so each piece is written once and the whole file
        // need not stay in memory.
        if (!_loader->data().empty())
            platform::storage().append(localPath(), _loader->takeData());
    } catch (const platform::FileError& error) {
        offerRetry(error.what());
    }
}

void ContentLoader::onDownloaded() {
    // Bytes may have arrived since the last progress event. If writing them fails, offerRetry has
    // already emptied _loader, and the check below ends the handler.
    storeArrivedBytes();
    if (!_loader)
        return;
    const Value tables = readTables(platform::storage(), localPath());
    if (!tables.isRecord()) {
        offerRetry("The downloaded content cannot be read");
        return;
    }
    G::cnt->initContent(tables);
    // Stored only once the tables have been read and installed, because a matching revision makes
    // the next start look in the cache.
    G::options->setContentRevision(_contentRevision);
    G::analyticsMgr->sendContentEndUpdate();
    stopLoading();
}

void ContentLoader::offerRetry(const std::string& error) {
    platform::trace("Content loading failed: " + error);
    stopLoading();
    _errorDialog = make<LoadErrorDialog>(extensions::DownloadManager::ERROR_HTTP_LEVEL);
    _errorDialog->retry.add(this, &ContentLoader::start);
}

void ContentLoader::stopLoading() {
    if (_loader)
        std::exchange(_loader, nullptr)->close();
    Spinner::current()->hide(Spinner::CONTENT_CATEGORY);
}

} // namespace zanderly::link
