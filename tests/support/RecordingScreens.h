#pragma once

#include "shell/Screens.h"

#include <deque>

namespace zanderly {

/// Stands in for the screens in a unit test of a part that asks them for something, without building the HUD, the
/// popup manager or any screen. Popups keep the order and the lock of the real queue, by name alone; what else reaches
/// the screens is recorded for the test to read.
class RecordingScreens final : public shell::Screens {
public:
    struct Popup {
        std::string name;
        Value arguments;
    };
    struct Tip {
        std::string hero;
        std::string title;
        std::string text;
        /// What its buttons would call: ok, confirm or accept, and cancel.
        Callback confirm;
        Callback cancel;
    };

    /// Every popup asked for, in the order of asking, whether it was shown or only queued.
    std::vector<Popup> askedPopups;
    /// The tips, notices and requests of the heroes, in order; one counts as shown until the test erases it.
    std::vector<Tip> tips;
    /// What the player was told to lack: an initializer's id, or the cost as JSON.
    std::vector<std::string> missing;
    /// The drop types that asked where the HUD's meter for them stands; there is none, so they fly to the origin.
    /// Asking is a query of the screens, and so const; the record of it is the test's.
    mutable std::vector<std::string> meterRequests;
    bool warehouseMeterRaised = false;
    bool reloadBackdropShown = false;
    int visitLoaders = 0;

    void openPopupWithList(std::string_view name, const Value& arguments) override;
    void replacePopupWithList(std::string_view name, const Value& arguments) override;
    void closePopup() override;
    void closeAllPopups() override { closePopup(); }
    void clearPopupQueue() override { _queue.clear(); }
    void setPopupsLocked(bool locked) override;
    bool popupsLocked() const override { return _locked; }
    bool showsPopup() const override { return !_current.empty(); }
    std::string currentPopupType() const override { return _current; }
    bool isPopupQueued(std::string_view name) const override;
    std::vector<std::string> queuedPopups() const override { return {_queue.begin(), _queue.end()}; }
    bool isBlendSwipeActive() const override { return false; }
    Ref<gui::GUIContainer> currentPopup() const override { return nullptr; }
    gui::GUIContainer& popupLayer() override;
    Signal<>& noMorePopups() override { return _noMorePopups; }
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
    bool showsTip() const override { return !tips.empty(); }
    void setInactivityHintVisible(bool visible) override { _inactivityHintVisible = visible; }

    /// The panel is kept by its descriptor alone; there is no element of it.
    void openPanel(const Ref<script::IHUDDescriptor>& descriptor) override;
    Ref<gui::GUIContainer> panel() const override { return nullptr; }
    Ref<script::IHUDDescriptor> panelDescriptor() const override { return _panel; }
    bool panelIsAt(const world::IInteractable& object) const override;
    void closePanel() override;
    Signal<>& panelClosed() override { return _panelClosed; }
    std::optional<Point> panelDropDestination(std::string_view) const override { return std::nullopt; }

    Ref<gui::GUIContainer> hud() const override { return nullptr; }
    std::optional<Point> hudDropDestination(std::string_view dropType) const override;
    void raiseWarehouseMeter(bool raised) override { warehouseMeterRaised = raised; }
    Ref<gui::GUIContainer> spinningBeams(double alpha) override;

    void showVisitLoader() override { ++visitLoaders; }
    void showReloadBackdrop() override { reloadBackdropShown = true; }
    void hideReloadBackdrop() override { reloadBackdropShown = false; }

    bool inactivityHintVisible() const { return _inactivityHintVisible; }

private:
    /// Shows the next one unless one shows or popups are locked; says so when there is none.
    void showNext();

    std::string _current;
    std::deque<std::string> _queue;
    bool _locked = false;
    bool _inactivityHintVisible = true;
    Signal<> _noMorePopups;
    Ref<gui::GUIContainer> _layer;
    Ref<script::IHUDDescriptor> _panel;
    Signal<> _panelClosed;
};

} // namespace zanderly
