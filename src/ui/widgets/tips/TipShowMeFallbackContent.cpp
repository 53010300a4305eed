/*
 * Builds the hint's speech and, if there is an event, the answer button that dispatches it.
 */
#include "ui/widgets/tips/TipShowMeFallbackContent.h"

#include "gui/Elements.h"
#include "shell/EventBus.h"
#include "shell/G.h"

namespace zanderly::ui {
namespace {

constexpr int kButtonWidth = 246;

} // namespace

void TipShowMeFallbackContent::build() {
    addSpeech(_title, _text, _event.has_value());
    // The callback keeps its own copy of the event.
    if (_event)
        addAnswer(gui::button("button_blue", kButtonWidth, "SHOW ME"), {0, kButtonsY},
                  [event = *_event] { G::eventBus->dispatchEvent(event); });
}

} // namespace zanderly::ui
