#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

#include <functional>

namespace zanderly::gui {
class GUIImage;
class ILockable;
} // namespace zanderly::gui

namespace zanderly::interaction {
class LockComponent;
}

namespace zanderly::ui {

/// A padlock that shows for as long as a lock of the content is closed.
class LockUIComponent : public gui::GUIContainer {
public:
    /// A lock's id or data; nothing is never locked.
    explicit LockUIComponent(Value lock) : _lock(std::move(lock)) {}

    /// While locked, a touch that reaches the node within the rectangle (in this element's units) calls `show`, and its
    /// end closes the tooltip.
    void setTooltip(std::function<void()> show, const Rect& touchRect, vexlin::Node& watched);
    /// The same with the usual tooltip, which says what opens the lock.
    void setTooltip(const Rect& touchRect, vexlin::Node& watched);
    /// Keeps a control disabled while locked.
    void setTarget(gui::ILockable& control);
    /// Bursts the padlock.
    void tease(std::function<void()> onComplete = {});

    virtual bool locked() const;
    virtual Value lock() const { return _lock; }

    void dispose() override;

protected:
    void constructed() override;
    virtual void update() { setVisible(locked()); }
    virtual void onTouchBegin();
    virtual void onTouchEnd();

private:
    Value _lock;
    Ref<interaction::LockComponent> _keeper;
    Ref<gui::GUIImage> _icon;
    std::function<void()> _showTooltip;
    Rect _touchRect;
    bool _touched = false;
};

} // namespace zanderly::ui
