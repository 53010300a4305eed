#pragma once

#include "gui/GUIContainer.h"
#include "gui/scroll/GUIScrollView.h"

namespace zanderly::economy {
class RandomDrawItem;
}

namespace zanderly::gui {
class GUIImage;
}

namespace zanderly::platform {
class Animation;
}

namespace zanderly::ui {

/// The reel of the slot machine: a column of prizes that moves by exactly the distance asked, without end stops.
class Spinner final : public gui::GUIScrollView {
public:
    static constexpr double PITCH = 422;
    static constexpr int VISIBLE_POSITIONS = 5;

    Spinner() : GUIScrollView(false) {}

    void moveBy(double delta) override;
    /// The reel's vertical offset, with the fractions that its node, which stands on whole units, leaves out.
    double containerY() const;
    void setContainerY(double y);

protected:
    void constructed() override;

private:
    /// Thousands of small steps make one spin, and each would lose its fraction to the node.
    double _exactY = 0;
};

/// One prize on the reel. It holds pictures only while it is near the visible rows.
class SlotMachinePrizeView final : public gui::GUIContainer, public gui::IScrollableItem {
public:
    explicit SlotMachinePrizeView(Ref<economy::RandomDrawItem> item) : _item(std::move(item)) {}

    void show() override;
    void hide() override;
    double offsetY() const override { return _offsetY; }
    void setOffsetY(double offset) override;
    /// The place on the reel, without the offset that the row gives it.
    double y() const override { return GUIContainer::y() - _offsetY; }
    void setY(double y) override { GUIContainer::setY(y + _offsetY); }
    /// Spinning beams behind the prize.
    void animateDrawn();
    const Ref<economy::RandomDrawItem>& item() const { return _item; }
    bool isHighlighted() const { return _highlighted; }

private:
    Ref<economy::RandomDrawItem> _item;
    Ref<gui::GUIContainer> _beams;
    double _offsetY = 0;
    bool _highlighted = false;
};

/// Names the drawn prize, beside the reel.
class DrawnItemTooltip final : public gui::GUIContainer {
public:
    explicit DrawnItemTooltip(Ref<economy::RandomDrawItem> item) : _item(std::move(item)) {}

private:
    void constructed() override;

    Ref<economy::RandomDrawItem> _item;
};

/// The pointer at one side of the reel's centre line, which flicks as prizes pass.
class SlotMachineArrow final : public gui::GUIContainer {
public:
    static constexpr double DIRECTION_LEFT = 1;
    static constexpr double DIRECTION_RIGHT = -1;

    explicit SlotMachineArrow(double direction) : _direction(direction) {}

    /// A flick as a prize passes, that takes the time given in seconds.
    void animate(double seconds);
    /// Quivers while the reel spins.
    void animateSpinner();
    void reset();
    void dispose() override;

private:
    void constructed() override;
    void loopSpinner();
    void stopSequences();

    double _direction;
    Ref<gui::GUIContainer> _blur;
    std::vector<Ref<gui::GUIImage>> _blurImages;
    Ref<gui::GUIImage> _arrow;
    Ref<platform::Animation> _sequence;
    Ref<platform::Animation> _blurSequence;
};

} // namespace zanderly::ui
