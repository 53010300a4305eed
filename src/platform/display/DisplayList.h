#pragma once

#include "platform/Service.h"
#include "platform/display/Sprite.h"
#include "platform/image/Bitmap.h"

namespace zanderly {
class Event;
}

namespace zanderly::platform {

struct KeyboardEvent;
class TextField;

/// The root of what is drawn over the GPU's scene: splashes, loading screens and text input. It is drawn anew only
/// after a change and only as large as its content, so it costs nothing while it is empty.
///
///     platform::displayList().addChild(*splash);
class DisplayList final : public Sprite, public Service<DisplayList> {
public:
    bool isOnStage() const override { return true; }

    /// The field that gets the keys, if any.
    Ref<TextField> focus() const { return _focus.lock(); }
    /// The soft keyboard is up while an editable field has the focus. A press elsewhere takes the focus away, as does
    /// leaving the stage. Meanwhile the back key arrives as Escape.
    void setFocus(const Ref<TextField>& field);

protected:
    void constructed() override;
    void invalidate() override { _isStale = true; }

private:
    void advance(double seconds);
    void redraw();

    void route(const Event& event);
    void routePointer(const PointerEvent& event);
    void followPointer(const PointerEvent& event, const Ref<TextField>& under);
    void routeKey(const KeyboardEvent& key);

    Weak<TextField> _focus;
    bool _isSelecting = false;
    bool _isStale = false;
    /// The picture shown before the last, kept while the list shows anything: a new one of that size would cost as
    /// much in fresh pages as drawing it.
    Bitmap _spare;
};

inline DisplayList& displayList() {
    return DisplayList::current();
}

} // namespace zanderly::platform
