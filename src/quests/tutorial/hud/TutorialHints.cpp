/*
 * Builds the pointing hands and speech clouds of a tutorial step and keeps them on their anchors
 * from frame to frame. The row's `type`, split at underscores, picks the gesture or the cloud's
 * shape. While shown, `TutorialHints` hangs on the enter-frame signal; its update asks the step
 * whether hints apply, then has the hints place themselves. Placement counts from the screen's top
 * left corner in units of a screen 1536 high, and the step is held weakly, so the hints go dark
 * once it is gone.
 */
#include "quests/tutorial/hud/TutorialHints.h"

#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "quests/tutorial/steps/GUIElementFinder.h"
#include "quests/tutorial/steps/TutorialStep.h"
#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/materials/MaterialManager.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace zanderly::quests {
namespace {

constexpr std::string_view kHints = "tutorial_hints";
constexpr double kReferenceHeight = 1536;
constexpr double kHalfHeight = 768;

constexpr std::string_view kHandClip = "fx_tutorial_hand";
constexpr std::string_view kGesturePrefix = "finger_";
constexpr std::string_view kLeft = "left";

constexpr std::string_view kCloudStyle = "tutorial_yellow_75";
constexpr Size kCloudBox{674, 170};
constexpr Size kWideCloudBox{609, 181};

// Gives at least one part, so `parts[0]` exists even for an empty type. "hint_left_top" gives
// "hint", "left" and "top".
std::vector<std::string> partsOf(std::string_view type) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = type.find('_', start);
        parts.emplace_back(type.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

/// -1 for the directions that turn a cloud round, 1 for any other.
double sign(std::string_view part) {
    return part == "right" || part == "bottom" ? -1 : 1;
}

/// Where the first frame of a clip's animation draws, from the clip's origin; empty while the clip is not loaded.
Rect drawnArea(const vexlin::ClipData& data, std::string_view animation) {
    if (!data.isLoaded() || !data.hasAnimation(animation))
        return {};
    const std::span<const vexlin::Vertex> vertices = data.verticesOf(data.getAnimationData(animation).frame(0));
    if (vertices.empty())
        return {};
    Point least{vertices.front().x, vertices.front().y};
    Point most = least;
    for (const vexlin::Vertex& vertex : vertices) {
        least = {std::min<double>(least.x, vertex.x), std::min<double>(least.y, vertex.y)};
        most = {std::max<double>(most.x, vertex.x), std::max<double>(most.y, vertex.y)};
    }
    return Rect::fromEdges(least.x, least.y, most.x, most.y);
}

/// A pointing hand that plays one gesture, mirrored when it points from the left. A hand that would hang over the
/// screen's bottom edge points from above instead, so that it is always seen whole.
class HandHint final : public TutorialHint {
public:
    using TutorialHint::TutorialHint;

    std::optional<Rect> getBounds() const override {
        const Rect area = drawnArea(_clip->clipData(), _animation);
        if (area.isEmpty() || std::isnan(derivedScaleX()))
            return TutorialHint::getBounds();
        const Point at = node().derivedPosition();
        const double sx = derivedScaleX();
        const double sy = derivedScaleY();
        // A mirrored hand has a negative scale, which swaps its edges, so the products are sorted
        // again. Edges of -10 and 30 at a scale of -1 become 10 and -30, and the area runs from
        // -30 to 10.
        return Rect::fromEdges(
            at.x + std::min(area.left() * sx, area.right() * sx), at.y + std::min(area.top() * sy, area.bottom() * sy),
            at.x + std::max(area.left() * sx, area.right() * sx), at.y + std::max(area.top() * sy, area.bottom() * sy));
    }

private:
    void constructed() override {
        TutorialHint::constructed();
        const std::vector<std::string> parts = partsOf(row()["type"].textOr());
        _clip = make<vexlin::Clip>(*G::device->clipDataMgr().getClipData(kHandClip),
                                   G::device->materialMgr().materialBasicAlphaDefault());
        // A type of "tap_left" plays "finger_tap" and is mirrored below; a type without a second
        // part stays as drawn.
        _animation = std::string(kGesturePrefix) + parts[0];
        _clip->playAnimation(_animation);
        node().addRenderable(*_clip);
        if (parts.size() > 1 && parts[1] == kLeft)
            setScaleX(-1);
    }

    void placed() override {
        const Rect area = drawnArea(_clip->clipData(), _animation);
        // Turns the hand over only if it then fits under the top edge. At y 1500, with a drawing
        // that reaches 200 down, 1700 passes 1536 and 1300 is not negative, so it flips. Both
        // scales are set, since an anchor may move back.
        setScaleY(y() + area.bottom() > kReferenceHeight && y() - area.bottom() >= 0 ? -1 : 1);
    }

    Ref<vexlin::Clip> _clip;
    std::string _animation;
};

/// A speech cloud whose border points the way its type's direction parts say.
class HintCloud final : public TutorialHint {
public:
    using TutorialHint::TutorialHint;

private:
    struct Shape {
        std::string_view border;
        Point borderAt;
        Point borderScale;
        Point textAt;
    };

    void constructed() override {
        TutorialHint::constructed();
        const std::vector<std::string> parts = partsOf(row()["type"].textOr());
        if (parts.size() > 4)
            return;
        const Size box = parts.size() == 4 ? kWideCloudBox : kCloudBox;
        const Shape shape = shapeOf(parts, box);
        const auto border = add(gui::asset(shape.border), shape.borderAt);
        border->setScaleX(shape.borderScale.x);
        border->setScaleY(shape.borderScale.y);
        const auto text = gui::label(row()["text_id"].toInt32(), kCloudStyle, box);
        text->setVAlign(gui::VAlign::Middle);
        text->setHAlign(gui::HAlign::Center);
        add(text, shape.textAt);
    }

    // The border is mirrored by a negative scale, but the text must stay readable, so its box is
    // moved instead. The term `(s - 1) * box.width / 2` is 0 for a sign of 1 and a whole width to
    // the left for -1: with two parts the box spans 55 to 729, or -729 to -55.
    static Shape shapeOf(const std::vector<std::string>& parts, Size box) {
        switch (parts.size()) {
        case 1: return {"tutorial_border_d", {0, 0}, {2, 2}, {-335, -85}};
        case 2: {
            const double s = sign(parts[1]);
            return {"tutorial_border_c", {370 * s, -6}, {2 * s, 2}, {55 * s + (s - 1) * box.width / 2, -92}};
        }
        case 3: {
            const double s = sign(parts[1]);
            const double t = sign(parts[2]);
            return {"tutorial_border_b",
                    {235 * s, 140 * t},
                    {2 * s, 2 * t},
                    {-92 * s + (s - 1) * box.width / 2, 70 * t + (t - 1) * box.height / 2}};
        }
        default: {
            const double s = sign(parts[2]);
            const double t = sign(parts[3]);
            return {"tutorial_border_f",
                    {568 * s, -48 * t},
                    {-2 * s, 2 * t},
                    {-100 * s + (s - 1) * box.width / 2, 66 * t + (t - 1) * box.height / 2}};
        }
        }
    }
};

} // namespace

Ref<TutorialHint> makeHint(TutorialStep& step, const Value& row) {
    if (row["type"].textOr().starts_with("hint"))
        return make<HintCloud>(step, row);
    return make<HandHint>(step, row);
}

// The last two entries of `position` are the offset; with three or more, the first names what the
// offset counts from. A missing or hidden anchor hides the hint, but the next call tries again, so
// the hint returns with its anchor.
void TutorialHint::updatePosition() {
    const Value position = _row["position"];
    const std::size_t size = position.size();
    if (size < 2 || !_step)
        return setVisible(false);
    double x = position[size - 2].toNumber();
    double y = position[size - 1].toNumber();
    const double width = std::trunc(G::uiScale->effectiveWidth());
    const double scale = G::uiScale->scale();
    bool visible = true;
    if (size >= 3) {
        const std::string anchor = position[0].textOr();
        if (anchor == CENTER) {
            x += width / 2;
            y += kHalfHeight;
        } else if (anchor == TARGET) {
            const std::optional<Point> target = _step->getTargetPosition();
            visible = target.has_value();
            if (target) {
                // Positions of targets and controls carry the interface scale, which is divided
                // out to reach the units of the offset.
                x += target->x / scale;
                y += target->y / scale;
            }
        } else {
            const Ref<gui::GUIContainer> lookup = _step->getLookupContainer();
            // The control found last is kept while it lives, which spares a search of the tree in
            // each frame; a disposed one is looked up anew.
            if (lookup && (!_anchor || _anchor->disposed()))
                _anchor = GUIElementFinder::find(anchor, *lookup);
            visible = _anchor && !_anchor->disposed();
            if (visible) {
                x += _anchor->derivedX() / scale;
                y += _anchor->derivedY() / scale;
                visible = _anchor->visible();
            }
        }
    } else {
        // Without an anchor, a negative offset counts from the right or bottom edge: at a width of
        // 2000, x -100 becomes 1900, and y -200 becomes 1336.
        x = std::fmod(x + width, width);
        y = std::fmod(y + kReferenceHeight, kReferenceHeight);
    }
    // The hand's `placed()` reads `y()`, so the position has to be set first.
    setPosition({x, y});
    placed();
    setVisible(visible);
}

// The hints are made here but not attached: `update()` adds them after their first placing, so
// none is drawn at the origin beforehand.
void TutorialHints::constructed() {
    GUIContainer::constructed();
    setVisible(false);
    for (const Value id : _step->getHintsIds().items())
        _hints.push_back(makeHint(*_step, G::cnt->getData(kHints, id.textOr())));
}

void TutorialHints::show() {
    setVisible(true);
    G::enterFrame.add(this, &TutorialHints::update);
    update();
}

void TutorialHints::hide() {
    setVisible(false);
    G::enterFrame.remove(this, &TutorialHints::update);
}

// A signal still bound to this object would call into it after its disposal.
void TutorialHints::dispose() {
    G::enterFrame.remove(this, &TutorialHints::update);
    GUIContainer::dispose();
}

// Hints go on being placed while the container is hidden, so they are in the right spot when the
// step lets them show again.
void TutorialHints::update() {
    setVisible(_step && _step->hintsApply());
    for (const Ref<TutorialHint>& hint : _hints) {
        hint->updatePosition();
        if (!hint->node().parent())
            add(hint);
    }
}

} // namespace zanderly::quests
