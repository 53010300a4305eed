/*
 * Subscribes a handler to the event bus, passes on to handleShow only the kinds it was given, and
 * stops the event once that answers true. Nested requests take the same bus, with a shared counter
 * that limits their depth.
 */
#include "quests/showme/ShowMeHandler.h"

#include "base/Text.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"

namespace zanderly::quests {

using shell::ShowMeEvent;
using shell::ShowMeKind;

namespace {

/// A screen's own request lies 0 deep, so seven may follow from it and the eighth is refused.
constexpr int kMostNested = 7;

// Dispatches in progress that came through sendNestedShowMe. The first finds 0 here and the
// seventh finds 6; an eighth finds 7 and is refused.
int nested = 0;

} // namespace

void sendNestedShowMe(const ShowMeEvent& event) {
    if (nested >= kMostNested) {
        const std::string problem = text::format("Hints nested {} deep, a request of kind {} for {}", kMostNested + 1,
                                                 static_cast<int>(event.getType()), event.getId());
        G::handleContentError(shell::InfoType::SCRIPT_ERROR, Value::record({{"problem", problem}}));
        return;
    }
    ++nested;
    // The destructor lowers the count even if a listener throws. Otherwise the count would stay
    // raised and later requests would be refused too early.
    const struct Unnest {
        ~Unnest() { --nested; }
    } unnest;
    G::eventBus->dispatchEvent(event);
}

ShowMeHandler::ShowMeHandler(std::int32_t priority, ShowMeKind kind) : _priority(priority) {
    if (kind != ShowMeKind::INVALID)
        _types.push_back(kind);
}

void ShowMeHandler::constructed() {
    Object::constructed();
    // The priority is fixed from here on, while the kinds are looked up at each event, so addType
    // also works later.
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
