#pragma once

#include "gui/Elements.h"

namespace zanderly::platform {
class Animation;
}

namespace zanderly::vexlin {
class Clip;
}

namespace zanderly::ui {

/// The base of every popup. One builds its content around its origin in `constructed`, and is entered under its name
/// with a `PopupEntry`. The manager shows it over its backdrop, scaled to GUI units.
class PopupWindow : public gui::GUIContainer {
public:
    /// The name that it was requested by. It is set after `constructed`.
    std::string windowTypeName = "PopupWindow";

    Signal<> showed;
    /// A frame after the opening has ended.
    Signal<> animatedIn;
    /// At each step of its scale while it grows open, with how much larger its final scale is (1 once it has it).
    Signal<double> rescaled;
    /// Once it has been disposed and has left the layer.
    Signal<> removed;

    /// Closes it from a touch, which then does not reach the world behind.
    virtual void handleClose();
    /// Closes it. A second call does nothing; to do something first, override `beforeRemove`.
    void remove();
    bool isRemoved() const { return _isRemoved; }

    /// A new backdrop at each call, or none. See `backdrop`. Its position, in units, moves it from the screen's middle.
    virtual Ref<gui::GUIImage> getBlend() { return nullptr; }
    /// Whether a swipe that starts on the backdrop pans the world.
    virtual bool isBlendSwipeActive() const { return true; }
    /// Such a popup takes the world off the scene while it is open.
    virtual bool isFullscreenPopup() const { return false; }

    void dispose() override;

protected:
    void constructed() override;

    /// The round red button in the screen's top right corner.
    Ref<gui::GUITrigger> addCloseButton();
    /// For `getBlend`. A touch event of the type `closeOn`, if one is given, calls `handleClose`.
    Ref<gui::GUIImage> backdrop(std::string_view asset, double scale, std::string_view closeOn = {});

    // Effect clips over the content added so far, which start when the opening has ended.
    void addOneTimeAnimation(std::string_view clip, Point at, double scaleX = 1, double scaleY = 1);
    void addRepeatableAnimation(std::string_view clip, Point at, double scaleX = 1, double scaleY = 1);

    /// An override keeps its tween in `_animateInTween` and ends with `animationFinished`.
    virtual void animateIn();
    virtual void animationFinished();
    virtual void playSfxWhenWindowOpen();
    virtual void center();
    /// On a resize: centred again, and at the new interface scale, also when the opening is under way.
    void fitToStage();
    void followOpening(double target);

    // What the server hears with the opened and closed events, beside the name.
    virtual Value openedEventData() const { return nullptr; }
    virtual Value closedEventData() const { return Value::record(); }

    /// Runs once, however the popup is closed, while its content still stands.
    virtual void beforeRemove() {}
    /// Announces the closing, disposes the popup and tells the manager.
    virtual void destroy();

    Ref<platform::Animation> _animateInTween;

private:
    void addAnimation(std::string_view clip, Point at, double scaleX, double scaleY, int repeats);
    void announceOpened();

    bool _isRemoved = false;
    bool _layersDisabledByThis = false;
};

} // namespace zanderly::ui
