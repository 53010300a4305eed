/*
 * Holds a draw open between the roll and the player's acceptance. The constructor rolls at once on
 * the filtered tree, each paid redraw replaces the result and raises the count, and accept pushes
 * the current result before it signals completion. The same filtered tree serves every redraw, so
 * a lock that opens in the meantime changes nothing.
 */
#include "economy/draws/VisualDraw.h"

#include "economy/costs/Packets.h"
#include "economy/draws/RandomDraw.h"
#include "link/Content.h"
#include "script/language/Stack.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/logging/Logger.h"

namespace zanderly::economy {
namespace {

constexpr std::string_view kRedrawSource = "redraw";

/// The screen that presents each visual name.
constexpr struct {
    std::string_view visual;
    std::string_view popup;
} POPUPS[] = {
    {"slot_machine", shell::PopupEnum::SLOT_MACHINE_DRAW_POPUP},
};

void trace(std::string_view heading, const Ref<RandomDrawItem>& item) {
    shell::Logger::debug("{}{}", heading, item ? item->getId() : std::string());
}

} // namespace

std::optional<std::string_view> VisualDraw::popupFor(std::string_view visual) {
    for (const auto& [name, popup] : POPUPS)
        if (name == visual)
            return popup;
    return std::nullopt;
}

// The weights are read in the initializer list, before the body filters the tree, because
// filtering would drop the locked items from them. They also rely on _randomDraw being declared
// before _items.
VisualDraw::VisualDraw(const Value& definition, script::Stack& stack)
    : _randomDraw(make<RandomDraw>(definition, stack)), _items(_randomDraw->getItems()), _stack(stack) {
    _randomDraw->filter();
    _currentDraw = _randomDraw->draw();
    trace("stack:draw_result: ", _currentDraw);
    _redrawCost = G::packets->getPacket(G::cnt->getParameter("redraw_cost"));
}

Value VisualDraw::getRedrawCost() const {
    return _redrawCost ? _redrawCost->getRawCost() : Value::list();
}

bool VisualDraw::canRedraw() const {
    return _redrawCost && _redrawCost->canAfford();
}

void VisualDraw::redraw() {
    // The callback holds the draw weakly, since payment may finish after the draw is gone. Without
    // a cost packet there is no redraw at all, not a free one.
    if (_redrawCost)
        _redrawCost->charge(kRedrawSource, [draw = Weak<VisualDraw>(*this)] {
            if (draw)
                draw->drawAgain();
        });
}

void VisualDraw::drawAgain() {
    _currentDraw = _randomDraw->draw();
    ++_redraws;
    trace("stack:redraw_result: ", _currentDraw);
}

void VisualDraw::accept() {
    if (_currentDraw)
        _currentDraw->push(*_stack);
    // Completion is signalled even when nothing was drawn, and after the push, so that listeners
    // find the item on the stack.
    onComplete.dispatch(completion());
}

} // namespace zanderly::economy
