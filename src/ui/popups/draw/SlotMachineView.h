#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::economy {
class RandomDrawItem;
class RandomDrawShuffle;
} // namespace zanderly::economy

namespace zanderly::ui {

class DrawnItemTooltip;
class SlotMachineArrow;
class SlotMachinePrizeView;
class Spinner;

/// The one-reel machine that shows a draw: it spins until stopped, then slows down and rests with the drawn prize on
/// the centre line, highlighted and named.
class SlotMachineView final : public gui::GUIContainer {
public:
    static constexpr double OFFSET = 422;
    static constexpr double HALF_OFFSET = 211;
    static constexpr double DEFAULT_INITIAL_VELOCITY = 6000;
    static constexpr double DEFAULT_ACCELERATION = 1050;
    static constexpr double MIN_PASS_DISTANCE = 105.5;

    Signal<> onSpinComplete;

    /// Takes the chances of every item, and the drawn one, which may be none.
    void startSpin(const Value& itemChances, Ref<economy::RandomDrawItem> drawnItem);
    void stopSpin();
    void dispose() override;

    // For a look from outside: the reel, and the prize that came to rest.
    Spinner& reel() const { return *_scrollView; }
    Ref<SlotMachinePrizeView> highlightedPrize() const { return _highlighted; }
    int highlightedIndex() const { return _highlightedIndex; }

private:
    void constructed() override;
    void addMachine();
    /// Sets the reel up for a random speed and deceleration; `_initialVelocity` and `_acceleration` are chosen here.
    void initSpinner();
    void onUpdate();
    void settle();
    void onComplete();
    double speedAt(double motionTime) const { return _initialVelocity - _acceleration * motionTime; }

    Ref<SlotMachineArrow> _leftArrow;
    Ref<SlotMachineArrow> _rightArrow;
    Ref<Spinner> _scrollView;
    Ref<DrawnItemTooltip> _tooltip;
    Ref<gui::GUIContainer> _spinnerContainer;
    Ref<economy::RandomDrawShuffle> _shuffle;
    Ref<SlotMachinePrizeView> _highlighted;
    int _highlightedIndex = -1;
    double _initialVelocity = DEFAULT_INITIAL_VELOCITY;
    double _acceleration = DEFAULT_ACCELERATION;
    double _distance = 0;
    double _offsetDelta = 0;
    bool _nextPrizeSlotPass = false;
    double _motionTime = 0;
    double _lastUpdateTime = 0;
    bool _moving = false;
};

} // namespace zanderly::ui
