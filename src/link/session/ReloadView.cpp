#include "link/session/ReloadView.h"

#include "extensions/Device.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "platform/Loop.h"
#include "platform/OperatingSystem.h"
#include "shell/Common.h"
#include "shell/G.h"
#include "shell/NativeDialogManager.h"
#include "shell/Screens.h"
#include "shell/TextIds.h"

namespace zanderly::link {

namespace {

struct ReconnectTexts {
    int title;
    int message;
    std::string_view messageWithoutTexts;
};

constexpr ReconnectTexts kTechnicalBreak{37, 38,
                                         "It looks, we've got a technical break! Stay tuned and try for a moment!"};
constexpr ReconnectTexts kOffline{40, 41,
                                  "You can't play offline. This game requires Internet connection. Please, go online!"};
constexpr ReconnectTexts kNoServer{
    56, 57, "There is no game server at %p{0}. Please check the address that the game was started with."};
/// Only another address can help where no game server is: the box of a wrong address also offers to leave, and
/// Escape or closing it chooses that.
constexpr std::string_view kLeaveWithoutTexts = "Leave the game";
/// A server of the player's own that keeps its files, and its key, elsewhere than the game looks.
constexpr ReconnectTexts kKeyRefused{
    TextIds::KEY_REFUSED_TITLE, TextIds::KEY_REFUSED,
    "The game server did not accept this game's key. Please start the game with --key %p{0}"};
/// The game cannot save while the disk is full, and the player can mend that where a network could not.
constexpr ReconnectTexts kDiskFull{4734, 4735,
                                   "There is no room left to save your village. Please free some space on this "
                                   "computer, then try again."};

bool isDesktop() {
    const std::string system = platform::systemInfo().description;
    return text::contains(system, "Windows") || text::contains(text::toLower(system), "mac os");
}

} // namespace

void ReloadView::showReloadImage() {
    G::screens->showReloadBackdrop();
}

void ReloadView::hideReloadImage() {
    G::screens->hideReloadBackdrop();
}

void ReloadView::showReconnectDialog(bool showBackdrop, std::function<void()> reconnectChosen,
                                     std::string_view wrongAddress, std::string_view serversKeyFile) {
    _reconnectChosen = std::move(reconnectChosen);
    if (showBackdrop)
        showReloadImage();
    if (!extensions::Device::isSupported()) {
        chooseReconnect();
        return;
    }

    const bool online = platform::isNetworkConnected();
    const bool full = platform::isStorageFull();
    // Asking to try again in a moment would never end: whoever started the game must change the address.
    const ReconnectTexts& texts = full                              ? kDiskFull
                                  : !serversKeyFile.empty()         ? kKeyRefused
                                  : online && !wrongAddress.empty() ? kNoServer
                                  : online && !isDesktop()          ? kTechnicalBreak
                                                                    : kOffline;
    const std::string title = G::cnt->getLockit(texts.title);
    const bool hasTexts = !text::contains(title, "LOCKIT OUT OF BOUNDS");
    const std::string message = hasTexts ? G::cnt->getLockit(texts.message) : std::string(texts.messageWithoutTexts);
    std::string said =
        LockitUtil::getTextWithParameters(message, {Value(serversKeyFile.empty() ? wrongAddress : serversKeyFile)});
    // The box comes back as it went while the server stays away: the player must see that it did try.
    if (_tries > 0 && hasTexts)
        said += "\n\n" + LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::STILL_NO_ANSWER), {_tries});
    const std::string button = hasTexts ? G::cnt->getLockit(TextIds::TRY_AGAIN) : "Refresh";
    // No server can answer at a wrong address or with a wrong key: the back key leaves, as everywhere else.
    const bool leavable = &texts == &kNoServer || &texts == &kKeyRefused;
    const auto close = [] { platform::loop().requestClose(); };
    G::dialogMgr->addDialog({.title = hasTexts ? title : shell::Common::getAppName(),
                             .message = std::move(said),
                             .buttons = {button},
                             .cancel = !leavable  ? std::string()
                                       : hasTexts ? G::cnt->getLockit(TextIds::LEAVE_GAME)
                                                  : std::string(kLeaveWithoutTexts),
                             .callback =
                                 [self = Weak(this), button](std::string_view label) {
                                     if (self && label == button)
                                         self->chooseReconnect();
                                 },
                             .isUserAnswerRequired = !leavable,
                             // The player who cannot free space now may still close the game; what would be lost is
                             // asked first.
                             .dismissed = full ? std::function<void()>(close) : std::function<void()>(),
                             // As the window's close button: what must be kept first may hold it.
                             .cancelled = leavable ? std::function<void()>(close) : std::function<void()>()});
}

void ReloadView::chooseReconnect() {
    ++_tries;
    if (const auto chosen = std::exchange(_reconnectChosen, nullptr))
        chosen();
}

} // namespace zanderly::link
