#pragma once

#include "base/Signal.h"
#include "base/Value.h"
#include "shell/managers/ManagerBase.h"

#include <map>

namespace zanderly::world {

class WorldObject;

/// The objects that the player has put in the warehouse, by its tab. Those that belong to no tab are under "".
class Stash final : public shell::ManagerBase {
public:
    Stash();

    Signal<> changed;

    void addToStash(const std::string& stashType, WorldObject& object);
    void removeFromStash(const std::string& stashType, const WorldObject& object);
    std::vector<Ref<WorldObject>> getObjectsFromType(const std::string& type) const;
    /// The tab of a category that the object is in.
    std::string getObjectStashType(WorldObject& object) const;

    /// Whether a whole list of rewards fits, taken together.
    bool canStore(const Value& rewards) const;

private:
    void abstractInitialize() override;
    void abstractUninitialize() override { changed.removeAll(); }

    std::map<std::string, std::vector<Ref<WorldObject>>> _stashedObjects;
    std::map<std::string, std::string> _categoryToStashType;
};

} // namespace zanderly::world
