/*
 * Draws a map listener's range afresh on each `update` and takes it down at the next touch, by
 * asking the object to hide its listener views instead of dropping the visual itself.
 */
#include "views/indicators/ListenerView.h"

#include "platform/InputEvents.h"
#include "shell/G.h"
#include "shell/input/UserInputManager.h"
#include "views/objects/WorldObjectView.h"
#include "views/ranges/MapListenerVisual.h"
#include "world/objects/WorldObject.h"

namespace zanderly::views {

world::WorldObjectViewData ListenerView::request(const Value& listenerId, world::AdditionalViewPriority priority) {
    return {world::LISTENER_VIEW, priority,
            [listenerId](world::IObjectView& view) { return make<ListenerView>(view.getObject(), listenerId); }};
}

ListenerView::ListenerView(world::WorldObject& object, Value listenerId)
    : _object(object), _listenerId(std::move(listenerId)) {}

void ListenerView::update() {
    // Without this, a second update would replace the old visual before its `clean` had run.
    hide();
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kBegin, this, &ListenerView::onTouch);
    _visual = make<MapListenerVisual>(_listenerId, _object->getData(), _object.lock());
    _visual->updatePosition(_object->getPosition());
}

void ListenerView::hide() {
    endSubscriptions();
    // The exchange empties the field first, so `destroy` after `hide` finds nothing left to clean.
    if (const auto visual = std::exchange(_visual, nullptr))
        visual->clean();
}

void ListenerView::onTouch() {
    _object->hideAdditionalViews(world::LISTENER_VIEW);
}

} // namespace zanderly::views
