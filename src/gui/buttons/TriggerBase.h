#pragma once

#include "gui/GUIContainer.h"
#include "gui/ILockable.h"

namespace zanderly::platform {
struct TouchEvent;
}

namespace zanderly::gui {

/// A control that grows a little while a finger is on it. A subclass builds its look and calls `addListeners`.
class TriggerBase : public GUIContainer, public ILockable {
public:
    Signal<> tapped;

    void disableTouchEffect() { _showTouch = false; }

    void enable() override { setMouseEnabled(true); }
    void disable() override { setMouseEnabled(false); }

    // The magnitude becomes the resting scale; the control itself is never mirrored.
    void setScaleX(double scale) override;
    void setScaleY(double scale) override;

protected:
    virtual void addListeners();
    virtual void removeListeners();

    // An override calls these first.
    virtual void onTouchBegin(const platform::TouchEvent& touch);
    virtual void onTouchEnd(const platform::TouchEvent& touch);
    virtual void onMove();

    bool isPressed() const { return _btnTouched; }
    virtual void animateButton();

private:
    void setPressed(bool pressed);
    void relayTap() { tapped.dispatch(); }

    bool _showTouch = true;
    bool _btnTouched = false;
    double _restingScaleX = 1;
    double _restingScaleY = 1;
};

} // namespace zanderly::gui
