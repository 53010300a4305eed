#pragma once

#include "base/Value.h"
#include "world/objects/AdditionalViews.h"

namespace zanderly::script {
class Stack;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::behaviours {

/// A row of content that an animal is in for a while, with scripts for entering and leaving it, and perhaps a sign
/// over the animal's head.
class AnimalState : public virtual Object {
public:
    std::string id() const { return _data["id"].textOr(); }
    const Value& data() const { return _data; }

    void enter() const { run("enter"); }
    virtual void leave();

protected:
    AnimalState(Value row, world::WorldObject& animal);

    /// Runs the script in that field of the row on the animal.
    Ref<script::Stack> run(std::string_view field) const;
    /// `row` is of "animal_moods" or "animal_conditions".
    void showIndicator(const Value& row, world::AdditionalViewPriority priority);
    void hideIndicator();

    Weak<world::WorldObject> _animal;

private:
    Value _data;
    world::WorldObjectViewId _viewId;
};

} // namespace zanderly::behaviours
