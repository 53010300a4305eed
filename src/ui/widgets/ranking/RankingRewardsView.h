#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::gui {
class GUIScrollView;
class GUIScrollBar;
} // namespace zanderly::gui

namespace zanderly::ui {

/// A sideways strip of the prizes of a ranking's bands of places, from a first place on, swiped across.
class RankingRewardsView : public gui::GUIContainer {
public:
    static constexpr std::string_view SWIPE_ID = "rewards_view_id";

    RankingRewardsView(Value rankingId, int visibleSlots, Point slotOffset, int startPlace = 4)
        : _rankingId(std::move(rankingId)), _visibleSlots(visibleSlots), _offset(slotOffset), _startPlace(startPlace) {}

    int slotCount() const;

    void dispose() override;

protected:
    void constructed() override;

private:
    Value _rankingId;
    int _visibleSlots;
    Point _offset;
    int _startPlace;
    Ref<gui::GUIScrollView> _scrollView;
    Ref<gui::GUIScrollBar> _scrollBar;
};

} // namespace zanderly::ui
