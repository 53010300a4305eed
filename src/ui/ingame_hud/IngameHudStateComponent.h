#pragma once

#include "ui/ingame_hud/IngameHudComponent.h"

namespace zanderly::ui {

/// A component that shares the lower half of the panel with others: it shows in full, or minimized while another does.
class IngameHudStateComponent : public IngameHudComponent {
public:
    enum class State { MINIMIZED_STATE, FULL_STATE };

    void init(script::IHUDDescriptor& descriptor) override;

protected:
    IngameHudStateComponent(Type type, State initial) : IngameHudComponent(type), _state(initial) {}

    /// Nothing, unless it is overridden.
    virtual Ref<gui::GUIContainer> createMinimizedState() { return make<GUIContainer>(); }
    virtual Ref<gui::GUIContainer> createFullState() = 0;
    virtual void showFullState();
    virtual void showMinimizedState();

    /// For a control of the minimized state: this component becomes full, and all others minimized.
    void onTriggerTapped();

private:
    void showFace(bool shown);

    State _state;
    Ref<gui::GUIContainer> _trigger;
    Ref<gui::GUIContainer> _fullState;
};

} // namespace zanderly::ui
