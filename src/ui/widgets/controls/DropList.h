#pragma once

#include "base/Signal.h"
#include "gui/GUIContainer.h"
#include "ui/widgets/controls/IDropListItemDescriptor.h"

namespace zanderly::gui {
class GUIScrollView;
} // namespace zanderly::gui

namespace zanderly::ui {

class DropListItem;

/// Shows one choice, and all of them in the order of adding once it is tapped. Its origin is the middle of that row.
///
///     _list = add(make<DropList>(420), kListAt);
///     _list->initialize({0, 128}, 4).addItem(*english).addItem(*german).create("en");
class DropList : public gui::GUIContainer {
public:
    static constexpr int DROP_DIRECTION_UP = -1;
    static constexpr int DROP_DIRECTION_DOWN = 1;
    /// By how much the background stops short of the outer rows' edges.
    static constexpr double BORDER_OFFSET = 24;

    explicit DropList(double width, int dropDirection = DROP_DIRECTION_DOWN);

    /// Fires with the id when the player has chosen another item.
    Signal<const std::string&> onChosen;

    DropList& initialize(Point rowStep, int visibleRows = 5);
    /// Replaces an item of the same id.
    DropList& addItem(IDropListItemDescriptor& descriptor);
    /// An unknown id shows the first item.
    DropList& create(std::string_view id);

    std::string currentSelection() const;

    void dispose() override;

private:
    int shownRows() const;
    void onItemTapped(DropListItem& item);
    void showClosed(DropListItem& item);
    void open();
    void choose(DropListItem& item);
    void spanBackground(int rows);
    bool onSwipeStart(Point at);

    double _width;
    int _dropDirection;
    double _rowHeight = 0;
    int _visibleRows = 0;
    bool _isOpen = false;
    std::vector<Ref<DropListItem>> _items;
    Ref<DropListItem> _current;
    Ref<gui::GUIContainer> _background;
    Ref<gui::GUIScrollView> _scrollView;
};

} // namespace zanderly::ui
