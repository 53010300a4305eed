/*
 * Runs the tutorial step that asks the player to tap one object in the world. isPossible picks the
 * target with the help of ShowMe and a trial run of the object's scripts, then listens for its tap
 * and moves the camera there. The chosen target is shared by the pointer position, the touch lock
 * and the tap handler until a tap completes the step or clean ends it. Results of the trial runs
 * are kept per object and dropped when that object is modified.
 */
#include "platform/InputEvents.h"
#include "quests/showme/ShowMe.h"
#include "quests/tutorial/TutorialContext.h"
#include "quests/tutorial/steps/StepKinds.h"
#include "quests/tutorial/steps/StepSupport.h"
#include "script/behaviours/ActionKey.h"
#include "script/initializers/Initializer.h"
#include "script/initializers/InitializerDescriptor.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/schedules/ClientActionCache.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/simulation/Simulation.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/scene/Node.h"
#include "views/objects/WorldObjectView.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::quests {
namespace {

// While this property is truthy on the target, the step gives no position and keeps back every
// touch, yet the target stays chosen.
constexpr std::string_view kActionLock = "action_lock";

bool isActionLocked(const world::WorldObject& object) {
    return object.properties && object.properties->getValue(kActionLock).truthy();
}

bool fulfils(script::DummyContext& simulation) {
    return simulation.getUnfullfilled().empty();
}

} // namespace

void ObjectPerformStep::constructed() {
    TutorialStep::constructed();
    // Cloned because index 1 may be overwritten below, and that must not reach the content row. A
    // plain text becomes a list of one, so both forms are read alike.
    Value type = row()["type"].clone();
    if (!type.isList())
        type = Value::list({type});
    // An answer to a client action is found as the action that answers it.
    _clientAction = type[0] == TutorialStepTypes::OBJECT && type[1] == "client";
    if (_clientAction)
        type.set(1, "action");
    // A type of "object", "client", "greet" is described here as "object", "action", "greet",
    // while qualifies still reads "greet" from the unchanged row.
    _descriptor = make<script::RequirementTargetDescriptor>(type, row()["target"]);
    _descriptor->fillUriDetails();
    context().objectModified.add(this, &ObjectPerformStep::onObjectModified);
}

// Asking has effects: a yes with a target also attaches the tap listener and moves the camera. A
// living target is kept from one call to the next, so the search runs again only once it is gone.
bool ObjectPerformStep::isPossible() {
    if (!_target || _target->isDestroyed())
        findTarget();
    const TutorialContext& game = context();
    if (game.isIngameHudOpened() || !game.getOpenedPopupType().empty() || game.getOpenedHud() == "book" ||
        game.showsTip())
        return false;
    if (!game.anyPopupQueued() && _target) {
        // Where the panel would centre rests on the picture's size, unknown until its clip has loaded.
        if (const Ref<vexlin::Clip> clip = _target->view() ? _target->view()->getClip() : nullptr)
            clip->callAfterLoad(this, &ObjectPerformStep::onTargetLoaded);
        listenToTarget();
        centre();
        return true;
    }
    // With nothing to tap, a locked step without fallbacks stays on the screen and keeps its lock.
    return row()["locked"].truthy() && row()["fallbacks"].isUndefined();
}

void ObjectPerformStep::findTarget() {
    forgetTarget();
    const std::optional<std::vector<Ref<world::WorldObject>>> candidates =
        quests::ShowMe::current()->getApplicableObjects(*_descriptor);
    if (!candidates)
        return;
    for (const Ref<world::WorldObject>& candidate : *candidates) {
        if (!candidate->isDestroyed() && qualifies(*candidate)) {
            _target = candidate;
            return;
        }
    }
}

// Client actions are looked up anew on each call; only the results of simulations are kept.
bool ObjectPerformStep::qualifies(world::WorldObject& object) {
    if (_clientAction) {
        return G::clientActions->isRegisteredFor(object, script::ActionType::Client, row()["type"][2].textOr());
    }
    const auto kept = _answers.find(&object);
    // The key is a bare address, so an answer counts only if the reference stored with it is still
    // this object.
    if (kept != _answers.end() && kept->second.first == &object)
        return kept->second.second;
    const bool passes = passesSimulation(object);
    _answers[&object] = {object, passes};
    return passes;
}

// Tries each initializer in a simulation of its own, so that requirements met by one do not count
// for another. If none passes, the macro now running for the object is simulated as well.
bool ObjectPerformStep::passesSimulation(world::WorldObject& object) const {
    const Ref<script::IInterfaceDescriptor> descriptor = object.getInterfaceDescriptor();
    if (!descriptor)
        return false;
    for (const Ref<script::Initializer>& initializer : descriptor->getAllInitializers()) {
        const script::InitializerDescriptor& offered = initializer->getDescriptor();
        const script::Simulation simulation(offered.getType(), offered.getId());
        simulation->testRequirements({_descriptor});
        simulation->init(offered, {make<script::TargetObject>(object)}).execute();
        if (fulfils(*simulation))
            return true;
    }
    const Ref<script::Schedule> schedule = G::macros->getScheduleForTarget(object.getUId());
    const Ref<script::Macro> macro = schedule ? schedule->currentMacro() : nullptr;
    if (!macro)
        return false;
    const script::Simulation simulation(schedule->getInitializer(), schedule->getId());
    simulation->testRequirements({_descriptor});
    // The simulated macro works on a copy of the data stack, so the running schedule keeps its own
    // values.
    simulation->setDataStack(*schedule->getDataStack().clone());
    simulation->initSequence(*macro, macro->getMembers()).execute();
    return fulfils(*simulation);
}

void ObjectPerformStep::onObjectModified(world::WorldObject& object) {
    _answers.erase(&object);
}

// Needs a target; both callers check for one first.
void ObjectPerformStep::centre() const {
    G::camera->animateTo(_target->getIngameHudCameraPosition(), G::camera->defaultZoom());
}

void ObjectPerformStep::onTargetLoaded() {
    // The clip may finish loading after the step was cleaned or its target was lost.
    if (!cleaned() && _target && !_target->isDestroyed())
        centre();
}

void ObjectPerformStep::listenToTarget() {
    if (const Ref<vexlin::Node> node = _target->getNode())
        node->addListener(vexlin::events::kTouchTap, this, &ObjectPerformStep::onTargetTapped);
}

// The one place that lets go of a target, so that its tap listener goes with it.
void ObjectPerformStep::forgetTarget() {
    if (_target) {
        if (const Ref<vexlin::Node> node = _target->getNode())
            node->removeListener(vexlin::events::kTouchTap, this, &ObjectPerformStep::onTargetTapped);
    }
    _target = nullptr;
}

void ObjectPerformStep::onTargetTapped() {
    // The listener goes first, so a second tap cannot mark the step done again.
    forgetTarget();
    setCompleted(true);
}

Ref<gui::GUIContainer> ObjectPerformStep::getLookupContainer() const {
    return steps::hud();
}

std::optional<Point> ObjectPerformStep::getTargetPosition() const {
    if (cleaned() || !_target || _target->isDestroyed() || isActionLocked(*_target) || context().anyPopupQueued())
        return std::nullopt;
    return world::TransformationUtil::worldToStage(_target->getIngameHudCameraPosition());
}

bool ObjectPerformStep::checkLock(const platform::TouchEvent& touch) {
    if (context().anyPopupQueued() || touch.type() != platform::TouchEvent::kTap)
        return true;
    if (!_target || _target->isDestroyed() || isActionLocked(*_target) || !_target->view())
        return true;
    const Ref<vexlin::Node> topmost = G::device->rootNode().getHitNode(touch.position.x, touch.position.y);
    // Only a tap whose topmost node is the one the target's own view reports gets through, so
    // anything lying over the target blocks it. The test for an empty hit comes first: a tap on
    // nothing is kept back even if the view finds nothing either.
    return !topmost || topmost != views::WorldObjectView::of(*_target->view()).hits(touch.position);
}

// The descriptor is gone afterwards and findTarget needs it, so isPossible must not be asked once
// the step is cleaned.
void ObjectPerformStep::clean() {
    forgetTarget();
    _answers.clear();
    _descriptor = nullptr;
    TutorialStep::clean();
}

} // namespace zanderly::quests
