// What the player sees of a world object, and what a tap on it does.

#include "link/Content.h"
#include "platform/InputEvents.h"
#include "platform/tween/Tweens.h"
#include "script/BehaviourManager.h"
#include "script/behaviours/Controllers.h"
#include "script/interfaces/HUDPairDescriptor.h"
#include "script/language/ExecutionContext.h"
#include "script/properties/Properties.h"
#include "script/schedules/ClientAction.h"
#include "script/schedules/MacroManager.h"
#include "script/targets/TargetObject.h"
#include "shell/BehaviourConstants.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/TextIds.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/scene/Node.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/IObjectView.h"
#include "world/objects/IPositioning.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/ownerships/OwnershipsManager.h"
#include "world/tiles/MapListener.h"

#include <algorithm>
#include <cmath>

namespace zanderly::world {
namespace {

// Width and height: a node of 100 by 100 is drawn 120 by 85 at the deepest point. The squash and
// the bounce together last 0.4 seconds.
constexpr Size kSquashedScale{1.2, 0.85};
constexpr double kSquashSeconds = 0.15;
constexpr double kBounceSeconds = 0.25;
/// Content in which two objects hold each other must not hang the game.
constexpr int kDeepestHolding = 8;

Point ownPosition(const WorldObject& object) {
    // A promised view has not been moved yet.
    if (const IObjectView* view = object.viewIfMade())
        return view->getPosition();
    return object.getMapPosition();
}

/// A mirrored node stays mirrored.
Ref<platform::Animation> scaleTo(vexlin::Node& node, Size scale, double seconds, platform::Ease ease) {
    // The width is tweened as a magnitude, and its sign is put back at each step. A node mirrored
    // at -1 runs from 1 to 1.2 here and is set to -1.2. A plain tween to 1.2 would flip it on the
    // way.
    return platform::tween(node, seconds)
        .custom(
            "scaleX", [&node] { return std::abs(node.scaleX()); },
            [&node](double width) { node.setScaleX(std::copysign(width, node.scaleX())); }, scale.width)
        .scaleY(scale.height)
        .ease(ease);
}

} // namespace

Ref<vexlin::Node> WorldObject::getNode() const {
    // Goes through `view()`, so merely asking for the node makes a promised view. The same holds
    // for the other calls here that use `view()` rather than `_view`.
    return view() ? view()->getNode() : nullptr;
}

Ref<vexlin::Clip> WorldObject::getClip() const {
    return view() ? view()->getClip() : nullptr;
}

// Climbs from holder to holder and takes the position of the outermost one reached. An object with
// an intercept adds its own position as an offset; one without adds nothing. Held at (5, 5) by an
// object at (100, 40), it is at (105, 45) with an intercept and at (100, 40) without.
Point WorldObject::getPosition() const {
    Ref<const WorldObject> outermost = this;
    Point inside;
    for (int depth = 0; depth < kDeepestHolding; ++depth) {
        const Ref<WorldObject> holder = G::ownerships->getHolder(*outermost);
        // A holder that is not shown ends the climb, and the object reached so far counts as the
        // outermost.
        if (!holder || !holder->hasView())
            break;
        if (!G::ownerships->getIntercept(*outermost).isUndefined())
            inside = inside + ownPosition(*outermost);
        outermost = holder;
    }
    return ownPosition(*outermost) + inside;
}

int WorldObject::getGuiX() const {
    return view() ? view()->getGuiX() : 0;
}

int WorldObject::getGuiY() const {
    return view() ? view()->getGuiY() : 0;
}

double WorldObject::getHeight() const {
    return getClip() ? getClip()->height() : 0;
}

std::vector<Ref<interaction::BaseComponent>> WorldObject::getComponents() const {
    return view() ? view()->getComponents() : std::vector<Ref<interaction::BaseComponent>>{};
}

Point WorldObject::getMapPosition() const {
    return positioning ? positioning->getPosition() : Point{};
}

TileCoords WorldObject::getMapTile() const {
    return positioning->getTileCoords();
}

void WorldObject::moveOnMap(std::int32_t x, std::int32_t y) {
    positioning->moveTo(x, y);
}

Point WorldObject::getIngameHudCameraPosition() const {
    return view() ? view()->getIngameHudCameraPosition() : getPosition();
}

void WorldObject::playAnimation(std::string_view name, bool force, const Value& params) {
    if (view())
        view()->playAnimation(name, force, params);
}

void WorldObject::updateView() {
    if (_view) {
        _view->updateView();
        return;
    }
    // A promised view is made from the object as it is then; what it holds may have made its own.
    if (_viewPromised)
        for (const Ref<WorldObject>& child : G::ownerships->getChildren(_uid))
            child->updateView();
}

void WorldObject::setVisibility(bool visible) {
    if (view())
        view()->setVisibility(visible);
}

void WorldObject::setAlpha(double alpha) {
    if (view())
        view()->setAlpha(alpha);
}

void WorldObject::animateSelection() {
    const Ref<vexlin::Node> node = getNode();
    if (!node)
        return;
    // Otherwise a quick second selection would leave two timelines driving the same scale. The new
    // one starts from whatever scale the old one had reached and still ends at 1.
    platform::cancel(_selection);
    _selection = platform::timeline(*node);
    _selection->appendSequence({scaleTo(*node, kSquashedScale, kSquashSeconds, platform::Ease::expoOut()),
                                scaleTo(*node, {1, 1}, kBounceSeconds, platform::Ease::bounceOut())});
}

WorldObjectViewId WorldObject::showAdditionalView(WorldObjectViewData request) {
    // The handle is valid at once, so a caller can keep it for `hideAdditionalViews` while the
    // request is still waiting.
    const WorldObjectViewId handle = additionalViews.request(std::move(request));
    // A promised view loads the waiting requests when it is made.
    if (_view)
        additionalViews.loadPendingViews(*_view);
    return handle;
}

void WorldObject::registerTap(script::ClientAction& action) {
    _tapAction = action;
}

void WorldObject::unregisterTap(const script::ClientAction& action) {
    // Only the current action may clear itself. If A registers, B replaces it and A then
    // unregisters, B keeps the taps.
    if (_tapAction == &action)
        _tapAction.reset();
}

void WorldObject::redirectTaps(script::IInterfaceDescriptor& descriptor) {
    _tapDescriptor = descriptor;
}

void WorldObject::releaseTaps(const script::IInterfaceDescriptor& descriptor) {
    // As with `unregisterTap`, a descriptor that has been replaced cannot end the redirection of
    // its successor.
    if (_tapDescriptor == &descriptor)
        _tapDescriptor.reset();
}

// The order of the tests is the priority. A redirected tap passes even a locked object, and the
// lock in turn comes before a registered action. Neither the redirection nor the registered action
// asks for the normal mode or an enabled HUD. The touch is marked as cancelled only where a
// descriptor is performed or a listener is shown, not for the busy tip or a resumed action.
void WorldObject::onClick(const platform::TouchEvent& touch) {
    // Held weakly, so a descriptor that has died locks to null and the tap goes on as usual.
    if (const Ref<script::IInterfaceDescriptor> redirected = _tapDescriptor.lock()) {
        redirected->perform();
        touch.isTouchPointCanceled = true;
        return;
    }
    if (properties->getValue("action_lock").truthy()) {
        G::screens->showTip(shell::HeroesEnum::JEFF, G::cnt->getLockit(TextIds::NOT_JUST_NOW),
                            G::cnt->getLockit(TextIds::OBJECT_BUSY));
        return;
    }
    if (_tapAction) {
        _tapAction->resume();
        return;
    }
    if (!G::stateMgr->isInNormalMode() || !_hudEnabled)
        return;
    const bool taken = controllers && controllers->onClick(touch);
    // The descriptor is asked for only if no controller took the tap, as the asking may build a
    // new HUD descriptor. A taken tap still goes on to the listener check below.
    if (const auto descriptor = taken ? nullptr : getInterfaceDescriptor()) {
        descriptor->perform();
        touch.isTouchPointCanceled = true;
        return;
    }
    if (view() && positioning && !positioning->getListeners().empty()) {
        view()->showListener(positioning->getListeners().front()->getId());
        touch.isTouchPointCanceled = true;
    }
}

// A held object with the default intercept answers in place of its holder, and so on down the
// chain. Otherwise the object's own descriptor is used, joined to its holder's where that one is a
// pair.
Ref<script::IInterfaceDescriptor> WorldObject::getInterfaceDescriptor() {
    if (const auto child = G::ownerships->getFirstInterceptOf(shell::BehaviourConstants::DEFAULT, _uid))
        return child->getInterfaceDescriptor();
    Ref<script::IInterfaceDescriptor> own = getInternalDescriptor();
    const Ref<WorldObject> holder = G::ownerships->getHolder(*this);
    // The holder is asked for its internal descriptor on purpose. Its `getInterfaceDescriptor`
    // would look for an intercepting child first, could find this very object, and would then
    // never end.
    if (const auto pair = holder ? holder->getInternalDescriptor().as<script::HUDPairDescriptor>() : nullptr) {
        if (const auto half = own.as<script::HUDDescriptor>())
            return pair->setMainDescriptor(half);
        // The pair was obtained only for this question and has nothing to be joined to, so it is
        // disposed of here. `own` may still be null.
        pair->destroy();
    }
    return own;
}

// Controllers have the first word, then a schedule that runs on the object, then the actions its
// categories allow. With a schedule the actions are not even looked up, and the HUD shows the
// schedule alone. With neither, the answer is null and a tap opens no HUD.
Ref<script::IInterfaceDescriptor> WorldObject::getInternalDescriptor() {
    if (auto offered = controllers ? controllers->getInterfaceDescriptor() : nullptr)
        return offered;
    const Ref<script::Schedule> schedule = G::macros->getScheduleForTarget(_uid);
    const auto initializers = schedule ? script::Initializers() : G::categories->getPossibleActionsForObject(*this);
    if (!schedule && initializers.empty())
        return nullptr;
    const WorldObjects group = G::objects->getObjectsForHud(*this);
    return make<script::HUDDescriptor>(this, initializers)
        ->setHideOnClick()
        .setSchedule(schedule)
        .setGroup({group.begin(), group.end()});
}

bool WorldObject::canBeMoved() {
    if (!positioning || !properties->getValue("movable").truthy())
        return false;
    const auto context = make<script::ExecutionContext>();
    // The answer is left on the context's data stack, so it has to be popped before `clean`. What
    // is tested is the prohibition, hence the negation at the end.
    G::behaviours->satisfies(make<script::TargetObject>(*this), shell::BehaviourConstants::MOVING_FORBIDDEN, *context);
    const bool forbidden = context->getDataStack().pop("satisfies").truthy();
    context->clean();
    return !forbidden;
}

// Offsets count from the corner: corner (3, 4) with offset (1, 0) gives (4, 4). Nodes outside the
// grid are left out, so an object at the edge offers fewer, and the list can be empty. It is also
// empty without a positioning, so callers must be ready to find no end node.
std::vector<PathfinderNode> WorldObject::getEndNodes(PathfinderNode corner) const {
    std::vector<PathfinderNode> nodes;
    if (positioning)
        for (const PathfinderNode offset : positioning->getEndNodesOffset())
            if (Grid::contains(corner + offset))
                nodes.push_back(corner + offset);
    return nodes;
}

} // namespace zanderly::world
