/*
 * Tells a test what the player can see and where a touch would land, by walking the live scene
 * from the device's root node. One walk gathers the visible elements, and lookups by id or wording
 * search that list from its end, so that the topmost match wins. Points are tried with the root's
 * own hit test, which takes into account whatever covers an element. Nothing is cached, so an
 * answer holds only until the scene changes.
 */
#include "support/Screen.h"

#include "base/Text.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUITextField.h"
#include "gui/text/IText.h"
#include "gui/text/TextUtil.h"
#include "link/Content.h"
#include "platform/image/Bitmap.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "vexlin/Device.h"
#include "vexlin/scene/Hitmask.h"
#include "vexlin/scene/Node.h"
#include "views/objects/WorldObjectView.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/TransformationUtil.h"

#include <algorithm>
#include <cmath>

namespace zanderly::screen {
namespace {

using gui::GUIContainer;

/// The shares of an element's width and height at which it is tried, from the middle outwards.
constexpr double kProbes[] = {0.5, 0.35, 0.65, 0.2, 0.8, 0.05, 0.95};

// Goes depth first, with a parent before its children, so what is found later lies further in
// front. A node that is invisible or has an alpha of exactly 0 hides everything below it too.
void collect(const vexlin::Node& node, std::vector<Ref<GUIContainer>>& found) {
    if (!node.isVisible() || node.alpha() == 0)
        return;
    // A node without a GUI element is passed over, but its children are still visited.
    if (const Ref<GUIContainer> element = GUIContainer::of(node))
        found.push_back(element);
    for (const Ref<vexlin::Node>& child : node.children())
        collect(*child, found);
}

template <class Element>
Ref<Element> topmost(auto matches) {
    const std::vector<Ref<Element>> shown = all<Element>();
    // From the back, since of two matches the later one is drawn over the earlier.
    const auto found = std::find_if(shown.rbegin(), shown.rend(), [&](const Ref<Element>& e) { return matches(*e); });
    return found == shown.rend() ? nullptr : *found;
}

Ref<GUIContainer> withId(std::string_view id) {
    return topmost<GUIContainer>([id](const GUIContainer& element) { return element.containerId == id; });
}

Ref<gui::IText> containing(std::string_view part) {
    return topmost<gui::IText>(
        [part](const gui::IText& field) { return zanderly::text::contains(field.getText(), part); });
}

// Lists the ids and texts that do show, so that a misspelt name can be told from a screen that
// never opened. As it never returns, its callers may end without a return.
[[noreturn]] void throwMissing(std::string_view sought) {
    std::vector<std::string> ids;
    for (const Ref<GUIContainer>& element : elements()) {
        if (!element->containerId.empty())
            ids.push_back(element->containerId);
    }
    throw std::runtime_error(zanderly::text::format("\"{}\" is not on the screen. Controls: {}. Texts: {}", sought,
                                                    zanderly::text::join(ids, ", "),
                                                    zanderly::text::join(texts(), " | ")));
}

Rect onStage(const vexlin::Node& node, const Rect& local) {
    // The scale comes before the shift, so that it works around the node's own origin: a local x
    // of 10, at scale 2 on a node at 100, lands at 120.
    return Matrix()
        .scale(node.derivedScaleX(), node.derivedScaleY())
        .translate(node.derivedX(), node.derivedY())
        .transformBounds(local);
}

/// Around everything that can be hit at or below the node.
Rect touchArea(const vexlin::Node& node) {
    // This is a box around the masks, so it can hold points that hit nothing; callers test a point
    // before they rely on it.
    Rect area;
    for (const Ref<vexlin::Renderable>& renderable : node.renderables()) {
        const vexlin::Hitmask* mask = renderable ? renderable->getHitmask() : nullptr;
        // An empty path has no smallest or largest point, and `minmax` must not be given one.
        if (!mask || mask->path().empty())
            continue;
        const auto [left, right] = std::ranges::minmax(mask->path(), {}, &Point::x);
        const auto [top, bottom] = std::ranges::minmax(mask->path(), {}, &Point::y);
        area = area.united(onStage(node, Rect::fromEdges(left.x, top.y, right.x, bottom.y)));
    }
    for (const Ref<vexlin::Node>& child : node.children()) {
        // A child that takes no touches drops out with everything below it. The node that the
        // search starts from is not asked.
        if (child->touchEnabled())
            area = area.united(touchArea(*child));
    }
    return area;
}

bool reaches(Point point, const vexlin::Node& wanted) {
    // The hit is the frontmost node, and climbing from it finds the wanted one if that is the node
    // itself or an ancestor. If something else covers the point, the climb ends at null.
    Ref<vexlin::Node> hit = G::device->rootNode().getHitNode(point.x, point.y);
    while (hit && hit != &wanted)
        hit = hit->parent();
    return static_cast<bool>(hit);
}

} // namespace

std::vector<Ref<GUIContainer>> elements() {
    std::vector<Ref<GUIContainer>> found;
    collect(G::device->rootNode(), found);
    return found;
}

std::vector<std::string> texts() {
    std::vector<std::string> wordings;
    for (const Ref<gui::IText>& field : all<gui::IText>())
        wordings.push_back(field->getText());
    std::erase(wordings, "");
    return wordings;
}

bool shows(std::string_view part) {
    return static_cast<bool>(containing(part));
}

bool has(std::string_view containerId) {
    return static_cast<bool>(withId(containerId));
}

Ref<GUIContainer> control(std::string_view containerId) {
    if (Ref<GUIContainer> found = withId(containerId))
        return found;
    throwMissing(containerId);
}

Ref<GUIContainer> text(std::string_view wording) {
    // The exact wording goes first, or a "Collect all" lying further in front would be taken for
    // "Collect".
    if (const auto exact =
            topmost<gui::IText>([wording](const gui::IText& field) { return field.getText() == wording; }))
        return exact;
    if (const Ref<gui::IText> partial = containing(wording))
        return partial;
    throwMissing(wording);
}

Ref<GUIContainer> text(int number) {
    return text(G::cnt->getLockit(number));
}

Rect inkOf(const GUIContainer& text) {
    // An element that is no `GUITextField` counts as having no letters and gives an empty
    // rectangle. The length is in UTF-16 units, so a character outside the basic plane takes two
    // turns of the loop.
    const auto* field = dynamic_cast<const gui::GUITextField*>(&text);
    const int length = field ? static_cast<int>(zanderly::text::utf16Length(field->getText())) : 0;
    Rect letters;
    for (int at = 0; at < length; ++at) {
        const Rect box = field->getCharBoundaries(at);
        // Characters without a width or height leave no ink and must not widen the box.
        if (box.width > 0 && box.height > 0)
            letters = letters.isEmpty() ? box : letters.united(box);
    }
    return letters.isEmpty() ? Rect{} : onStage(text.node(), letters);
}

namespace {

// Undoes the sRGB curve, so that brightness can be averaged and weighed: 0 gives 0, 255 gives 1,
// and 128 only about 0.22.
double linear(std::uint32_t channel) {
    const double share = channel / 255.0;
    return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1.
double luminance(std::uint32_t rgb) {
    return 0.2126 * linear((rgb >> 16) & 0xFF) + 0.7152 * linear((rgb >> 8) & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

} // namespace

// The WCAG contrast ratio between the style's colour and the average ground behind the letters,
// from 1 for equal brightness to 21 for black on white (1.05 / 0.05). The picture has to be taken
// without the letters, which would otherwise count as their own ground.
double contrast(const GUIContainer& text, Rect letters, const platform::Bitmap& ground) {
    const auto* field = dynamic_cast<const gui::IText*>(&text);
    if (!field || letters.isEmpty())
        throw std::invalid_argument("A contrast needs a shown text");
    // Stage coordinates are used as pixel coordinates below, which works only for a picture at the
    // stage's own size.
    if (ground.width() != static_cast<int>(shell::StageUtil::stageWidth()))
        throw std::invalid_argument("The picture is not of the stage");
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(letters.top()); y < static_cast<int>(letters.bottom()); ++y) {
        for (int x = static_cast<int>(letters.left()); x < static_cast<int>(letters.right()); ++x) {
            sum += luminance(ground.pixel(x, y));
            ++count;
        }
    }
    // A box thinner than a pixel may cover none; the 1 then prevents a division by zero, and the
    // ground counts as black.
    const double under = sum / std::max(count, 1);
    const double letter = luminance(gui::TextUtil::getTextStyle(field->styleName()).color);
    return (std::max(under, letter) + 0.05) / (std::min(under, letter) + 0.05);
}

std::vector<std::string> textsUnder(Rect area, const GUIContainer& within) {
    std::vector<std::string> under;
    for (const Ref<gui::IText>& field : all<gui::IText>()) {
        bool inside = false;
        // The climb starts at the parent, so a text passed as `within` is not counted as inside
        // itself.
        for (Ref<vexlin::Node> up = field->node().parent(); up && !inside; up = up->parent())
            inside = up.get() == &within.node();
        // The letters are compared and not the field's box, so empty room around a short text does
        // not count as overlap.
        const Rect ink = inkOf(*field);
        if (inside && !ink.isEmpty() && ink.intersects(area))
            under.push_back(field->getText());
    }
    return under;
}

Rect touchArea(const GUIContainer& element) {
    return touchArea(element.node());
}

std::optional<Point> findPointOn(const GUIContainer& element) {
    const Rect area = touchArea(element.node());
    // A text is not probed: it gets the middle of its touch area, and the touch goes to whatever
    // takes it there.
    if (dynamic_cast<const gui::IText*>(&element))
        return area.center();
    // Up to 49 points are tried, the middle first. On an area of 200 by 100 at the origin these
    // are (100, 50), (70, 50), (130, 50) and so on, which still finds a spot when the middle is
    // covered or a hole in the mask.
    for (const double down : kProbes) {
        for (const double across : kProbes) {
            const Point point = area.topLeft() + Point{area.width * across, area.height * down};
            if (reaches(point, element.node()))
                return point;
        }
    }
    return std::nullopt;
}

std::optional<Point> findPointOn(const world::WorldObject& object) {
    // A stashed object stays in the village without a view.
    if (!object.view())
        return std::nullopt;
    // From the top down, since whatever stands in front covers the foot first.
    constexpr double kStep = 6;
    const Point foot = world::TransformationUtil::worldToStage(object.getPosition());
    const views::WorldObjectView& view = views::WorldObjectView::of(*object.view());
    // Walks down from the stage's top edge above the foot, in steps of 6. An object whose foot is
    // above the stage gets no point.
    for (Point at{foot.x, 0}; at.y <= foot.y; at.y += kStep) {
        const Point inside = at + Point{0, kStep};
        // Both this point and the one a step below must hit the view, which keeps the answer off
        // the upper rim. If the view begins at y 100, then 96 misses, 102 hits, and 108 is the
        // point to be tried.
        const Ref<vexlin::Node> hit = view.hits(at) ? view.hits(inside) : nullptr;
        // The view's own test ignores what stands in front, so the root must find the same node
        // there.
        if (hit && hit == G::device->rootNode().getHitNode(inside.x, inside.y))
            return inside;
    }
    return std::nullopt;
}

Point pointBeside(const GUIContainer& element) {
    const Rect area = touchArea(element.node());
    const Rect stage{0, 0, shell::StageUtil::stageWidth(), shell::StageUtil::stageHeight()};
    for (const double down : kProbes) {
        for (const double across : kProbes) {
            const Point point = stage.topLeft() + Point{stage.width * across, stage.height * down};
            // The box alone is not enough, as it leaves out children that take no touches; the hit
            // test makes sure that the touch does not end up at the element after all.
            if (!area.contains(point) && !reaches(point, element.node()))
                return point;
        }
    }
    throw std::runtime_error(zanderly::text::format("\"{}\" leaves no room beside it", element.containerId));
}

Point pointOn(const GUIContainer& element) {
    if (const std::optional<Point> point = findPointOn(element))
        return *point;
    throw std::runtime_error(zanderly::text::format("\"{}\" is covered or takes no touches", element.containerId));
}

Ref<gui::GUIImage> pictureAt(const gui::GUIContainer& within, Point stagePoint) {
    Ref<gui::GUIImage> found;
    double foundArea = 0;
    for (const Ref<gui::GUIImage>& image : all<gui::GUIImage>()) {
        bool inside = false;
        for (Ref<vexlin::Node> node = image->node().parent(); node && !inside; node = node->parent())
            inside = node.get() == &within.node();
        const std::optional<Rect> bounds = image->getBounds();
        if (!inside || !bounds || !bounds->contains(stagePoint))
            continue;
        // The smallest picture around the point wins, whatever the drawing order: an icon of 40 by
        // 40 is chosen over the panel of 400 by 300 behind it. Of two equal ones the first found
        // stays.
        if (!found || bounds->width * bounds->height < foundArea) {
            found = image;
            foundArea = bounds->width * bounds->height;
        }
    }
    return found;
}

} // namespace zanderly::screen
