#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::gui {
class GUIImage;
class GUITrigger;
} // namespace zanderly::gui

namespace zanderly::script {
class WidgetDescriptor;
}

namespace zanderly::ui {

/// The face of a button of the panel, around its origin: the picture that says which action it performs.
class Widget : public gui::GUIContainer {
public:
    static Ref<Widget> instantiate(const script::WidgetDescriptor& descriptor);

    virtual void grayOut() = 0;
    virtual void clearGrayOut() = 0;
};

/// An image, over another that never turns grey.
class IconWidget final : public Widget {
public:
    explicit IconWidget(std::string_view icon, std::string_view background = {}, Point backgroundScale = {1, 1});

    void grayOut() override;
    void clearGrayOut() override;

private:
    Ref<gui::GUIImage> _icon;
};

/// A round button, which takes no touches while it is grey.
class TriggerWidget final : public Widget {
public:
    TriggerWidget(std::string_view fill, std::string_view icon, std::string_view background,
                  std::string_view textStyle = {}, std::string_view text = {});

    void grayOut() override;
    void clearGrayOut() override;

private:
    Ref<gui::GUITrigger> _trigger;
};

} // namespace zanderly::ui
