/*
 * Shows receiver addresses as a column of square buttons and keeps them in the key-value store. A
 * child and its address share one index, so adding and removing change both lists. One listener on
 * the whole column turns the height of a touch into that index, and a choice goes out through
 * `chosen`.
 */
#include "shell/logging/ReceiverList.h"

#include "base/Numbers.h"
#include "platform/InputEvents.h"
#include "platform/KeyValueStore.h"
#include "platform/display/TextField.h"

namespace zanderly::shell {
namespace {

constexpr platform::Millis kLongPress = 1500;
constexpr std::uint32_t kBackgrounds[] = {0x000000, 0x282828};
/// Five pixels away at 45 degrees.
constexpr platform::Glow kChosenShadow{.color = 0x666666, .blur = 5, .strength = 1, .offset = {3.5, 3.5}};

} // namespace

void ReceiverList::constructed() {
    Sprite::constructed();
    for (const Value address : platform::keyValues().get(IP_LIST_NAME)["ips"].items())
        addButton(address.toText());
    touched.add(this, &ReceiverList::follow);
}

// The new button is the last one, hence the index; choosing it dispatches the address just as a
// tap does.
void ReceiverList::addAddress(const std::string& address) {
    addButton(address);
    store();
    choose(_addresses.size() - 1);
}

void ReceiverList::addButton(const std::string& address) {
    const Ref<platform::TextField> button = make<platform::TextField>();
    button->setFormat({.size = _textSize, .color = 0xFFFFFF});
    button->setBox({_side, _side});
    button->setWordWrap(true);
    button->setText(address);
    addChild(*button);
    _addresses.push_back(address);
    arrange();
}

// A press counts only if it ends on the button where it began; a click clears `_pressed` either
// way.
void ReceiverList::follow(const platform::PointerEvent& event) {
    // With a side of 100, a touch at a height of 250 gives 2, the third button.
    const std::size_t index = toUint32(stageToLocal(event.position).y / _side);
    if (event.type() == platform::MouseEvent::kDown) {
        _pressed = index;
        _pressedAt = event.timestamp;
    } else if (event.type() == platform::MouseEvent::kClick && std::exchange(_pressed, std::nullopt) == index) {
        // 1499 ms still chooses, 1500 ms removes.
        if (event.timestamp - _pressedAt >= kLongPress)
            remove(index);
        else
            choose(index);
    }
}

void ReceiverList::choose(std::size_t index) {
    for (const Ref<DisplayObject>& button : children())
        button->setGlow(std::nullopt);
    children().at(index)->setGlow(kChosenShadow);
    chosen.dispatch(_addresses[index]);
}

// Dispatches nothing, so a server chosen earlier stays set.
void ReceiverList::remove(std::size_t index) {
    removeChild(*children().at(index));
    _addresses.erase(_addresses.begin() + static_cast<std::ptrdiff_t>(index));
    arrange();
    store();
}

// Has to run after each change, as place and color follow from the index: with a side of 100,
// index 3 sits at 300 and gets the second background.
void ReceiverList::arrange() {
    for (std::size_t index = 0; index < children().size(); ++index) {
        const Ref<platform::TextField> button = children()[index].as<platform::TextField>();
        button->setY(static_cast<double>(index) * _side);
        button->setBackground(kBackgrounds[index % std::size(kBackgrounds)]);
    }
}

void ReceiverList::store() const {
    platform::keyValues().set(IP_LIST_NAME, Value::record({{"ips", Value::listOf(_addresses)}}));
}

} // namespace zanderly::shell
