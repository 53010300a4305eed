/*
 * Makes the face of a panel button from a descriptor, either a trigger or a plain icon. Both kinds
 * can be greyed and restored through the same two methods, so the button that shows a face need
 * not know which it has.
 */
#include "ui/ingame_hud/buttons/Widget.h"

#include "gui/Elements.h"
#include "script/initializers/WidgetDescriptor.h"

namespace zanderly::ui {
namespace {

/// Icons taller than this are shrunk.
constexpr double kTallestIcon = 320;
constexpr double kTallIconScale = 0.531;

} // namespace

Ref<Widget> Widget::instantiate(const script::WidgetDescriptor& descriptor) {
    Ref<Widget> widget;
    // Whatever is not a trigger falls back to an icon. The background scale is used by the icon
    // alone.
    if (descriptor.isType(script::WidgetDescriptor::TRIGGER))
        widget = make<TriggerWidget>(descriptor.getFill(), descriptor.getIcon(), descriptor.getBackground());
    else
        widget = make<IconWidget>(descriptor.getIcon(), descriptor.getBackground(), descriptor.getBackgroundScale());
    widget->containerId = descriptor.getId();
    return widget;
}

IconWidget::IconWidget(std::string_view icon, std::string_view background, Point backgroundScale) {
    // The background is added first to lie under the icon. It is not kept as a member, so greying
    // reaches only the icon.
    if (!background.empty()) {
        const Ref<gui::GUIImage> behind = gui::GUIAssets::getImage(background);
        behind->setMouseEnabled(false);
        gui::GUIUtil::addTo(*this, *behind, 0, 0, backgroundScale.x, backgroundScale.y);
    }
    _icon = add(gui::GUIAssets::getImage(icon, gui::kCentered));
    // An icon exactly 320 high keeps its size, while one of 400 shrinks to about 212.
    if (_icon->originalImageHeight > kTallestIcon)
        _icon->setScale(kTallIconScale);
}

void IconWidget::grayOut() {
    _icon->grayOut();
}

void IconWidget::clearGrayOut() {
    _icon->clearGrayOut();
}

TriggerWidget::TriggerWidget(std::string_view fill, std::string_view icon, std::string_view background,
                             std::string_view textStyle, std::string_view text)
    : _trigger(make<gui::GUITrigger>()) {
    // Style, images and the optional text field are set before create() builds the element that is
    // added.
    _trigger->setStyle(fill).setAsset(icon).setBackground(background);
    if (!textStyle.empty())
        _trigger->addTextField(textStyle, gui::HAlign::Center, gui::VAlign::Middle);
    add(_trigger->create())->setText(text);
}

void TriggerWidget::grayOut() {
    _trigger->disable();
}

void TriggerWidget::clearGrayOut() {
    _trigger->enable();
}

} // namespace zanderly::ui
