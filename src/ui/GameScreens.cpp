/*
 * Carries out the shell's requests for screens by passing them to the part of the UI in charge:
 * popups to the popup manager, tips to HeroTip, the in-game panel to IngameHud's static calls, and
 * the rest to the HUD, the animations and the loader. The only state used here is the reload
 * backdrop. Two popup queries, showsPopup() and currentPopup(), also work without a popup manager;
 * the other popup calls need it to exist.
 */
#include "ui/GameScreens.h"

#include "platform/display/DisplayList.h"
#include "shell/G.h"
#include "shell/events/ShowMeEvent.h"
#include "ui/hud/HUD.h"
#include "ui/hud/HudElementIds.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/loading/MenuWindow.h"
#include "ui/loading/MobileLoader.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/general/MissingRequirementsPopup.h"
#include "ui/widgets/effects/UIAnimations.h"
#include "ui/widgets/hints/InactivityHint.h"
#include "ui/widgets/tips/HeroTip.h"
#include "ui/widgets/tips/TipDefaultContent.h"
#include "ui/widgets/tips/TipHeroRequestContent.h"
#include "ui/widgets/tips/TipNotifyContent.h"
#include "ui/widgets/tips/TipShowMeFallbackContent.h"

namespace zanderly::ui {
namespace {

// The tips below all end here and differ only in their content. The caller's reference to the
// content is a temporary that lasts until this call returns, so the tip is given its content and
// shown before that.
void showContent(std::string_view hero, IHeroTipContent& content) {
    make<HeroTip>(hero)->setContent(content).show();
}

} // namespace

// G::screens is held under a more general type, so the result is empty unless it really is a
// GameScreens.
Ref<GameScreens> GameScreens::current() {
    return G::screens.as<GameScreens>();
}

void GameScreens::openPopupWithList(std::string_view name, const Value& arguments) {
    G::popwMgr->addPopupWithList(name, arguments);
}

void GameScreens::replacePopupWithList(std::string_view name, const Value& arguments) {
    G::popwMgr->replaceCurrentWithList(name, arguments);
}

void GameScreens::closePopup() {
    G::popwMgr->removeCurrentPopup();
}

// Passes on only the removal of visible popups; for the queue there is clearPopupQueue().
void GameScreens::closeAllPopups() {
    G::popwMgr->removeAllVisiblePopups();
}

void GameScreens::clearPopupQueue() {
    G::popwMgr->clearPopupQueue();
}

void GameScreens::setPopupsLocked(bool locked) {
    G::popwMgr->setLocked(locked);
}

bool GameScreens::popupsLocked() const {
    return G::popwMgr->getLocked();
}

// Can be asked before the popup manager exists; the answer is then false.
bool GameScreens::showsPopup() const {
    return G::popwMgr && G::popwMgr->showsWindow();
}

std::string GameScreens::currentPopupType() const {
    return G::popwMgr->getCurrentPopupType();
}

bool GameScreens::isPopupQueued(std::string_view name) const {
    return G::popwMgr->isPopupQueued(name);
}

std::vector<std::string> GameScreens::queuedPopups() const {
    return G::popwMgr->queuedPopupNames();
}

bool GameScreens::isBlendSwipeActive() const {
    return G::popwMgr->isBlendSwipeActive();
}

// Empty while there is no popup manager, so callers must check the result.
Ref<gui::GUIContainer> GameScreens::currentPopup() const {
    return G::popwMgr ? G::popwMgr->currentPopupContainer() : nullptr;
}

// The manager is itself the container of the popups. The reference is good only as long as the
// manager lives.
gui::GUIContainer& GameScreens::popupLayer() {
    return *G::popwMgr;
}

// The signal is a member of the manager, so connections to it do not carry over to another
// manager.
Signal<>& GameScreens::noMorePopups() {
    return G::popwMgr->noMorePopups;
}

void GameScreens::showMissingRequirements(script::Initializer& initializer, const Ref<world::WorldObject>& target,
                                          const Ref<world::IInteractable>& interactable) {
    MissingRequirementsPopup::fromInitializer(initializer, target, interactable);
}

void GameScreens::showMissingCost(const Value& cost, Callback afterPurchase) {
    MissingRequirementsPopup::fromCost(cost, std::move(afterPurchase));
}

void GameScreens::showTip(std::string_view hero, std::string_view title, std::string_view text) {
    showContent(hero, *make<TipDefaultContent>(title, text));
}

// Unlike showTip(), this content takes a callback, which is moved into it.
void GameScreens::showNotice(std::string_view hero, std::string_view title, std::string_view text, Callback ok) {
    showContent(hero, *make<TipNotifyContent>(title, text, std::move(ok)));
}

void GameScreens::askTip(std::string_view hero, std::string_view title, std::string_view text, Callback confirm,
                         Callback cancel) {
    showContent(hero, *make<TipConfirmationContent>(title, text, std::move(confirm), std::move(cancel)));
}

// The request is taken by value and moved into the content, so the caller's own value is left
// alone.
void GameScreens::showHeroRequest(std::string_view hero, Value request, std::string_view text, Callback accept,
                                  Callback cancel) {
    showContent(hero, *make<TipHeroRequestContent>(std::move(request), text, std::move(accept), std::move(cancel)));
}

// The follow-up is optional and is passed on even when it is absent, which leaves that case to the
// content.
void GameScreens::showFallbackTip(std::string_view hero, std::string_view title, std::string_view text,
                                  std::optional<shell::ShowMeEvent> followUp) {
    showContent(hero, *make<TipShowMeFallbackContent>(title, text, std::move(followUp)));
}

// Asks the HeroTip class as a whole, since no tip is kept here. SocialManager relies on this to
// hold back the flight of a share reward while a tip could cover it.
bool GameScreens::showsTip() const {
    return HeroTip::showsTip();
}

void GameScreens::setInactivityHintVisible(bool visible) {
    InactivityHint::setVisibility(visible);
}

// The current panel is kept by IngameHud, not here, so opening, querying and closing all work on
// that one shared panel.
void GameScreens::openPanel(const Ref<script::IHUDDescriptor>& descriptor) {
    IngameHud::createIngameHud(descriptor);
}

Ref<gui::GUIContainer> GameScreens::panel() const {
    return IngameHud::getCurrentIngameHud();
}

// Empty when no panel is open, so the panel is checked before it is asked.
Ref<script::IHUDDescriptor> GameScreens::panelDescriptor() const {
    const Ref<IngameHud> panel = IngameHud::getCurrentIngameHud();
    return panel ? panel->getDescriptor() : nullptr;
}

bool GameScreens::panelIsAt(const world::IInteractable& object) const {
    return IngameHud::isAtObject(object);
}

void GameScreens::closePanel() {
    IngameHud::destroyCurrent();
}

// The signal belongs to the IngameHud class and not to one panel, so it can be listened to without
// a panel at hand.
Signal<>& GameScreens::panelClosed() {
    return IngameHud::onDestroyed();
}

std::optional<Point> GameScreens::panelDropDestination(std::string_view dropType) const {
    return IngameHud::getDropDestination(dropType);
}

Ref<gui::GUIContainer> GameScreens::hud() const {
    return G::gui;
}

// Needs the HUD to exist, while hud() merely hands out whatever G::gui holds.
std::optional<Point> GameScreens::hudDropDestination(std::string_view dropType) const {
    return G::gui->getDropDestination(dropType);
}

// A call with true is undone by a call with false, which sends the meter back to its default
// place.
void GameScreens::raiseWarehouseMeter(bool raised) {
    if (raised)
        G::gui->moveToTop(HudElementIds::HUD_WAREHOUSE_PROGRESS);
    else
        G::gui->moveToDefault(HudElementIds::HUD_WAREHOUSE_PROGRESS);
}

Ref<gui::GUIContainer> GameScreens::spinningBeams(double alpha) {
    return UIAnimations::getSpinningBeamsAnimation(alpha);
}

// No reference to the loader is kept, unlike the reload backdrop below.
void GameScreens::showVisitLoader() {
    MobileLoader::createWaitingForVillageInit(MobileLoader::Layout::TEXT_LAYOUT);
}

void GameScreens::showReloadBackdrop() {
    // Made at the first show and used again until it is hidden, so repeated calls do not pile up
    // backdrops.
    if (!_reloadBackdrop)
        _reloadBackdrop = make<RefreshBackground>();
    // Goes straight onto the platform's display list, not into the popup layer or the HUD, so it
    // depends on neither.
    platform::displayList().addChild(*_reloadBackdrop);
}

void GameScreens::hideReloadBackdrop() {
    // The member is emptied before the removal, so the next show makes a new backdrop, and the
    // local reference keeps the old one alive until it has left its parent. Hiding without a show
    // does nothing.
    if (const Ref<RefreshBackground> backdrop = std::exchange(_reloadBackdrop, nullptr))
        backdrop->removeFromParent();
}

} // namespace zanderly::ui
