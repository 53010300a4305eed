#pragma once

#include "gui/GUIContainer.h"

#include <string>
#include <vector>

namespace zanderly::script {
class IHUDDescriptor;
} // namespace zanderly::script

namespace zanderly::shell {
class OpenedEvent;
class WorldObjectModifiedEvent;
} // namespace zanderly::shell

namespace zanderly::world {
class IInteractable;
}

namespace zanderly::ui {

class HudTargetChange;
class IngameHudLayout;
class InitializerButton;

/// The one panel that opens around a tapped object, a locked expansion or an object that is being placed. It hands
/// touches to its buttons, performs the chosen initializer, and follows its target's changes by opening anew.
class IngameHud : public gui::GUIContainer {
public:
    /// Closes the current panel first. Without a descriptor the new panel closes at once.
    static void createIngameHud(const Ref<script::IHUDDescriptor>& descriptor);
    static Ref<IngameHud> getCurrentIngameHud();
    /// Closes the current panel, if there is one.
    static void destroyCurrent();
    /// For a reload: closes it unheard.
    static void clean();

    /// Whether a panel is open with that very target.
    static bool isAtObject(const world::IInteractable& object);
    static void destroyIfNotAtObject(const world::IInteractable& object);
    /// Where on the stage the current panel wants drops of that type to fly.
    static std::optional<Point> getDropDestination(std::string_view dropType);

    /// When a panel has closed, unless that was only to open anew for its changed target.
    static Signal<>& onDestroyed();

    /// Empty once it has closed.
    const Ref<script::IHUDDescriptor>& getDescriptor() const { return _descriptor; }
    void destroy(bool currentTargetModified = false);

protected:
    void constructed() override;

private:
    void init(const Ref<script::IHUDDescriptor>& descriptor);
    void fitToStage();
    void watch();
    void watchTarget();
    void buildLayout();
    void onTargetModified(const shell::WorldObjectModifiedEvent& event);
    void onTargetChange(const HudTargetChange& event);
    void onPopupOpened(const shell::OpenedEvent& event);

    void onTouchBegin();
    void onTouchMove();
    void onTouchEnd();
    bool isReleaseAccepted(const InitializerButton& button) const;

    Ref<script::IHUDDescriptor> _descriptor;
    Ref<IngameHudLayout> _layout;
    Ref<InitializerButton> _currentButton;
    /// The touch in progress began on the map or the panel, not on a popup or a tip above them.
    bool _ownTouch = false;
    bool _destroyed = false;
    /// The popups that waited in the queue when the panel opened.
    std::vector<std::string> _popupsWaitingAtOpening;
};

} // namespace zanderly::ui
