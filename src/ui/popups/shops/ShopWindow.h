#pragma once

#include "ui/popups/PopupWindow.h"

namespace zanderly::gui {
class GUIGridPageContainer;
class GUIScrollView;
class GUIVerticalScrollBar;
} // namespace zanderly::gui

namespace zanderly::ui {

/// The window that the shops share: a leather frame around a paper sheet, a title, the close button and a vertical
/// list of rows with its scroll bar, which a swipe on the window moves.
class ShopWindow : public PopupWindow {
public:
    static constexpr std::string_view IAP_SHOP_SWIPE_ID = "iap_shop_swipe_id";
    static constexpr int NUM_VISIBLE_POSITIONS = 3;
    static constexpr double OFFSET_X = 768;
    static constexpr double OFFSET_Y = 350;

    /// A touch outside the window closes it.
    Ref<gui::GUIImage> getBlend() override;

    gui::GUIScrollView& list() const { return *_scrollView; }

protected:
    /// The frame, then the title and the close button. `tabsLayer`, if given, lies between the under-sheet and the
    /// sheet, so that what it holds peeks out from behind the sheet.
    void setupGraphics(gui::GUIContainer* tabsLayer);
    /// The frame alone, for a window that puts ornaments between it and the title.
    void setupFrame(gui::GUIContainer* tabsLayer);
    /// The close button and the title.
    void setupTitle();
    void setupScrollView();
    void setupScrollBar();
    /// Puts the rows into the list, top first, and centres a short list.
    void fillList(const std::vector<Ref<gui::GUIGridPageContainer>>& rows);
    /// The list follows vertical swipes that start on the window while it has more rows than it shows.
    void registerListSwipe();
    void destroy() override;

    Ref<gui::GUIScrollView> _scrollView;
    Ref<gui::GUIVerticalScrollBar> _scrollBar;
    Ref<gui::GUITrigger> _exitTrigger;

private:
    bool acceptsListSwipe(Point stagePoint) const;
};

} // namespace zanderly::ui
