/*
 * Turns a failed download into one retry signal, which comes from the player's answer to a notice
 * or, where the device extension is not supported, from a timer. Only a lack of storage space has
 * a text of its own; other kinds share the general one.
 */
#include "link/assets/LoadErrorDialog.h"

#include "extensions/Device.h"
#include "extensions/downloads/DownloadManager.h"
#include "link/Notice.h"
#include "platform/Loop.h"
#include "shell/TextIds.h"

namespace zanderly::link {

namespace {

constexpr NoticeTexts kOutOfSpace{TextIds::DOWNLOAD_FAILED, TextIds::DOWNLOAD_NO_ROOM, TextIds::DOWNLOAD_TRY_AGAIN};
constexpr NoticeTexts kDownloadFailed{TextIds::DOWNLOAD_FAILED, TextIds::DOWNLOAD_NOT_ARRIVED,
                                      TextIds::DOWNLOAD_TRY_AGAIN};
constexpr platform::Millis kUnaskedRetryDelay = 5000;

} // namespace

LoadErrorDialog::LoadErrorDialog(std::string_view errorKind)
    : _isOutOfSpace(errorKind == extensions::DownloadManager::ERROR_STORAGE_SPACE_LEVEL) {}

void LoadErrorDialog::constructed() {
    Object::constructed();
    // The notice or the timer may outlast the dialog, and then does nothing.
    const auto fire = [self = Weak(this)] {
        if (self)
            self->retry.dispatch();
    };
    if (extensions::Device::isSupported())
        showNotice(_isOutOfSpace ? kOutOfSpace : kDownloadFailed, fire);
    else
        platform::loop().after(this, kUnaskedRetryDelay, fire);
}

} // namespace zanderly::link
