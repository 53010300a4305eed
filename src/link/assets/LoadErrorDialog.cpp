#include "link/assets/LoadErrorDialog.h"

#include "extensions/Device.h"
#include "extensions/downloads/DownloadManager.h"
#include "link/Notice.h"
#include "platform/Loop.h"

namespace zanderly::link {

namespace {

constexpr NoticeTexts kOutOfSpace{2123, 2124, 2126};
constexpr NoticeTexts kDownloadFailed{2123, 2125, 2126};
constexpr platform::Millis kUnaskedRetryDelay = 5000;

} // namespace

LoadErrorDialog::LoadErrorDialog(std::string_view errorKind)
    : _isOutOfSpace(errorKind == extensions::DownloadManager::ERROR_STORAGE_SPACE_LEVEL) {}

void LoadErrorDialog::constructed() {
    Object::constructed();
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
