/*
 * Keeps the overlay picture above the GPU's scene up to date and leads input to the objects in it.
 * Changes and resizes only mark the picture stale, and it is painted at most once per composing
 * signal. Pointer events go to the object under them and on through its parents, while keys and
 * text go to the focused field. The focus is held weakly, so each frame checks that the field is
 * still there and on stage.
 */
#include "platform/display/DisplayList.h"

#include "base/Numbers.h"
#include "platform/Stage.h"
#include "platform/display/TextField.h"
#include "platform/gpu/Gpu.h"

#include <algorithm>

namespace zanderly::platform {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

/// A press comes as a touch and again as the mouse; only the first of them counts.
bool isPress(const PointerEvent& event) {
    return event.type() == (stage().supportsTouchEvents() ? TouchEvent::kBegin : MouseEvent::kDown);
}

} // namespace

void DisplayList::constructed() {
    Sprite::constructed();
    loop().frameAdvance.add(this, &DisplayList::advance);
    gpu().composing.add(this, &DisplayList::redraw);
    stage().resized.add(this, &DisplayList::invalidate);
    stage().inputCaptured.add(this, &DisplayList::route);
}

void DisplayList::setFocus(const Ref<TextField>& field) {
    stage().setSoftKeyboardShown(field && field->isEditable());
    // The new focus is in place before anyone is told, and focusLost comes last, so a listener
    // that asks for the focus or sets it again finds a settled state.
    const Ref<TextField> previous = std::exchange(_focus, field).lock();
    if (previous == field)
        return;
    _isSelecting = false;
    if (field)
        field->setFocused(true);
    if (previous) {
        previous->setFocused(false);
        previous->focusLost.dispatch();
    }
}

void DisplayList::advance(double seconds) {
    if (_focus && _focus->isOnStage())
        _focus->blink(seconds);
    else if (_focus || stage().isSoftKeyboardShown())
        setFocus(nullptr);
}

void DisplayList::redraw() {
    if (!std::exchange(_isStale, false))
        return;
    const Rect screen{0, 0, static_cast<double>(stage().width()), static_cast<double>(stage().height())};
    const Rect area = wholePixelsAround(paintedContent({}).intersection(screen));
    Bitmap overlay = std::exchange(_spare, {});
    // A spare of the same size is cleared and used again; otherwise a new bitmap is made.
    if (overlay.width() == toInt32(area.width) && overlay.height() == toInt32(area.height))
        overlay.fill(0);
    else
        overlay = Bitmap(toInt32(area.width), toInt32(area.height));
    // The bitmap starts at the area's corner, so content at x = 100 in an area that begins there
    // lands in column 0.
    if (!overlay.empty())
        drawInto(overlay, Matrix().translate(-area.x, -area.y));
    // Both flags are read before the bitmap is moved away. An empty one is still handed over, so
    // that the last picture goes away.
    const bool isShowing = !overlay.empty();
    const bool isOpaque =
        isShowing && std::ranges::all_of(overlay.pixels(), [](std::uint32_t pixel) { return pixel >= kOpaque; });
    Bitmap replaced = gpu().setOverlay({std::move(overlay), toInt32(area.x), toInt32(area.y), isOpaque});
    if (isShowing)
        _spare = std::move(replaced);
}

void DisplayList::route(const Event& event) {
    if (const auto* pointer = dynamic_cast<const PointerEvent*>(&event))
        return routePointer(*pointer);
    if (!_focus || !_focus->isOnStage())
        return;
    if (const auto* typed = dynamic_cast<const TextInputEvent*>(&event))
        _focus->type(typed->text);
    else if (const auto* key = dynamic_cast<const KeyboardEvent*>(&event); key && key->type() == KeyboardEvent::kDown)
        routeKey(*key);
}

void DisplayList::routePointer(const PointerEvent& event) {
    const Ref<DisplayObject> target = hitTest(event.position);
    // The focus moves before the touched handlers run. A press on empty ground has no target and
    // so clears it.
    followPointer(event, target.as<TextField>());
    for (Ref<DisplayObject> object = target; object && !event.isStopped(); object = object->parent())
        object->touched.dispatchUntil([&event] { return event.isStopped(); }, event);
}

void DisplayList::followPointer(const PointerEvent& event, const Ref<TextField>& under) {
    if (isPress(event)) {
        setFocus(under && under->isEditable() ? under : nullptr);
        // The focus is compared again because the field may not be editable, or a focusLost
        // listener may have moved the focus on.
        _isSelecting = under && focus() == under;
        if (_isSelecting)
            under->pointAt(event.position, event.modifiers.shift);
    } else if (event.type() == MouseEvent::kMove && _isSelecting && _focus) {
        // A drag moves the pointed end as a press with shift does.
        _focus->pointAt(event.position, true);
    } else if (event.type() == MouseEvent::kUp) {
        _isSelecting = false;
    }
}

void DisplayList::routeKey(const KeyboardEvent& key) {
    if (key.keyCode != KeyCode::Back)
        return _focus->press(key);

    // It is to end the typing, and not to close the screen behind it.
    key.stopImmediatePropagation();
    const KeyboardEvent escape(KeyboardEvent::kDown, KeyCode::Escape, key.modifiers);
    // The field gets the Escape first, and the stage sees it only if the field did not stop it.
    _focus->press(escape);
    if (!escape.isStopped())
        stage().dispatchEvent(escape);
}

} // namespace zanderly::platform
