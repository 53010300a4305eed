/*
 * Carries a world object through its life, from record to destruction. `init` fills the slots from
 * the record, initialises them, puts the object on the map and registers it with the managers;
 * `destroy` takes it out again. In between, changes gather as dirty marks until `sync` announces
 * them. The view may be only promised at the entry to the map, and then `view` makes it on first
 * use, so code here that must not force it tests `_view` or `hasView` instead.
 */
#include "world/objects/WorldObject.h"

#include "script/BehaviourManager.h"
#include "script/behaviours/BehaviourDescriptor.h"
#include "script/behaviours/Controllers.h"
#include "script/behaviours/Macros.h"
#include "script/language/ExecutionContext.h"
#include "script/properties/ObjectProperties.h"
#include "script/targets/TargetObject.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/WorldEvents.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/IAssets.h"
#include "world/objects/IObjectView.h"
#include "world/objects/IPositioning.h"
#include "world/objects/ObjectRemovalCache.h"
#include "world/objects/WorldObjectManager.h"
#include "world/objects/WorldObjectPersist.h"
#include "world/village/VillageManager.h"

namespace zanderly::world {

namespace {

using Slot = WorldObject::Slot;

/// A slot's field in the record, which is also its kind unless that has a "_type_".
struct SlotName {
    Slot slot;
    std::string_view name;
};

// Creating, initialising and destroying all walk this table, so its order is theirs. A new slot
// needs a row here, and room in `kSlotCount`, which sizes the array that `setSlot` indexes.
constexpr SlotName kSlots[] = {
    {Slot::Properties, "properties"},   {Slot::Controllers, "controllers"}, {Slot::Macros, "macros"},
    {Slot::Positioning, "positioning"}, {Slot::Assets, "assets"},           {Slot::Miscellaneous, "miscellaneous"},
};

} // namespace

Ref<WorldObject> WorldObject::createWorldObject(const Value& record) {
    auto object = make<WorldObject>(ForRecord{});
    object->init(record);
    return object;
}

void WorldObject::constructed() {
    Object::constructed();
    // One made for a record learns its bag from the record, and makes none to throw away.
    if (!_propertiesFromRecord)
        makeOwnProperties();
}

void WorldObject::makeOwnProperties() {
    setSlot(Slot::Properties, make<script::ObjectProperties>(*make<script::TargetObject>(*this)));
}

// All slots are filled before the first is initialised, so a behaviour's `init` can already find
// its siblings. The entry to the map comes after both, because it depends on the positioning slot.
void WorldObject::init(const Value& record) {
    _data = record;
    _uid = script::UId(record["uid"]);
    createBehaviours(record);
    behaviours.reserve(kSlotCount);
    for (const SlotName& each : kSlots)
        initBehaviour(each.slot);
    enterMap();
    G::objects->add(*this);
    G::removals->registerObject(*this);
    if (!_uid.hasOrigin())
        _persistence = make<WorldObjectPersist>(*properties);
}

Value WorldObject::getFrontAsset() const {
    return assets ? assets->getData() : _data["assets"][0];
}

void WorldObject::enterMap() {
    if (!positioning)
        return;
    positioning->addToMap();
    if (G::village && G::village->promisesViews() && IObjectView::canMake()) {
        // Set before the village is told, so that `hasView` and `view` already answer rightly if
        // they are called from there.
        _viewPromised = true;
        G::village->promiseView(*this);
        // As a view made now would: what changed before the entry is not news.
        cleanDirty();
    } else {
        _view = IObjectView::makeFor(*this);
        if (_view)
            _view->init();
    }
    G::categories->addObject(*this);
}

const Ref<IObjectView>& WorldObject::view() const {
    // The flag is cleared before the view is made. A nested call during the making then returns
    // `_view` as it stands, instead of starting a second view.
    if (std::exchange(_viewPromised, false)) {
        WorldObject& self = const_cast<WorldObject&>(*this);
        // As at the entry to the map, the view is the object's before it starts; but the changes since then are still
        // to be announced.
        const DirtySources changed = _dirty;
        _view = IObjectView::makeFor(self);
        if (_view)
            _view->init();
        // If only Assets (8) was marked and the view's start cleaned the marks, this puts the 8
        // back and the next `sync` reports the assets. Marks added during the making itself are
        // dropped.
        self._dirty = changed;
    }
    return _view;
}

void WorldObject::setView(Ref<IObjectView> made) {
    // With the promise left standing, the next `view()` would make another view over this one.
    _viewPromised = false;
    _view = std::move(made);
}

void WorldObject::destroyView() {
    if (!hasView())
        return;
    G::categories->removeObject(*this);
    if (std::exchange(_viewPromised, false)) {
        // What waited for the view goes with it, as it would have gone with a view made.
        additionalViews.destroyViews();
        return;
    }
    if (!_view)
        return;
    // The temporary reference keeps the view alive until its `destroy` returns, even if `_view` is
    // cleared meanwhile.
    Ref(_view)->destroy();
    _view = nullptr;
}

Ref<script::BaseObjectController> WorldObject::getController(std::string_view kind) const {
    return controllers ? controllers->getController(kind) : nullptr;
}

// The kind is the entry's "_type_", or else the slot's name: an "assets" entry without a "_type_"
// gives the kind "assets". Macros and miscellaneous are made even without an entry, unless their
// slot is filled. A kind with no descriptor leaves the slot as it was. The new behaviours are not
// initialised here; that is left to `initBehaviour`.
void WorldObject::createBehaviours(const Value& data) {
    const auto target = make<script::TargetObject>(*this);
    for (const auto& [which, name] : kSlots) {
        const Value entry = data[name];
        const bool madeAnyway = (which == Slot::Macros || which == Slot::Miscellaneous) && !slot(which);
        if (!entry.isNullish() || madeAnyway) {
            // As `textOr` reads it, without a copy of a text.
            const Value type = entry["_type_"];
            const std::string other = type.isNullish() || type.isText() ? std::string() : type.toText();
            // Only a view into `name`, `type` or `other`, so those must live until the lookup
            // below is done.
            const std::string_view kind = type.isNullish() ? name : type.isText() ? type.text() : other;
            if (const auto descriptor = G::behaviours->behaviour(kind)) {
                setSlot(which, descriptor->create(*target));
                continue;
            }
        }
        // Only an object made for a record can still lack a bag here.
        if (which == Slot::Properties && !properties)
            makeOwnProperties();
    }
}

// A null behaviour empties the slot but leaves `properties`, `controllers` and `macros` pointing
// at the old ones. `positioning` and `assets` do follow it to null, after which `getMapPosition`
// gives the origin and `getFrontAsset` falls back to the record.
void WorldObject::setSlot(Slot which, const Ref<script::IBehaviour>& behaviour) {
    _slots[static_cast<std::size_t>(which)] = behaviour;
    if (behaviour && which == Slot::Properties)
        properties = behaviour.as<script::Properties>();
    if (behaviour && which == Slot::Controllers)
        controllers = behaviour.as<script::Controllers>();
    if (behaviour && which == Slot::Macros)
        macros = behaviour.as<script::Macros>();
    if (which == Slot::Positioning)
        positioning = behaviour.as<IPositioning>();
    if (which == Slot::Assets)
        assets = behaviour.as<IAssets>();
}

bool WorldObject::initBehaviour(Slot which) {
    // A copy of the reference, not the slot itself, so the behaviour survives a change of its slot
    // while it starts.
    const Ref<script::IBehaviour> behaviour = slot(which);
    if (!behaviour)
        return false;
    behaviour->init();
    behaviours.push_back(behaviour);
    return true;
}

bool WorldObject::destroyBehaviour(Slot which) {
    const Ref<script::IBehaviour> behaviour = slot(which);
    if (!behaviour)
        return false;
    // Off the list first, so that nothing asks it for an action while it goes down. The slot is
    // emptied only afterwards, so `slot` still finds it during its `destroy`.
    std::erase(behaviours, behaviour);
    behaviour->destroy();
    setSlot(which, nullptr);
    return true;
}

void WorldObject::sync() {
    if (_destroying)
        return;
    // Taken and reset before anything is dispatched, so a mark made by a listener waits for the
    // next `sync`. Marks of 1 and 8 give an event with positioning and assets set. Without a view
    // the marks are dropped and no event is sent.
    const DirtySources dirty = std::exchange(_dirty, {});
    if (_persistence)
        _persistence->dispatch();
    if (hasView() && !dirty.empty())
        G::eventBus->dispatchEvent(
            shell::WorldObjectModifiedEvent(this, {.positioning = dirty.has(DirtySource::Positioning),
                                                   .controllers = dirty.has(DirtySource::Controllers),
                                                   .properties = dirty.has(DirtySource::Properties),
                                                   .assets = dirty.has(DirtySource::Assets)}));
}

// "lock_destroy" names another object, either by the record of its id or as a target.
// "action_lock" is the property that makes `onClick` turn taps away, so that object would
// otherwise stay busy after this one has gone.
void WorldObject::releaseLockedObject() const {
    const Value named = properties->getValue("lock_destroy");
    const Ref<script::ITarget> target = named.isRecord() ? script::UId(named).getTarget() : named.as<script::ITarget>();
    if (!target || !target->worldObject())
        return;
    const auto context = make<script::ExecutionContext>();
    context->getDataStack().push("operator", Value::list({"action_lock", "delete"}));
    G::behaviours->action(target, "property", *context);
    context->clean();
}

script::Result WorldObject::destroy() {
    // A second call, including one from a listener during the first, returns at once. The flag
    // also silences `sync` from here on.
    if (std::exchange(_destroying, true))
        return script::Result::Ok;
    // The managers below may hold the last other references, and members are still used after they
    // let go.
    const Ref<WorldObject> keptAlive = this;
    releaseLockedObject();
    cleanDirty();
    G::removals->unregisterObject(*this);
    G::objects->remove(*this);
    // Has to precede the loop over the slots, which sets `positioning` to null.
    if (positioning)
        positioning->removeFromMap();
    // Changes that the behaviours make to the properties while going down then reach no listener.
    properties->changed.removeAll();
    if (const auto persistence = std::exchange(_persistence, nullptr))
        persistence->destroy();
    for (const SlotName& each : kSlots)
        destroyBehaviour(each.slot);
    destroyView();
    // Set before the signal, so that its listeners already see the object as destroyed.
    _destroyed = true;
    getDestroyedSignal().dispatch(*this);
    getDestroyedSignal().removeAll();
    _actionPerformSignal.removeAll();
    return script::Result::Ok;
}

} // namespace zanderly::world
