#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace zanderly::platform {

/// A container on the display list: its own drawing, and its children over that, the last one on top.
class Sprite : public DisplayObject {
public:
    Graphics& graphics() { return _graphics; }

    /// Takes the child from where it was, so adding one again brings it to the top.
    void addChild(DisplayObject& child) { addChildAt(child, _children.size()); }
    void addChildAt(DisplayObject& child, std::size_t index);
    /// Does nothing if it is no child of this.
    void removeChild(DisplayObject& child);
    void removeChildren();

    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    /// Whether the object is this one or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

protected:
    Rect contentBounds() const override;
    void drawContent(Canvas& canvas) const override;
    Ref<DisplayObject> hitContent(Point local) override;
    Rect paintedContent(const Matrix& toStage) const override;
    void announceAdded() override;

private:
    Graphics _graphics{[this] { invalidate(); }};
    std::vector<Ref<DisplayObject>> _children;
};

} // namespace zanderly::platform
