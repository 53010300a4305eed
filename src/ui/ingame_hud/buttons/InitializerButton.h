#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::script {
class Initializer;
}

namespace zanderly::ui {

/// A button of the panel that stands for one action. The panel picks it, drags it and performs its initializer.
class InitializerButton : public gui::GUIContainer {
public:
    /// Empty for a blank cell.
    const Ref<script::Initializer>& getInitializer() const { return _initializer; }

    /// One that is not is performed by a release on itself.
    virtual bool isDraggable() const { return false; }
    /// Follows the finger to that point of the stage.
    virtual void handleDrag(Point) {}
    /// Goes back home.
    virtual void handleDrop() {}
    virtual void showTooltip() {}

protected:
    explicit InitializerButton(Ref<script::Initializer> initializer) : _initializer(std::move(initializer)) {}

private:
    Ref<script::Initializer> _initializer;
};

} // namespace zanderly::ui
