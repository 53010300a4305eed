#pragma once

#include "base/Signal.h"
#include "gui/GUIContainer.h"

namespace zanderly::ui {

/// The size of a hero tip's balloon.
enum class TipLayout { SMALL_LAYOUT, MEDIUM_LAYOUT, BIG_LAYOUT, BIG_LAYOUT_WIDE, HUGE_LAYOUT };

/// What a hero says. It belongs to the tip that it is given to.
class IHeroTipContent : public virtual Object {
public:
    /// Closes the tip that shows this content, and no other.
    Signal<> finished;

    /// Called once. The container's origin is the middle of the balloon.
    virtual Ref<gui::GUIContainer> getContainer() = 0;
    virtual TipLayout getLayout() const = 0;
    /// Whether it has buttons of its own. If not, any touch closes the tip.
    virtual bool handlesClosing() const = 0;
};

} // namespace zanderly::ui
