#include "ui/books/BookIndexSlot.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "ui/books/Book.h"
#include "ui/widgets/alerts/AlertCounter.h"

#include <algorithm>

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr double kVariantStep = 175;
constexpr int kVariants = 4;
constexpr double kSideWidth = 64;
/// The band of the first variant runs under the row of four places, from the leftmost to the tab's own: it starts
/// under the leftmost place's index piece, so that only its rounded corner shows beyond it, and ends under the tab's
/// button. The side piece lies above its origin.
constexpr double kRowSpan = kVariantStep * (kVariants - 1);
constexpr double kBandLength = kRowSpan + kSideWidth;
constexpr Point kBandAt{-kBandLength, 40};
constexpr Point kBandScale{kBandLength / kSideWidth, 2};
/// Half the width of a tab's round button.
constexpr double kButtonReach = 62;
constexpr Point kCornerAt = kBandAt;
constexpr Point kIndexAt{0, -10};
constexpr double kStitchStep = 48;
constexpr Point kFirstStitchAt{kBandAt.x + 20, 24};
/// Along the whole band, 20 units in from its ends.
constexpr int kStitches = 12;

constexpr Point kButtonAt{0, -20};
constexpr Point kCounterAt{52, -84};

} // namespace

Ref<GUIContainer> BookIndexSlotDecorator::getStyle(int index) {
    Ref<GUIContainer> decoration = make<GUIContainer>();
    decoration->setMouseEnabled(false);
    if (index < 0 || index >= kVariants)
        return decoration;
    const Point shift{kVariantStep * index, 0};
    GUIUtil::addTo(*decoration, *asset("window_leather_side"), kBandAt.x + shift.x, kBandAt.y, kBandScale.x,
                   kBandScale.y);
    GUIUtil::addTo(*decoration, *asset("window_leather_corner"), kCornerAt.x + shift.x, kCornerAt.y, 1, 2);
    for (int stitch = 0; stitch < kStitches; ++stitch)
        decoration->add(asset("window_leather_sew"), kFirstStitchAt + shift + Point{kStitchStep * stitch, 0});
    decoration->add(asset("window_leather_index"), kIndexAt);
    return decoration;
}

double BookIndexSlotDecorator::reach(int index) {
    if (index < 0 || index >= kVariants)
        return kButtonReach;
    return std::max(kButtonReach, kBandAt.x + kVariantStep * index + kSideWidth * kBandScale.x);
}

BookIndexSlot& BookIndexSlot::setTrigger(std::string_view style, std::string_view picture) {
    _style = style;
    _picture = picture;
    return *this;
}

BookIndexSlot& BookIndexSlot::create() {
    _decoration = BookIndexSlotDecorator::getStyle(index);
    _button = make<GUITrigger>();
    _button->setStyle(_style).setAsset(_picture);
    add(_button->setBackground("trigger_rnd_outlline_white_bigger_bkgd").create(), kButtonAt);
    _button->tapped.add(this, &BookIndexSlot::trigger);
    if (const Ref<Book> owner = book.lock()) {
        _alert = add(make<AlertCounter>(), kCounterAt);
        _alert->setOrientation(AlertCounter::VERTICAL_ALERT_BOTTOM).setUri(*owner->uri).create();
        _alert->onTap(this, [this] { trigger(); });
    }
    return *this;
}

Point BookIndexSlot::getDropPoint() const {
    return position() + _button->position();
}

} // namespace zanderly::ui
