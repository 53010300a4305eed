#pragma once

#include "base/Signal.h"
#include "base/Value.h"
#include "gui/GUIContainer.h"

#include <deque>
#include <functional>

namespace zanderly::gui {
class GUIGridPageContainer;
class GUIScrollView;
class IGridSlot;
} // namespace zanderly::gui

namespace zanderly::social {
class PaginalRequest;
}

namespace zanderly::ui {

class Throbber;

/// The base of a swipeable list whose items arrive page by page. It holds fewer than three pages of slots, and reaches
/// for more as the player nears either end of those.
class ScrollablePaginalAbstractView : public gui::GUIContainer {
public:
    static constexpr std::string_view SWIPE_ID = "swipe_id";
    static constexpr int CAPACITY_MULTIPLIER = 3;

    /// After every refresh.
    Signal<> onUpdated;

    /// Starts over with another request. Follow it with `requestNext`.
    virtual void update(social::PaginalRequest& request);

    void dispose() override;

protected:
    /// `offset` leads from slot to slot on one axis and from line to line on the other.
    ScrollablePaginalAbstractView(Point offset, int maxVisibleSlots, int slotsInLine, bool vertical = true);

    void constructed() override;

    virtual Ref<gui::IGridSlot> createSlot(const Value& item) = 0;
    /// Where on the stage a swipe may start.
    virtual Rect getSwipeRect() const = 0;

    virtual void requestNext();
    void requestPrevious();
    void requestAll();
    virtual void updateView();
    virtual void onScrollViewPositionUpdate();
    virtual bool scrollViewSwipeStart(Point at);

    void addThrobber(Point at = {}, double scaleX = 1, double scaleY = 1);
    void removeThrobber();
    void forEach(const std::function<void(gui::IGridSlot&)>& visit) const;
    gui::GUIScrollView& scrollView() const { return *_scrollView; }

private:
    int loadedCount() const;
    bool isOverfull() const { return _lastIndex - _firstIndex >= CAPACITY_MULTIPLIER * _limit; }
    Ref<gui::GUIGridPageContainer> makeLine() const;
    void dropLine(gui::GUIGridPageContainer& line);
    void refresh();
    void append();
    void prepend();

    Point _offset;
    int _maxVisibleSlots;
    int _slotsInLine;
    bool _vertical;

    Ref<gui::GUIScrollView> _scrollView;
    std::deque<Ref<gui::GUIGridPageContainer>> _lines;
    Ref<Throbber> _throbber;
    Ref<social::PaginalRequest> _request;
    int _limit = 0;
    // The loaded items that have slots: from the first index up to, but without, the last.
    int _firstIndex = 0;
    int _lastIndex = 0;
    // Whether more may be asked for at that end. The end that has been asked for is clear until the refresh.
    bool _next = false;
    bool _previous = false;
    bool _updating = false;
};

} // namespace zanderly::ui
