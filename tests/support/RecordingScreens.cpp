/*
 * Keeps a popup queue by name and writes down whatever else is asked of the screens. `_current` is
 * the popup that shows, or empty, `_queue` holds those waiting, and `_locked` keeps them there.
 * Closing a popup and changing the lock both end in `showNext`, which moves the queue on or
 * reports that it has run out. Buttons are never pressed here: their callbacks lie in `tips` until
 * the test calls them.
 */
#include "support/RecordingScreens.h"

#include "base/Json.h"
#include "gui/GUIContainer.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/events/ShowMeEvent.h"
#include "world/objects/WorldObject.h"

#include <algorithm>

namespace zanderly {

void RecordingScreens::openPopupWithList(std::string_view name, const Value& arguments) {
    askedPopups.push_back({std::string(name), arguments});
    // Opening A and then B shows A and queues B, and closing A shows B. The queue holds names
    // alone; the arguments stay in `askedPopups`.
    if (_current.empty() && !_locked)
        _current = name;
    else
        _queue.emplace_back(name);
}

void RecordingScreens::replacePopupWithList(std::string_view name, const Value& arguments) {
    askedPopups.push_back({std::string(name), arguments});
    // A replacement takes effect even under the lock, leaves the queue as it is, and does not
    // report the old popup as closed.
    _current = name;
}

void RecordingScreens::closePopup() {
    // Without this return, closing when nothing shows would dispatch `_noMorePopups` or bring up a
    // popup.
    if (_current.empty())
        return;
    _current.clear();
    showNext();
}

void RecordingScreens::setPopupsLocked(bool locked) {
    _locked = locked;
    // After locking this does nothing. Unlocking with no popup current and none queued dispatches
    // `_noMorePopups`, though none was closed.
    showNext();
}

bool RecordingScreens::isPopupQueued(std::string_view name) const {
    return std::ranges::find(_queue, name) != _queue.end();
}

gui::GUIContainer& RecordingScreens::popupLayer() {
    // Made at the first request and then kept, so every caller gets the same layer.
    if (!_layer)
        _layer = make<gui::GUIContainer>();
    return *_layer;
}

void RecordingScreens::showMissingRequirements(script::Initializer& initializer, const Ref<world::WorldObject>&,
                                               const Ref<world::IInteractable>&) {
    missing.push_back(initializer.getId().toText());
}

// The callback is dropped, so what should follow the purchase does not run.
void RecordingScreens::showMissingCost(const Value& cost, Callback) {
    missing.push_back(json::encode(cost));
}

void RecordingScreens::showTip(std::string_view hero, std::string_view title, std::string_view text) {
    tips.push_back({std::string(hero), std::string(title), std::string(text), {}, {}});
}

void RecordingScreens::showNotice(std::string_view hero, std::string_view title, std::string_view text, Callback ok) {
    tips.push_back({std::string(hero), std::string(title), std::string(text), std::move(ok), {}});
}

void RecordingScreens::askTip(std::string_view hero, std::string_view title, std::string_view text, Callback confirm,
                              Callback cancel) {
    tips.push_back({std::string(hero), std::string(title), std::string(text), std::move(confirm), std::move(cancel)});
}

void RecordingScreens::showHeroRequest(std::string_view hero, Value request, std::string_view text, Callback accept,
                                       Callback cancel) {
    // The request takes the place of the title, as JSON.
    tips.push_back({std::string(hero), json::encode(request), std::string(text), std::move(accept), std::move(cancel)});
}

void RecordingScreens::showFallbackTip(std::string_view hero, std::string_view title, std::string_view text,
                                       std::optional<shell::ShowMeEvent>) {
    tips.push_back({std::string(hero), std::string(title), std::string(text), {}, {}});
}

void RecordingScreens::openPanel(const Ref<script::IHUDDescriptor>& descriptor) {
    // The old panel is closed first, so its listeners hear of it before the new descriptor is in
    // place. This also holds when the same descriptor is opened again.
    if (_panel)
        closePanel();
    _panel = descriptor;
}

bool RecordingScreens::panelIsAt(const world::IInteractable& object) const {
    return _panel && _panel->getTarget().get() == &object;
}

void RecordingScreens::closePanel() {
    // The field is emptied before the signal goes out: a listener finds no panel, and one that
    // calls `closePanel` again sets off no second signal.
    if (std::exchange(_panel, nullptr))
        _panelClosed.dispatch();
}

std::optional<Point> RecordingScreens::hudDropDestination(std::string_view dropType) const {
    meterRequests.emplace_back(dropType);
    return std::nullopt;
}

Ref<gui::GUIContainer> RecordingScreens::spinningBeams(double alpha) {
    const Ref<gui::GUIContainer> beams = make<gui::GUIContainer>();
    beams->setAlpha(alpha);
    return beams;
}

void RecordingScreens::showNext() {
    if (_locked || !_current.empty())
        return;
    if (_queue.empty()) {
        // A listener may open a popup from here, and it shows at once, since nothing is current or
        // locked.
        _noMorePopups.dispatch();
        return;
    }
    _current = std::move(_queue.front());
    _queue.pop_front();
}

} // namespace zanderly
