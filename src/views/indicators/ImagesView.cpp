/*
 * Lays out pictures of an object's resources or productions as a fan under the object's node. The
 * constructor turns the source into a function that answers the names of the moment. Each update()
 * calls it, builds a complete new fan and puts it in place of the old one. The view owns its fan,
 * and hide() both detaches and disposes of it.
 */
#include "views/indicators/ImagesView.h"

#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "script/language/Stack.h"
#include "script/properties/Properties.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "shell/T.h"
#include "views/drops/DropViewImage.h"
#include "views/objects/WorldObjectView.h"
#include "world/objects/WorldObject.h"

namespace zanderly::views {

namespace {

using Names = std::vector<std::string>;

constexpr double kLargestImage = 120;
constexpr double kStep = 50;
constexpr double kShift = kStep / 2;
constexpr double kFanScale = 0.5;
/// After the first, the pictures come in groups, each group smaller than the one before, until no size is left.
constexpr int kGroupSize = 4;
constexpr double kShrinking = 0.2;
// The first picture and four groups of four, at scales 0.8, 0.6, 0.4 and 0.2; an eighteenth would
// come out at 0.
constexpr int kMostImages = 17;

Names resourceImages(const Value& resources) {
    Names names;
    for (const Value resource : resources.items())
        names.push_back(G::cnt->getData(T::PROPERTIES, resource[0])["img"].textOr());
    return names;
}

Names productionImages(const Value& productions) {
    Names names;
    for (const Value id : productions.items())
        names.push_back(G::cnt->getData(T::PRODUCTIONS, id)["img"].textOr());
    return names;
}

// The properties are captured, not their values, so each call of the result reads the list as it
// then stands.
std::function<Names()> sourceOf(const world::WorldObject& object, ImagesView::Source source) {
    const Ref<script::Properties> properties = object.properties;
    if (source == ImagesView::Source::Collect)
        return [properties] { return resourceImages(properties->getValue("collect_resources")); };
    if (source == ImagesView::Source::Production)
        return [properties] { return productionImages(properties->getValue("production_results")); };
    // The schedule is looked up once, when the view is made. Its stack is held weakly, and when
    // that has gone the function works from an empty value.
    const auto schedule = G::macros->getScheduleForTarget(object.getUId());
    const Weak<script::Stack> stack = schedule ? Ref<script::Stack>(schedule->getDataStack()) : nullptr;
    return [stack] { return resourceImages(stack ? stack->peek("resources") : Value()); };
}

/// Pairs stand alternately lower and higher, except for the outermost.
double heightOf(int index, int count) {
    // Keeps the first picture and the outer end level. With 7 pictures the bound is 5, so the last
    // pair, 5 and 6, is level; with 6 it is also 5, which is the last picture, left without a
    // partner.
    if (index == 0 || index >= count - 2 + (count - 1) % 2)
        return 0;
    // Indices 1 and 2 get 25, 3 and 4 get -25, 5 and 6 get 25 again.
    return (index - 1) % kGroupSize < 2 ? kShift : -kShift;
}

Ref<gui::GUIContainer> makeFan(const Names& names) {
    auto fan = make<gui::GUIContainer>();
    const int count = std::min(static_cast<int>(names.size()), kMostImages);
    int distance = 0;
    for (int i = 0; i < count; ++i) {
        // The 1.0 matters: for the first picture floor(-0.25) is -1, which gives scale 1, where
        // integer division would give 0 and so 0.8. Pictures 1 to 4 get 0.8, 5 to 8 get 0.6.
        const double scale = 0.8 - std::floor((i - 1.0) / kGroupSize) * kShrinking;
        const auto image = make<DropViewImage>(names[i]);
        image->setMaxSize(toInt32(kLargestImage * scale));
        if (i == 0)
            image->addGlow();
        image->create();
        // Odd indices go to the right, even ones to the left.
        gui::GUIUtil::addToAt(*fan, *image, i % 2 == 0 ? -distance : distance, heightOf(i, count));
        // Grows only after indices 0, 4, 8 and so on, so a group shares one distance: 50 for the
        // first, then 50 + 50 * 0.8 = 90, then 90 + 50 * 0.6 = 120.
        if (i % kGroupSize == 0)
            distance = toInt32(distance + kStep * scale);
    }
    fan->setScale(kFanScale);
    fan->setMouseEnabled(false);
    return fan;
}

} // namespace

world::WorldObjectViewData ImagesView::request(Source source, world::AdditionalViewPriority priority) {
    return {world::IMAGES_VIEW, priority,
            [source](world::IObjectView& view) { return make<ImagesView>(WorldObjectView::of(view), source); }};
}

ImagesView::ImagesView(WorldObjectView& view, Source source)
    : _view(view), _recentImages(sourceOf(view.getObject(), source)) {}

void ImagesView::update() {
    // Without a view or its node no fan is built, but the old one is still removed below.
    const auto node = _view ? _view->getNode() : nullptr;
    // The new fan comes first, so that the pictures' sheets are not freed and read again.
    const auto fan = node ? makeFan(_recentImages()) : nullptr;
    hide();
    _viewContainer = fan;
    if (fan)
        node->addChild(fan->node());
}

void ImagesView::hide() {
    if (const auto fan = std::exchange(_viewContainer, nullptr)) {
        fan->node().detachFromParent();
        fan->dispose();
    }
}

void ImagesView::destroy() {
    hide();
    // With the view forgotten, a later update() can no longer build a fan.
    _view = {};
}

Ref<vexlin::Node> ImagesView::getNode() const {
    return _viewContainer ? Ref<vexlin::Node>(_viewContainer->node()) : nullptr;
}

} // namespace zanderly::views
