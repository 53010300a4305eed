#include "quests/showme/ShowMeHandler.h"

#include "shell/EventBus.h"
#include "shell/G.h"

namespace zanderly::quests {

using shell::ShowMeEvent;
using shell::ShowMeKind;

ShowMeHandler::ShowMeHandler(std::int32_t priority, ShowMeKind kind) : _priority(priority) {
    if (kind != ShowMeKind::INVALID)
        _types.push_back(kind);
}

void ShowMeHandler::constructed() {
    Object::constructed();
    G::eventBus->addEventListener(ShowMeEvent::TYPE, this, &ShowMeHandler::onShowMe, _priority);
}

ShowMeHandler& ShowMeHandler::addType(ShowMeKind kind) {
    _types.push_back(kind);
    return *this;
}

bool ShowMeHandler::handleShow(const ShowMeEvent&) {
    return false;
}

void ShowMeHandler::onShowMe(const ShowMeEvent& event) {
    if (std::ranges::find(_types, event.getType()) != _types.end() && handleShow(event))
        event.stopImmediatePropagation();
}

} // namespace zanderly::quests
