#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "base/Text.h"

#include <optional>
#include <set>

namespace zanderly::platform {
struct TouchEvent;
}
namespace zanderly::gui {
class GUIContainer;
}
namespace zanderly::script {
class IHUDDescriptor;
class Schedule;
} // namespace zanderly::script
namespace zanderly::shell {
class OpenedEvent;
class OpeningEvent;
class RewardsEvent;
class WorldObjectModifiedEvent;
} // namespace zanderly::shell
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::quests {

/// The tutorial's one view of the game: the touch, the open screens, the popups that wait, the tip, the floating drops
/// and the finished chains. It fires `updated` whenever one of them changes, while it is registered.
class TutorialContext final : public virtual Object {
public:
    /// Chains listen with this priority, triggers with the lower one, so that triggers see what chains have done.
    static constexpr std::int32_t CHAIN_PRIORITY = -1000;
    static constexpr std::int32_t TRIGGER_PRIORITY = -10000;

    Signal<> updated;
    /// Before the update that follows a change of the object, for answers kept about it.
    Signal<world::WorldObject&> objectModified;

    bool isCompleted(std::string_view chainId) const { return _completedChains.contains(chainId); }
    std::optional<Point> getCurrentTouchPosition() const { return _touchPosition; }
    /// Empty while none is open.
    const std::string& getOpenedHud() const { return _openedHud; }
    bool isIngameHudOpened() const;
    Ref<script::IHUDDescriptor> getIngameHudDescriptor() const;
    Ref<script::Schedule> getIngameHudSchedule() const;
    /// Empty while none is open.
    const std::string& getOpenedPopupType() const { return _openedPopup; }
    bool isPopupQueued(std::string_view name) const;
    bool anyPopupQueued() const { return !_queuedPopups.empty(); }
    bool showsTip() const { return _showsTip; }
    bool hasFloatingDrops() const { return _floatingDrops; }
    bool isRegistered() const { return _registered; }

    /// Listens, takes what the game shows now, and fires one update.
    void registerListeners();
    void unregisterListeners();
    /// Fires nothing.
    void setCompleted(std::string_view chainId) { _completedChains.emplace(chainId); }
    /// For steps that learn of a change that the context does not watch; fires even while unregistered.
    void notifyUpdated() const { updated.dispatch(); }
    /// Detaches every chain and trigger.
    void clean();

private:
    void update() const;
    /// The current panel unless it has announced its close.
    Ref<gui::GUIContainer> openIngameHud() const;
    void onIngameHudClosed();
    void onTouchBegin(const platform::TouchEvent& touch);
    void onTouchMove(const platform::TouchEvent& touch);
    void onTouchTap();
    void onHudOpening(const shell::OpeningEvent& event);
    void onHudOpened();
    void onHudClosed();
    void onPopupRequested(const shell::OpeningEvent& event);
    void onPopupOpened(const shell::OpenedEvent& event);
    void onPopupFailed();
    void onPopupClosed();
    void onRewardsDropped();
    void onAllRewardsPickedUp();
    void onObjectModified(const shell::WorldObjectModifiedEvent& event);

    std::optional<Point> _touchPosition;
    std::string _openedHud;
    /// The most recently announced at the front.
    std::vector<std::string> _queuedPopups;
    std::string _openedPopup;
    Weak<gui::GUIContainer> _closedIngameHud;
    std::set<std::string, std::less<>> _completedChains;
    bool _showsTip = false;
    bool _floatingDrops = false;
    bool _registered = false;
};

} // namespace zanderly::quests
