#pragma once

#include "gui/buttons/GUITrigger.h"

namespace zanderly::ui {

/// A button of the HUD, whose label stands beside it.
class HudElementItem : public gui::GUITrigger {
public:
    /// The top left corner of the label's box. Call it before `create`.
    HudElementItem& setTextOffset(Point offset);

    /// Does nothing before `create`.
    void setText(std::string_view text, const gui::TextParameters& parameters = {}) override;

    // The look does not change: this passes over the trigger's own, which greys the button.
    // NOLINTBEGIN(bugprone-parent-virtual-call)
    void disable() override { TriggerBase::disable(); }
    void enable() override { TriggerBase::enable(); }
    // NOLINTEND(bugprone-parent-virtual-call)

    virtual void cleanBeforeReload() {}
    virtual void reinitAfterReload() {}

protected:
    void setupLabel() override;
    /// The label's box, in the item's own units.
    virtual Rect labelBox() const;

private:
    Point _labelAt;
};

} // namespace zanderly::ui
