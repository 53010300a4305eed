/*
 * Builds the rows of a ranking and the slots of the rewards strip. The setters only record values;
 * show() turns them into child elements and hide() removes the children but keeps the values, so a
 * slot can be shown again after scrolling out and back. The rows and the reward slots follow the
 * same pattern, and a changed setting appears only at the next show(). The hit test that the
 * ranking views use for their swipes is here too.
 */
#include "ui/widgets/ranking/RankingSlot.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/players/IdentityName.h"
#include "ui/widgets/rewards/RewardView.h"

#include "base/Numbers.h"

#include <array>
#include <cmath>

namespace zanderly::ui {

using namespace gui;

namespace {

// A row fills the 146 units of its pitch, about the origin.
constexpr Size kRow{680, 130};
constexpr double kOverlayScaleX = 1.41;
constexpr double kOverlayScaleY = 1.57;

constexpr Point kAvatarAt{-180, 0};
constexpr double kAvatarScale = 0.6;
constexpr Size kNameBox{318, 55};
constexpr Point kNameAt{22, 0};
constexpr Size kPointsBox{125, 78};
constexpr Point kPointsAt{192, -39};
constexpr double kPlaceWidth = 93;
// The row's left edge is at -340, half of its 680 units, and the place text starts 8 units inside
// it.
constexpr double kPlaceX = -340 + 8;
// This array and the heights below are both indexed by the place minus one, so their order must
// stay first, second, third.
constexpr std::array<int, 3> kPodiumTexts{TextIds::FIRST_PLACE, TextIds::SECOND_PLACE, TextIds::THIRD_PLACE};
constexpr std::array<double, 3> kPodiumHeights{50, 42, 34};
constexpr double kPlaceHeight = 50;

constexpr double kRewardSize = 100;
constexpr Size kRangeBox{150, 40};
constexpr Point kRangeAt{-75, -110};

} // namespace

// The area is in interface units while the stage point is not, so offset and size are both
// multiplied by the interface scale. At scale 0.5, an element at x = 400 with an area from -342
// and 684 wide covers 229 to 571 on the stage.
bool isInArea(const GUIContainer& element, const Rect& area, Point stagePoint) {
    const Point at = element.node().derivedPosition();
    const double scale = G::uiScale->scale();
    return Rect{at.x + area.x * scale, at.y + area.y * scale, area.width * scale, area.height * scale}.contains(
        stagePoint);
}

RankingSlot& RankingSlot::setOverlay(std::string_view style) {
    _overlay = style;
    return *this;
}

RankingSlot& RankingSlot::setIdentityId(std::string_view id) {
    _identityId = id;
    return *this;
}

RankingSlot& RankingSlot::setName(std::string_view style) {
    _nameStyle = style;
    return *this;
}

RankingSlot& RankingSlot::setPoints(const Value& points, std::string_view style) {
    _points = points;
    _pointsStyle = style;
    return *this;
}

RankingSlot& RankingSlot::setPlace(int place, std::string_view style) {
    _place = place;
    _placeStyle = style;
    return *this;
}

void RankingSlot::show() {
    // Clearing first lets show() be called twice in a row without stacking a second set of
    // children.
    hide();
    if (!_overlay.empty())
        GUIUtil::addTo(*this, *asset(_overlay, kWithAlpha), 0, 0, kOverlayScaleX, kOverlayScaleY);
    addFrame();
    // The name depends on the identity as well as on its own style: without an id, neither avatar
    // nor name is added, even if setName() was called.
    if (!_identityId.empty()) {
        add(make<IdentityAvatar>(_identityId)->allowAlpha().allowDefaultActionMenu().create(), kAvatarAt, kAvatarScale);
        if (!_nameStyle.empty())
            add(make<IdentityName>(_identityId)
                    ->setTextStyle(_nameStyle, static_cast<int>(kNameBox.width), static_cast<int>(kNameBox.height))
                    .create(),
                kNameAt);
    }
    if (!_pointsStyle.empty())
        addPoints();
    if (!_placeStyle.empty())
        addPlace();
}

void RankingSlot::addFrame() {
    GUIUtil::addBoxFrame(*this, {-kRow.width / 2, -kRow.height / 2, kRow.width, kRow.height});
}

void RankingSlot::addPoints() {
    // Points that are no number, from a confused server, read as none.
    const double points = _points.toNumber();
    // The lockit text supplies the wording and the formatted number is passed in as its only
    // parameter.
    const std::string text = link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::RANKING_POINTS),
                                                                     {Value(toText(std::isnan(points) ? 0 : points))});
    const auto field = add(label(text, _pointsStyle, kPointsBox), kPointsAt);
    field->setHAlign(HAlign::Center);
    field->setVAlign(VAlign::Middle);
}

void RankingSlot::addPlace() {
    // Places 1 to 3 use a localized text and their own box height; others, including the default
    // 0, print the plain number. Place 2 reads index 1 and gets a height of 42, while place 12
    // prints "12" at 50.
    const bool podium = _place >= 1 && _place <= 3;
    const double height = podium ? kPodiumHeights[_place - 1] : kPlaceHeight;
    const std::string text = podium ? G::cnt->getLockit(kPodiumTexts[_place - 1]) : std::to_string(_place);
    // The y offset follows the chosen height, so the box stays centred on the row whichever height
    // applies.
    const auto field = add(label(text, _placeStyle, {kPlaceWidth, height}), {kPlaceX, -height / 2});
    field->setHAlign(HAlign::Center);
    field->setVAlign(VAlign::Middle);
}

// Only the built elements go; the stored id, styles and values remain for the next show().
void RankingSlot::hide() {
    removeAllChildren(true);
}

RankingRewardView& RankingRewardView::setReward(const Value& reward) {
    _reward = reward;
    return *this;
}

RankingRewardView& RankingRewardView::setText(std::string_view text, std::string_view style) {
    _text = text;
    _textStyle = style;
    return *this;
}

void RankingRewardView::show() {
    hide();
    // A reward is a list of [id, amount] pairs, and only the first pair is drawn. When there is
    // none, the slot still shows its caption.
    if (_reward[0].isList()) {
        add(make<RewardView>(_reward[0])
                ->setSize(kRewardSize)
                .setBackground("honey_menu_container_sqr_bevel")
                .setText("describe_36")
                .allowAlpha()
                .allowInfo()
                .create());
    }
    const auto caption = add(label(_text, _textStyle, kRangeBox), kRangeAt);
    caption->setHAlign(HAlign::Center);
    caption->setVAlign(VAlign::Bottom);
}

void RankingRewardView::hide() {
    removeAllChildren(true);
}

} // namespace zanderly::ui
