#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "shell/PopupArguments.h"
#include "shell/PopupEnum.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zanderly::gui {
class GUIContainer;
}

namespace zanderly::script {
class IHUDDescriptor;
class Initializer;
} // namespace zanderly::script

namespace zanderly::world {
class IInteractable;
class WorldObject;
} // namespace zanderly::world

namespace zanderly::shell {

class ShowMeEvent;

/// The one door through which the rest of the game asks the screens for something: popups by name, a hero's tips,
/// the panel around an object, the bar at the top and what covers the game while it loads. The screens answer it; code
/// outside them sees elements only as `gui::GUIContainer`. Books open and close through `Books.h`.
class Screens : public virtual Object {
public:
    using Callback = std::function<void()>;

    // Popups, one at a time in the order of asking. Arguments are values, objects, lists of them and closures.
    template <class... Arguments>
    void openPopup(std::string_view name, const Arguments&... arguments) {
        openPopupWithList(name, Value::list({popup_arguments::pack(arguments)...}));
    }
    /// For arguments that content lists.
    virtual void openPopupWithList(std::string_view name, const Value& arguments) = 0;
    /// Shows it at once, whatever the queue and the lock.
    template <class... Arguments>
    void replacePopup(std::string_view name, const Arguments&... arguments) {
        replacePopupWithList(name, Value::list({popup_arguments::pack(arguments)...}));
    }
    virtual void replacePopupWithList(std::string_view name, const Value& arguments) = 0;
    virtual void closePopup() = 0;
    /// The queue stays, and goes on unless popups are locked.
    virtual void closeAllPopups() = 0;
    virtual void clearPopupQueue() = 0;
    /// While they are locked, requests only queue.
    virtual void setPopupsLocked(bool locked) = 0;
    virtual bool popupsLocked() const = 0;
    virtual bool showsPopup() const = 0;
    /// Empty without one.
    virtual std::string currentPopupType() const = 0;
    /// The current popup does not count.
    virtual bool isPopupQueued(std::string_view name) const = 0;
    /// The waiting ones, the next first.
    virtual std::vector<std::string> queuedPopups() const = 0;
    /// Whether a touch at the pointer may pan the world through the backdrop.
    virtual bool isBlendSwipeActive() const = 0;
    virtual Ref<gui::GUIContainer> currentPopup() const = 0;
    /// The layer that holds every popup.
    virtual gui::GUIContainer& popupLayer() = 0;
    /// When a removal or an unlock finds nothing to show.
    virtual Signal<>& noMorePopups() = 0;
    /// Asks for what the player lacks; a paid skip performs the initializer and the target is then tapped again.
    virtual void showMissingRequirements(script::Initializer& initializer, const Ref<world::WorldObject>& target,
                                         const Ref<world::IInteractable>& interactable) = 0;
    /// For a resource list. The callback follows a paid skip; it is held, and so may capture no screen.
    virtual void showMissingCost(const Value& cost, Callback afterPurchase = {}) = 0;

    // A hero's tips, by their texts.
    virtual void showTip(std::string_view hero, std::string_view title, std::string_view text) = 0;
    /// With one button, which calls `ok`.
    virtual void showNotice(std::string_view hero, std::string_view title, std::string_view text, Callback ok = {}) = 0;
    virtual void askTip(std::string_view hero, std::string_view title, std::string_view text, Callback confirm,
                        Callback cancel = {}) = 0;
    /// A hero asks for what `request` lists.
    virtual void showHeroRequest(std::string_view hero, Value request, std::string_view text, Callback accept,
                                 Callback cancel) = 0;
    /// Its button sends the follow-up hint, if there is one.
    virtual void showFallbackTip(std::string_view hero, std::string_view title, std::string_view text,
                                 std::optional<ShowMeEvent> followUp) = 0;
    virtual bool showsTip() const = 0;
    /// Hides the hint that waits for an idle player while something else points the way.
    virtual void setInactivityHintVisible(bool visible) = 0;

    // The panel around an object.
    virtual void openPanel(const Ref<script::IHUDDescriptor>& descriptor) = 0;
    /// Empty without one.
    virtual Ref<gui::GUIContainer> panel() const = 0;
    virtual Ref<script::IHUDDescriptor> panelDescriptor() const = 0;
    virtual bool panelIsAt(const world::IInteractable& object) const = 0;
    virtual void closePanel() = 0;
    /// Fired when a panel goes.
    virtual Signal<>& panelClosed() = 0;
    /// Where a drop of this type flies to in the panel, if it shows one.
    virtual std::optional<Point> panelDropDestination(std::string_view dropType) const = 0;

    // The bar at the top of the screen.
    virtual Ref<gui::GUIContainer> hud() const = 0;
    virtual std::optional<Point> hudDropDestination(std::string_view dropType) const = 0;
    /// Lifts the warehouse meter above the popups while a drop flies to it, and puts it back.
    virtual void raiseWarehouseMeter(bool raised) = 0;
    /// A glow of turning beams, for what the player has just won.
    virtual Ref<gui::GUIContainer> spinningBeams(double alpha) = 0;

    // What covers the game.
    /// The loading screen of a visit, a picture and one word, which leaves when the next village stands. If a loading
    /// screen is showing, it stays as it is and waits for the village too.
    virtual void showVisitLoader() = 0;
    /// The picture over the game while the connection is made again. Asked again, it comes to the front.
    virtual void showReloadBackdrop() = 0;
    virtual void hideReloadBackdrop() = 0;
};

} // namespace zanderly::shell
