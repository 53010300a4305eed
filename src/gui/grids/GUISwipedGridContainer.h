#pragma once

#include "gui/grids/GUIGridContainer.h"
#include "platform/Clock.h"

namespace zanderly::gui {

/// A paged grid that the player turns by swiping.
class GUISwipedGridContainer : public GUIGridContainer {
public:
    using GUIGridContainer::GUIGridContainer;

    /// Swipes begin only while this is set.
    bool scrollingAvailable = true;

    /// In units: a slow swipe that is no longer than this snaps back.
    GUISwipedGridContainer& setMinimumSwipeToPageChange(double length);
    /// The pages then jump, in place of following the finger.
    GUISwipedGridContainer& disableTweening();
    /// Where a swipe may begin, in the grid's own units.
    GUISwipedGridContainer& setSwipeRect(const Rect& area);

protected:
    void constructed() override;

private:
    struct Sample {
        double x = 0;
        platform::Millis time = 0;
    };

    struct Swipe {
        double startX;
        Sample last;
        Sample previous;
    };

    static Sample sampleNow();
    void onTouchBegin();
    void onTouchMove();
    void onTouchEnd();

    double _minSwipeToPageChange = 250;
    bool _tweening = true;
    std::optional<Rect> _swipeRect;
    std::optional<Swipe> _swipe;
};

} // namespace zanderly::gui
