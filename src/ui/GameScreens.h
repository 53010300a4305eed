#pragma once

#include "base/Signal.h"
#include "shell/Screens.h"

namespace zanderly::ui {

class IngameHud;
class RefreshBackground;

/// The screens' answer to the rest of the game: each request goes to the popup manager, the hero's tips, the object's
/// panel or the bar at the top, read from the registry at each use since a reload replaces them, or to the loading
/// screens. It keeps the backdrop of a lost connection, which outlives reloads.
class GameScreens final : public shell::Screens {
public:
    /// The registry's; empty before the registry is made and after it is destroyed.
    static Ref<GameScreens> current();

    /// The panel around an object that is open, if any; `IngameHud` keeps it.
    Ref<IngameHud> openPanelHud;
    /// Fired when a panel goes.
    Signal<> panelGone;
    /// A show-me arrow points, so the hint that waits for an idle player hides; outlives a reload.
    bool inactivityHintHeld = false;

    void openPopupWithList(std::string_view name, const Value& arguments) override;
    void replacePopupWithList(std::string_view name, const Value& arguments) override;
    void closePopup() override;
    void closeAllPopups() override;
    void clearPopupQueue() override;
    void setPopupsLocked(bool locked) override;
    bool popupsLocked() const override;
    bool showsPopup() const override;
    std::string currentPopupType() const override;
    bool isPopupQueued(std::string_view name) const override;
    std::vector<std::string> queuedPopups() const override;
    bool isBlendSwipeActive() const override;
    Ref<gui::GUIContainer> currentPopup() const override;
    gui::GUIContainer& popupLayer() override;
    Signal<>& noMorePopups() override;
    void showMissingRequirements(script::Initializer& initializer, const Ref<world::WorldObject>& target,
                                 const Ref<world::IInteractable>& interactable) override;
    void showMissingCost(const Value& cost, Callback afterPurchase) override;

    void showTip(std::string_view hero, std::string_view title, std::string_view text) override;
    void showNotice(std::string_view hero, std::string_view title, std::string_view text, Callback ok) override;
    void askTip(std::string_view hero, std::string_view title, std::string_view text, Callback confirm,
                Callback cancel) override;
    void showHeroRequest(std::string_view hero, Value request, std::string_view text, Callback accept,
                         Callback cancel) override;
    void showFallbackTip(std::string_view hero, std::string_view title, std::string_view text,
                         std::optional<shell::ShowMeEvent> followUp) override;
    bool showsTip() const override;
    void setInactivityHintVisible(bool visible) override;

    void openPanel(const Ref<script::IHUDDescriptor>& descriptor) override;
    Ref<gui::GUIContainer> panel() const override;
    Ref<script::IHUDDescriptor> panelDescriptor() const override;
    bool panelIsAt(const world::IInteractable& object) const override;
    void closePanel() override;
    Signal<>& panelClosed() override;
    std::optional<Point> panelDropDestination(std::string_view dropType) const override;

    Ref<gui::GUIContainer> hud() const override;
    std::optional<Point> hudDropDestination(std::string_view dropType) const override;
    void raiseWarehouseMeter(bool raised) override;
    Ref<gui::GUIContainer> spinningBeams(double alpha) override;

    void showVisitLoader() override;
    void showReloadBackdrop() override;
    void hideReloadBackdrop() override;

private:
    Ref<RefreshBackground> _reloadBackdrop;
};

} // namespace zanderly::ui
