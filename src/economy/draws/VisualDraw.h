#pragma once

#include "base/Signal.h"
#include "economy/draws/RandomDrawItem.h"

#include <optional>

namespace zanderly::economy {

class IPacket;
class RandomDraw;

/// A draw that the player watches: drawn at once, drawn again for a price, and put on the script's stack once the
/// player accepts. A screen presents it, chosen by the draw's visual name.
class VisualDraw final : public virtual Object {
public:
    /// The popup that presents a visual name, if any.
    static std::optional<std::string_view> popupFor(std::string_view visual);

    VisualDraw(const Value& definition, script::Stack& stack);

    /// With the record of `completion`.
    Signal<const Value&> onComplete;

    /// The price of one redraw, as a resource list.
    Value getRedrawCost() const;
    bool canRedraw() const;
    /// Draws again once the price is paid, which may be after the player bought what was missing, or never.
    void redraw();
    /// Puts the drawn item on the stack, if there is one, and completes.
    void accept();
    /// Every item with its overall chance, the locked ones too.
    const Value& getItems() const { return _items; }
    const Ref<RandomDrawItem>& getCurrentDraw() const { return _currentDraw; }
    /// What `onComplete` carries.
    Value completion() const { return Value::record({{"redraws", _redraws}}); }

private:
    void drawAgain();

    Ref<RandomDraw> _randomDraw;
    Value _items;
    Ref<script::Stack> _stack;
    Ref<RandomDrawItem> _currentDraw;
    Ref<IPacket> _redrawCost;
    std::int32_t _redraws = 0;
};

} // namespace zanderly::economy
