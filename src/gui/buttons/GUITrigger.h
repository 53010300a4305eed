#pragma once

#include "gui/buttons/TriggerBase.h"
#include "gui/text/TextMarkup.h"

namespace zanderly::gui {

class GUIImage;
class GUITextField;
class ITriggerStyle;

/// A button: a background, a style, an icon and a one-line label, of which the style and the icon take touches.
///
///     add(make<GUITrigger>()->setStyle("trigger_rnd_red").setAsset("gui_icon_flat_cancel").create(), kCloseAt);
///
/// Only the builder calls and `setText` may come before `create`.
class GUITrigger : public TriggerBase {
public:
    GUITrigger& setStyle(std::string_view style);
    GUITrigger& setExtendableStyle(std::string_view style, int graphicWidth, int triggerWidth,
                                   bool hasTwoEndings = true);
    GUITrigger& setBackground(std::string_view asset);
    /// An icon from the assets, placed by its atlas offset.
    GUITrigger& setAsset(std::string_view name, Point at = {}, double scaleX = 1, double scaleY = 1);
    /// An icon by its image path, centred.
    GUITrigger& setIcon(std::string_view path, Point at = {}, double scaleX = 1, double scaleY = 1);
    /// Shrinks the icon to this size, in place of its own scale.
    GUITrigger& setMaxSize(int size);
    /// The area's x and y move the label's centre. Without one the label takes most of the style.
    GUITrigger& addTextField(std::string_view style, HAlign hAlign = HAlign::Center, VAlign vAlign = VAlign::Bottom,
                             std::optional<Rect> area = {});
    GUITrigger& allowAlpha();
    virtual GUITrigger& create();

    virtual void setText(std::string_view text, const TextParameters& parameters = {});
    const Ref<GUITextField>& label() const { return _label; }

    // These also grey the button out and back.
    void disable() override;
    void enable() override;

    // The pictures take the value too, so -1 mirrors them and leaves the label readable.
    void setScaleX(double scale) override;
    void setScaleY(double scale) override;

    void dispose() override;

protected:
    std::vector<Ref<vexlin::Node>> touchNodes() const override;

    virtual void setupLabel();
    virtual Ref<GUITextField> createTextField();
    virtual void updateLabel();

    Ref<ITriggerStyle> _style;
    std::string _textStyle;
    std::optional<Rect> _textArea;
    bool _allowAlpha = false;

    Ref<GUIImage> _bgGraphic;
    Ref<GUIContainer> _triggerBase;
    Ref<GUIImage> _iconGraphic;
    Ref<GUITextField> _label;

private:
    struct Icon {
        std::string path;
        Point at;
        double scaleX = 1;
        double scaleY = 1;
        bool center = false;
    };

    void createIcon();
    std::vector<Ref<GUIContainer>> pictures() const;

    std::string _triggerBg;
    Icon _icon;
    int _maxSize = 0;
    HAlign _hAlign = HAlign::Left;
    VAlign _vAlign = VAlign::Top;
    std::string _tmpText;
    TextParameters _tmpParameters;
};

} // namespace zanderly::gui
