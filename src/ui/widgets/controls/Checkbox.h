#pragma once

#include "base/Signal.h"
#include "gui/GUIContainer.h"

namespace zanderly::gui {
class GUIImage;
}

namespace zanderly::ui {

/// A box that a tap ticks and clears.
///
///     add(make<Checkbox>()->setStyle("gui_checkbox").setThick("gui_icon_flat_ok_big").create(), kBoxAt);
class Checkbox : public gui::GUIContainer {
public:
    /// Fires with the new state after a tap, and only then.
    Signal<bool> onChanged;

    Checkbox& setStyle(std::string_view backgroundAsset);
    /// The picture of the tick.
    Checkbox& setThick(std::string_view asset, double scaleX = 1, double scaleY = 1);
    Checkbox& extendHitmask(double units);
    Checkbox& allowAlpha();
    Checkbox& create();

    void check();
    void uncheck();
    bool isChecked() const;

    void enable();
    /// Also clears the tick.
    void disable();
    /// Whether taps change the state. They do from `create` on.
    void enableManualCheck();
    void disableManualCheck();

    void dispose() override;

private:
    void toggle();

    std::string _style;
    std::string _tickStyle;
    Point _tickScale{1, 1};
    double _hitmaskExtension = 0;
    bool _allowAlpha = false;
    Ref<gui::GUIImage> _background;
    Ref<gui::GUIImage> _tick;
};

} // namespace zanderly::ui
