#include "sandbox/VillageKeeper.h"

#include "app/Main.h"
#include "base/Allocator.h"
#include "base/Json.h"
#include "base/Text.h"
#include "economy/purchases/IAPManager.h"
#include "extensions/Device.h"
#include "extensions/PlayPayment.h"
#include "extensions/Preferences.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "link/Notice.h"
#include "link/session/ClientToServer.h"
#include "link/session/GivenVillages.h"
#include "platform/ExtensionHost.h"
#include "platform/Loop.h"
#include "platform/OperatingSystem.h"
#include "platform/Storage.h"
#include "platform/desktop/GameDialog.h"
#include "quests/tutorial/Tutorial.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/LocalServer.h"
#include "sandbox/snapshot/Snapshot.h"
#include "shell/Common.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/NativeDialogManager.h"
#include "shell/Options.h"
#include "shell/TextIds.h"
#include "world/village/VillageManager.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace zanderly::sandbox {
namespace {

/// A burst of messages costs one snapshot.
constexpr platform::Millis kShortestGap = 500;
constexpr int kUnsavedTitle = 4736;
constexpr int kUnsavedText = 4737;
constexpr int kTryAgainText = 4738;
constexpr int kQuitText = 4739;
constexpr int kWrittenBackText = 4770;
/// How often a game asked to end by a signal looks whether there is room again.
constexpr platform::Millis kRetryEvery = 1000;

int textOf(ChainsMishap mishap) {
    switch (mishap) {
    case ChainsMishap::FromCopy: return 4740;
    case ChainsMishap::Partly: return 4741;
    case ChainsMishap::Anew: return 4742;
    case ChainsMishap::AheadOfRecords: return 4790;
    case ChainsMishap::RecordsDisagree: return 4791;
    }
    return 0;
}

} // namespace

VillageKeeper::~VillageKeeper() {
    // What a box would look at must not outlive the server it looks at.
    platform::setGiveWayWhen(nullptr);
}

void VillageKeeper::constructed() {
    Object::constructed();
    constexpr std::int32_t kFirst = std::numeric_limits<std::int32_t>::max();
    // This server keeps each village it gives, a snapshot at a time.
    G::c2s->givenVillages().trustKeeping();
    platform::loop().framePresent.add(this, &VillageKeeper::saveIfHeard);
    platform::loop().exiting.add(this, &VillageKeeper::save, kFirst);
    platform::loop().closeRequested.add(this, &VillageKeeper::keepBeforeClosing);
    // Last, once the game has credited what the store's event brings.
    extensions::PlayPayment::status().add(this, &VillageKeeper::noteCredited, std::numeric_limits<std::int32_t>::min());
    G::c2s->gameWillReload.add(this, &VillageKeeper::save, kFirst);
    // Before a visit takes the village down. A reload brings a new event bus.
    G::villageInited.add(this, [this] {
        G::eventBus->addEventListener(shell::GameStateChanging::TYPE, this, &VillageKeeper::save, kFirst);
    });
}

void VillageKeeper::saveIfHeard() {
    tellMishaps();
    // A purchase that the game credited brings no message of its own, and is kept as soon as another. A step of the
    // tutorial is reported a frame after the play that did it, which the snapshot before may already hold: it waits
    // for no gap.
    if ((platform::clock().now() >= _nextSaveAt && (_server.requestCount() != _savedAtRequest || !_credited.empty())) ||
        _server.stepsWait(G::c2s->session_id()))
        save();
    if (_server.takeWrittenBack())
        writeBackTheGamesFiles();
}

void VillageKeeper::writeBackTheGamesFiles() {
    extensions::Device::preferences().writeAgain();
    G::options->writeAgain();
    const std::string folder = platform::storage().root().string();
    platform::notice(text::format("The game's folder {} was removed while it ran; the game has written its files back "
                                  "there from what it held, and plays on.",
                                  folder));
    link::showNotice(shell::Common::getAppName(),
                     link::LockitUtil::getTextWithParameters(G::cnt->getLockit(kWrittenBackText), {Value(folder)}),
                     G::cnt->getLockit(TextIds::OK), [] {});
}

void VillageKeeper::tellMishaps() {
    for (const ChainsMishap mishap : _server.takeMishaps())
        G::main->tellBeforeStart(G::cnt->getLockit(textOf(mishap)));
}

void VillageKeeper::save() {
    // A loading screen may still run to its end after a reload has taken the village down.
    if (!G::main->isLoadingBarCompleted || !G::village->registered())
        return;
    _savedAtRequest = _server.requestCount();
    _nextSaveAt = platform::clock().now() + kShortestGap;
    // Away in another's village the player still earns and buys, and a purchase, once delivered, is not delivered
    // again; a questline may run out or pay too, and must not do so again at the next start: what the player owns is
    // kept even then.
    // The snapshot goes to the session that this game logged in with, and so only to its own account.
    const std::string& session = G::c2s->session_id();
    // The alert tree that the game took in last, whole, carries the server's mark of the days that it shows.
    // The tutorial's counts go with the play they count: a step's message leaves a frame after the play.
    HeldCredits held{.days = G::playerState["alerts"]["ledger"].wholeOrZero(), .orders = std::exchange(_credited, {})};
    if (G::tutorial)
        for (const auto [chain, count] : G::tutorial->toldCounts().fields())
            held.steps.emplace(chain.text(), count.toInt32());
    if (G::stateMgr->isInVisitMode())
        _server.saveOwnState(session, json::encode(snapshotOwnState()), held);
    else
        _server.saveVillage(session, json::encode(snapshotPlayerState()), held);
    // The snapshot at exit may be the write that finds the folder gone: the game's own files, its identity among them,
    // go back before it ends.
    if (_server.takeWrittenBack())
        writeBackTheGamesFiles();
    releaseFreedMemory();
}

void VillageKeeper::noteCredited(const platform::StatusEvent& event) {
    if (event.level != extensions::PlayPayment::VERIFIED_TRANSACTION_FINISHED)
        return;
    const std::size_t mark = event.code.find('#');
    if (mark == std::string::npos)
        return;
    std::string order = event.code.substr(mark + 1);
    if (!deferredByGame(order)) {
        _credited.push_back(std::move(order));
        return;
    }
    // A purchase that ends while there is no village to deliver to waits in the game, which credits it once the
    // loading has ended; the state that the reload asks for meanwhile must not bring it too.
    _server.promiseCredit(order);
    _finishedUnseen.push_back(std::move(order));
    G::main->loadingBarCompleted.addOnce(this, &VillageKeeper::noteReplayed, std::numeric_limits<std::int32_t>::min());
}

void VillageKeeper::noteReplayed() {
    // Last, after the game has given what it held.
    std::vector<std::string> still;
    for (std::string& order : std::exchange(_finishedUnseen, {}))
        (deferredByGame(order) ? still : _credited).push_back(std::move(order));
    _finishedUnseen = std::move(still);
    if (!_finishedUnseen.empty())
        G::main->loadingBarCompleted.addOnce(this, &VillageKeeper::noteReplayed,
                                             std::numeric_limits<std::int32_t>::min());
}

bool VillageKeeper::deferredByGame(const std::string& order) const {
    if (!G::iapMgr)
        return false;
    return std::ranges::any_of(G::iapMgr->state()->early, [&order](const platform::StatusEvent& event) {
        return event.level == extensions::PlayPayment::VERIFIED_TRANSACTION_FINISHED &&
               event.code.ends_with("#" + order);
    });
}

void VillageKeeper::keepBeforeClosing(platform::CloseRequest& request) {
    save();
    if (_server.storeUnsaved())
        return;
    request.held = true;
    // Whoever sent the signal may be looking only at the terminal; the box says it in the window.
    if (request.bySignal) {
        tellWhatIsLost();
        if (!std::exchange(_retrying, true)) {
            platform::loop().after(this, kRetryEvery, &VillageKeeper::saveThenQuit);
            // A box holds the loop, and the look above with it, until it gives way.
            platform::setGiveWayWhen([&server = _server, last = std::chrono::steady_clock::now()]() mutable {
                if (std::chrono::steady_clock::now() - last < std::chrono::milliseconds(kRetryEvery))
                    return false;
                last = std::chrono::steady_clock::now();
                return server.storeUnsaved();
            });
        }
    }
    // Nobody could answer a box without a display, and the game would end on it.
    if (!request.bySignal || platform::canShowDialogs())
        askBeforeClosing();
}

void VillageKeeper::tellWhatIsLost() const {
    platform::notice(text::format("Not saved yet: your latest play is kept only in memory, because the disk of {} is "
                                  "full; if the game ends now, it is lost. Free some space: the game then saves and "
                                  "ends by itself. A second signal ends it at once, and loses that play.",
                                  Accounts::databaseFile(_server.saves()).string()));
}

void VillageKeeper::saveThenQuit() {
    save();
    if (_server.storeUnsaved()) {
        platform::setGiveWayWhen(nullptr);
        platform::notice("Saved: the game ends.");
        platform::loop().quit();
        return;
    }
    platform::loop().after(this, kRetryEvery, &VillageKeeper::saveThenQuit);
}

void VillageKeeper::askBeforeClosing() {
    if (std::exchange(_askingToClose, true))
        return;
    const std::string tryAgain = G::cnt->getLockit(kTryAgainText);
    const std::string quit = G::cnt->getLockit(kQuitText);
    G::dialogMgr->addDialog({.title = G::cnt->getLockit(kUnsavedTitle),
                             .message = G::cnt->getLockit(kUnsavedText),
                             .buttons = {tryAgain, quit},
                             .callback =
                                 [self = Weak(this), quit](const std::string& chosen) {
                                     if (self)
                                         self->_askingToClose = false;
                                     if (chosen == quit)
                                         platform::loop().quit();
                                     else
                                         platform::loop().requestClose();
                                 },
                             .isUserAnswerRequired = true,
                             .isUrgent = true});
}

} // namespace zanderly::sandbox
