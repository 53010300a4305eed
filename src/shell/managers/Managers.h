#pragma once

#include "base/EventDispatcher.h"
#include "shell/managers/ManagerBase.h"

#include <utility>

namespace zanderly::shell {

/// A manager is about to come up, has come up, or is about to go down.
class ManagerEvent : public Event {
public:
    static constexpr std::string_view INITIALIZING = "ME.initializing";
    static constexpr std::string_view INITIALIZED = "ME.initialized";
    static constexpr std::string_view REGISTERING = "ME.registering";
    static constexpr std::string_view REGISTERED = "ME.registered";
    static constexpr std::string_view UNINITIALIZING = "ME.uninitializing";
    static constexpr std::string_view UNREGISTERING = "ME.unregistering";

    ManagerEvent(std::string_view type, std::string_view managerId) : Event(type), _managerId(managerId) {}

    std::string_view getManagerId() const { return _managerId; }

private:
    std::string_view _managerId;
};

/// The world's managers by id, and the place where their changes of state are announced.
class Managers : public virtual Object, public EventDispatcher {
public:
    /// Made at the first initialisation and let go of with the registry (app/GameSetup.cpp). Empty outside.
    static const Ref<Managers>& current() { return _current; }
    static void setCurrent(Ref<Managers> value) { _current = std::move(value); }

    void addManager(ManagerBase& manager) { _managers[manager.managerId()] = manager; }
    /// Throws for an id that no manager has.
    ManagerBase& getManager(std::string_view managerId) { return *_managers[managerId]; }

private:
    std::map<std::string_view, Weak<ManagerBase>> _managers;

    static inline Ref<Managers> _current;
};

} // namespace zanderly::shell
