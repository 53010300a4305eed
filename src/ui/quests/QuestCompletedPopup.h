#pragma once

#include "ui/popups/PopupWindow.h"

namespace zanderly::gui {
class GUITextField;
}

namespace zanderly::ui {

/// Announces a completion with the picture, name and rewards of a record with `img`, `title_text_id` and `rewards`. It
/// grants nothing: whoever opened it drops the rewards when it closes.
class QuestCompletedPopup : public PopupWindow {
public:
    explicit QuestCompletedPopup(Value data) : _data(std::move(data)) {}

    /// Everything but the beams; a subclass changes what it builds.
    virtual void setupGraphics();
    /// Places the large picture above the name: the record's own `img`.
    virtual void addPicture();

    Ref<gui::GUIImage> getBlend() override;
    bool isBlendSwipeActive() const override { return false; }

protected:
    void constructed() override;

    Value _data;
    Ref<gui::GUITextField> _completeText;
    Ref<gui::GUITextField> _completeNameText;
};

namespace quest_completed_layout {
inline constexpr Point kPictureAt{0, -200};
inline constexpr Point kButtonAt{0, 560};
} // namespace quest_completed_layout

} // namespace zanderly::ui
