#pragma once

#include "base/Signal.h"
#include "script/Result.h"
#include "script/UId.h"

#include <array>

namespace zanderly::script {
class BaseObjectController;
class Controllers;
class IBehaviour;
class Properties;
} // namespace zanderly::script

namespace zanderly::world {

/// Where a world object has changed.
enum class DirtySource : std::uint8_t { Positioning = 1, Properties = 2, Controllers = 4, Assets = 8 };

/// A set of the places where a world object has changed.
class DirtySources {
public:
    void add(DirtySource source) { _bits |= static_cast<std::uint8_t>(source); }
    bool has(DirtySource source) const { return (_bits & static_cast<std::uint8_t>(source)) != 0; }
    bool empty() const { return _bits == 0; }

private:
    std::uint8_t _bits = 0;
};

/// One thing of the village: a building, a plant, an animal, a hero. Its record names the behaviours it is made of.
class WorldObject final : public virtual Object {
public:
    /// In the order in which their behaviours are made, initialised, asked for actions and destroyed.
    enum class Slot { Properties, Controllers, Macros, Positioning, Assets, Miscellaneous };

    /// Makes an object that adopts the record.
    static Ref<WorldObject> createWorldObject(const Value& record);

    /// Both stay readable after `destroy`, when there are no controllers left.
    Ref<script::Properties> properties;
    Ref<script::Controllers> controllers;
    /// The initialised behaviours, in the order in which they are asked for an action.
    std::vector<Ref<script::IBehaviour>> behaviours;

    const script::UId& getUId() const { return _uid; }
    const Value& getData() const { return _data; }
    const std::string& toString() const { return _uid.toString(); }

    /// The first controller of that class, or none.
    template <class Controller>
    Ref<Controller> controller() const {
        return static_cast<Controller*>(getController(Controller::kKind).get());
    }
    /// For a kind that content names, or one whose class is of no interest.
    Ref<script::BaseObjectController> getController(std::string_view kind) const;

    /// The behaviour in a slot, or none.
    const Ref<script::IBehaviour>& slot(Slot which) const { return _slots[static_cast<std::size_t>(which)]; }
    /// Makes the behaviours for which `data` has an entry; the other slots keep theirs.
    void createBehaviours(const Value& data);
    // Both answer false for an empty slot.
    bool initBehaviour(Slot which);
    bool destroyBehaviour(Slot which);

    void markDirty(DirtySource source) { _dirty.add(source); }
    void cleanDirty() { _dirty = {}; }
    DirtySources dirtySources() const { return _dirty; }
    /// Announces what has changed since the last time.
    void sync();

    script::Result destroy();
    /// True from the moment the behaviours are gone. Targets on the object are empty from then on.
    bool isDestroyed() const { return _destroyed; }

    Signal<WorldObject&>& getDestroyedSignal() { return _destroyedSignal; }
    /// Fires with the id of an initializer that is performed on the object.
    Signal<WorldObject&, const Value&>& getActionPerformSignal() { return _actionPerformSignal; }

private:
    static constexpr std::size_t kSlotCount = 6;

    void constructed() override;
    void init(const Value& record);
    void setSlot(Slot which, const Ref<script::IBehaviour>& behaviour);

    script::UId _uid;
    Value _data;
    std::array<Ref<script::IBehaviour>, kSlotCount> _slots;
    DirtySources _dirty;
    Signal<WorldObject&> _destroyedSignal;
    Signal<WorldObject&, const Value&> _actionPerformSignal;
    bool _destroying = false;
    bool _destroyed = false;
};

} // namespace zanderly::world
