#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "script/UId.h"
#include "script/properties/ObjectStorage.h"
#include "shell/managers/ManagerBase.h"

namespace zanderly::world {

class WorldObject;

using WorldObjects = std::vector<Ref<WorldObject>>;

/// Owns every world object of the village that is shown, and the storages that stashed ones fill.
class WorldObjectManager final : public shell::ManagerBase {
public:
    WorldObjectManager() : ManagerBase(shell::ManagerEnum::OBJECTS) {}

    /// A finger has come down on an object's view, which may be the start of a long press that moves it.
    Signal<WorldObject&> pressed;

    /// In the order in which they were added.
    WorldObjects all() const;
    /// Replaces one of the same identifier.
    void add(WorldObject& object);
    void remove(const WorldObject& object);
    Ref<WorldObject> getObject(const script::UId& uid) const;

    /// Whether that many objects of the template fit in their storages. The limits are lowered by them.
    bool canStore(const Value& templateId, std::int32_t amount, script::RunningLimits& limits) const;
    /// By the text of a stash controller's list of categories. May be empty.
    Ref<script::ObjectStorage> getObjectStorage(std::string_view id) const;

    // `categories` is one id or a list of them; an object must be in all.
    WorldObjects getObjectsSatisfyingCategories(const Value& categories) const;
    Ref<WorldObject> getClosestObject(const Value& categories, Point worldPoint) const;

    /// The like objects through which the panel of this one pages.
    WorldObjects getObjectsForHud(const WorldObject& object) const;

private:
    struct Entry {
        Ref<WorldObject> object;
        std::uint64_t order;
    };

    void abstractInitialize() override;
    void abstractUninitialize() override { _objects.clear(); }

    std::unordered_map<script::UId, Entry> _objects;
    std::uint64_t _added = 0;
    script::ObjectStorages _storages;
};

} // namespace zanderly::world
