#pragma once

#include "shell/events/IngameEvent.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::shell {

/// Which behaviour slots of a world object have changed since it was last synchronised.
struct ModifiedSlots {
    bool positioning = false;
    bool controllers = false;
    bool properties = false;
    bool assets = false;

    bool any() const { return positioning || controllers || properties || assets; }
};

/// A world object with a view has been synchronised after a change.
class WorldObjectModifiedEvent : public IngameEvent {
public:
    static constexpr std::string_view WORLD_OBJECT_MODIFIED = "WOME.modified";

    WorldObjectModifiedEvent(Ref<world::WorldObject> object, ModifiedSlots modifiedIn)
        : IngameEvent(WORLD_OBJECT_MODIFIED), _object(std::move(object)), _modifiedIn(modifiedIn) {}

    const Ref<world::WorldObject>& getWorldObject() const { return _object; }
    const ModifiedSlots& getModifiedIn() const { return _modifiedIn; }

private:
    Ref<world::WorldObject> _object;
    ModifiedSlots _modifiedIn;
};

/// Rewards, as a list of [id, amount] pairs, fall or are picked up. Null counts as an empty list.
class RewardsEvent : public IngameEvent {
public:
    static constexpr std::string_view REWARDS_DROPPED = "RE.rewards_dropped";
    static constexpr std::string_view REWARDS_PICKED_UP = "RE.rewards_picked_up";
    static constexpr std::string_view ALL_REWARDS_PICKED_UP = "RE.all_rewards_picked_up";

    /// `credited` says that the player holds the rewards already, which are only being shown.
    explicit RewardsEvent(std::string_view type, Value rewards = nullptr, bool credited = false)
        : IngameEvent(type), _rewards(std::move(rewards)), _credited(credited) {}

    const Value& getRewards() const { return _rewards; }
    bool isCredited() const { return _credited; }

private:
    Value _rewards;
    bool _credited;
};

/// A clip of an object's view has reached a frame that asks for another animation.
class AnimationEvent : public Event {
public:
    static constexpr std::string_view PLAY = "play";
    static constexpr std::string_view PLAYSTAGE = "playstage";
    static constexpr std::string_view PLAYBACK = "playback";
    static constexpr std::string_view PLAYBACK_HUD = "playbackhud";

    AnimationEvent(std::string_view type, std::string_view eventParam, Ref<world::WorldObject> object)
        : Event(type), _eventParam(eventParam), _object(std::move(object)) {}

    const std::string& getEventParam() const { return _eventParam; }
    const Ref<world::WorldObject>& getWorldObject() const { return _object; }

private:
    std::string _eventParam;
    Ref<world::WorldObject> _object;
};

/// The player has started an action.
class InitializerPerformedEvent : public Event {
public:
    static constexpr std::string_view TYPE = "IPE.performed";

    InitializerPerformedEvent(std::string_view initializerType, std::string_view initializerId)
        : Event(TYPE), _initializerType(initializerType), _initializerId(initializerId) {}

    const std::string& getInitializerType() const { return _initializerType; }
    const std::string& getInitializerId() const { return _initializerId; }

private:
    std::string _initializerType;
    std::string _initializerId;
};

/// A schedule's wait has ended, or the schedule has finished.
class ScheduleEvent : public Event {
public:
    static constexpr std::string_view TIMEDOUT = "SE.timedout";
    static constexpr std::string_view FINISHED = "SE.finished";

    ScheduleEvent(std::string_view type, std::string_view initializer, Value id)
        : Event(type), _initializer(initializer), _id(std::move(id)) {}

    const std::string& getInitializer() const { return _initializer; }
    const Value& getId() const { return _id; }

private:
    std::string _initializer;
    Value _id;
};

} // namespace zanderly::shell
