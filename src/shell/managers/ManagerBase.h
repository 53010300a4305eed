#pragma once

#include "base/Object.h"

#include <string_view>

namespace zanderly::shell {

class ManagerRequirements;

/// The ids of the world's managers.
namespace ManagerEnum {
inline constexpr std::string_view VILLAGE = "mgr_village";
inline constexpr std::string_view TILE_MAP = "mgr_tile_map";
inline constexpr std::string_view CATEGORIES = "mgr_categories";
inline constexpr std::string_view SHOW_ME = "mgr_show_me";
inline constexpr std::string_view MACROS = "mgr_macros";
inline constexpr std::string_view REMOVALS = "mgr_removals";
inline constexpr std::string_view OBJECTS = "mgr_objects";
inline constexpr std::string_view STASH = "mgr_stash";
inline constexpr std::string_view CLIENT_ACTIONS = "mgr_client_actions";
inline constexpr std::string_view OWNERSHIPS = "mgr_ownerships";
inline constexpr std::string_view TUTORIAL = "mgr_tutorial";
inline constexpr std::string_view EXPANSIONS = "mgr_expansions";
} // namespace ManagerEnum

/// A manager that says what it needs and is brought up and down in step with it. It has two independent states:
/// initialised (its data exists) and registered (it is hooked into the running game). Bringing it up brings up what it
/// needs; it comes up by itself once its needs are met; and it goes down when one of them does.
class ManagerBase : public virtual Object {
public:
    enum State { INIT_STATE, REGISTER_STATE };

    void initialize();
    void uninitialize();
    void registerManager();
    void unregisterManager();

    bool initialized() const { return _initialized; }
    bool registered() const { return _registered; }
    std::string_view managerId() const { return _managerId; }

protected:
    /// The id is one of `ManagerEnum`.
    explicit ManagerBase(std::string_view managerId);
    void constructed() override;

    // For constructors.
    void addInitializationRequirement(std::string_view requiredManager, State requiredState);
    void addRegisterRequirement(std::string_view requiredManager, State requiredState);

    virtual void abstractInitialize() {}
    virtual void abstractUninitialize() {}
    virtual void abstractRegister() {}
    virtual void abstractUnregister() {}

private:
    void announce(std::string_view type) const;

    std::string_view _managerId;
    Ref<ManagerRequirements> _initRequirements;
    Ref<ManagerRequirements> _registerRequirements;
    bool _initialized = false;
    bool _registered = false;
};

} // namespace zanderly::shell
