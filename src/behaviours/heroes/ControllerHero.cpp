/*
 * Keeps the state of one hero: identity, refuge, walking and the present banter with its cooldown.
 * Walking is handed to a HeroWalk that init() creates, so init() has to run before any walk,
 * getArrivedSignal() or destroy(). A banter enters through banter(), either from a script or from
 * stored data, and leaves when its onRemoved signal clears _banter. Accepting or cancelling starts
 * a cooldown, and isBanterAvailable() is false until that has passed.
 */
#include "behaviours/heroes/ControllerHero.h"

#include "behaviours/heroes/Banter.h"
#include "behaviours/heroes/HeroWalk.h"
#include "economy/drops/DropManager.h"
#include "link/Content.h"
#include "script/behaviours/Macros.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/schedules/ClientAction.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "vexlin/scene/Node.h"
#include "world/objects/IPositioning.h"
#include "world/objects/WorldObject.h"
#include "world/village/Player.h"

namespace zanderly::behaviours {

void ControllerHero::init() {
    BaseObjectController::init();
    _walk = make<HeroWalk>(*_owner);
}

script::Result ControllerHero::setData(const Value& data) {
    // The id has to be read before isMainHero() below, which compares it with the "main_hero"
    // parameter.
    _heroId = data["id"].textOr();
    _refuge = data["refuge"].orElse(nullptr);
    _banterCooldown = data["banter_cooldown"].toUint32();
    banterSeed = data["banter_seed"].toUint32();
    if (data["banter"].truthy())
        banter(data["banter"]);
    if (isMainHero())
        G::player->hero = _owner;
    return script::Result::Ok;
}

// An accepted banter is stored as null. Its rewards were dropped on acceptance, so restoring it
// would let them be claimed again.
Value ControllerHero::getStoredData() const {
    return entryWith(Value::record({{"id", _heroId},
                                    {"refuge", _refuge},
                                    {"banter_cooldown", _banterCooldown},
                                    {"banter_seed", banterSeed},
                                    {"banter", hasOpenBanter() ? _banter->getState() : nullptr}}));
}

void ControllerHero::destroy() {
    _walk->stop();
    if (isMainHero())
        G::player->hero = nullptr;
    // The local reference keeps the banter alive through destroy(), as its onRemoved listener
    // clears _banter.
    if (const Ref<Banter> banter = _banter)
        banter->destroy(false);
    BaseObjectController::destroy();
}

bool ControllerHero::isMainHero() const {
    return G::cnt->getParameter("main_hero") == _heroId;
}

void ControllerHero::walkTo(const world::Tile& tile) {
    _walk->toTile(tile);
}

void ControllerHero::walkToPoint(Point point) {
    _walk->toPoint(point);
}

Signal<>& ControllerHero::getArrivedSignal() const {
    return _walk->arrived;
}

void ControllerHero::storeCoords(script::ClientAction& action) const {
    const Point onMap = world::TransformationUtil::worldToTile(_owner->positioning->getPosition());
    // The hero stands on whole units, which the two transformations can leave a hair short.
    action.getSchedule()
        ->setArg("endpoint_x", std::round(onMap.x))
        .setArg("endpoint_y", std::round(onMap.y))
        .setArg("flip_x", _owner->getNode()->scaleX());
}

// A hero whose macros are busy ignores clicks and offers no interface, even with a banter showing.
bool ControllerHero::isApproachable() const {
    const auto macros = _owner->slot(world::WorldObject::Slot::Macros).as<script::Macros>();
    return _banter && !(macros && macros->busy());
}

bool ControllerHero::onClick(const platform::TouchEvent&) {
    // The temporary Ref holds the banter until onClick() returns, should the click remove it.
    return isApproachable() && Ref(_banter)->onClick();
}

Ref<script::IInterfaceDescriptor> ControllerHero::getInterfaceDescriptor() {
    return isApproachable() ? _banter->getInterfaceDescriptor() : nullptr;
}

Value ControllerHero::getBanter() const {
    return _banter ? _banter->getState()["id"] : nullptr;
}

// An accepted banter that is not yet removed still blocks the next. The cooldown's last moment
// counts as over: with _banterCooldown at 1600, time 1599 is too early and 1600 is enough.
bool ControllerHero::isBanterAvailable() const {
    return !_banter && G::timeMgr->getCurrentTime() >= _banterCooldown;
}

bool ControllerHero::hasOpenBanter() const {
    return _banter && !_banter->isAccepted();
}

// Overwrites _banter without removing an earlier one, so scripts ask isBanterAvailable() first. If
// getInstance() gives null, the hero is left with no banter. The listener is added before init(),
// so a removal during init() is noticed too.
void ControllerHero::banter(const Value& state) {
    _banter = Banter::getInstance(state, *_owner);
    if (!_banter)
        return;
    _banter->onRemoved.addOnce(this, [this] { _banter = nullptr; });
    _banter->init(getInitializerDescriptors());
}

void ControllerHero::startCooldown() {
    _banterCooldown = toUint32(G::timeMgr->getCurrentTime() + G::cnt->getParameter("hero_banter_cooldown").toNumber());
}

// The rewards are dropped before accept(), while the banter is still open and its state at hand.
// Once isAccepted() holds, hasOpenBanter() turns a second call away, so the rewards are not paid
// twice.
void ControllerHero::banterAccept() {
    if (!hasOpenBanter())
        return;
    const Ref<Banter> banter = _banter;
    startCooldown();
    G::dropMgr->drop(_owner->getPosition(), banter->getState()["rewards"]);
    banter->accept();
}

void ControllerHero::banterCancel() {
    if (!hasOpenBanter())
        return;
    startCooldown();
    // As in onClick(), the temporary Ref outlives the clearing of _banter.
    Ref(_banter)->cancel();
}

} // namespace zanderly::behaviours
