/*
 * Takes a manager through its two states and announces the steps through `Managers`. On the way up
 * its requirements are satisfied before its own hook runs; on the way down the hook runs last. The
 * `ManagerRequirements` of other managers listen to these events and follow.
 */
#include "shell/managers/ManagerBase.h"

#include "shell/G.h"
#include "shell/managers/ManagerRequirements.h"

namespace zanderly::shell {

// Only views of the id are kept. Both requirements subscribe at `Managers::current()` while they
// are made, so that has to be set by then.
ManagerBase::ManagerBase(std::string_view managerId)
    : _managerId(managerId), _initRequirements(make<ManagerRequirements>(managerId, INIT_STATE)),
      _registerRequirements(make<ManagerRequirements>(managerId, REGISTER_STATE)) {}

void ManagerBase::constructed() {
    Object::constructed();
    Managers::current()->addManager(*this);
}

void ManagerBase::addInitializationRequirement(std::string_view requiredManager, State requiredState) {
    _initRequirements->addRequirement(requiredManager, requiredState);
}

void ManagerBase::addRegisterRequirement(std::string_view requiredManager, State requiredState) {
    _registerRequirements->addRequirement(requiredManager, requiredState);
}

void ManagerBase::initialize() {
    announce(ManagerEvent::INITIALIZING);
    _initRequirements->changeToSatisfied(true);
    abstractInitialize();
    // Set before the announcement, since listeners ask `initialized()` whether their need is met.
    _initialized = true;
    announce(ManagerEvent::INITIALIZED);
}

void ManagerBase::uninitialize() {
    // A second call, or one that comes back through the event below, ends here.
    if (!std::exchange(_initialized, false))
        return;
    announce(ManagerEvent::UNINITIALIZING);
    abstractUninitialize();
}

void ManagerBase::registerManager() {
    announce(ManagerEvent::REGISTERING);
    _registerRequirements->changeToSatisfied(true);
    abstractRegister();
    _registered = true;
    announce(ManagerEvent::REGISTERED);
}

void ManagerBase::unregisterManager() {
    if (!std::exchange(_registered, false))
        return;
    // Announced before the hook runs, so that managers that need this one go down while it is
    // still hooked in.
    announce(ManagerEvent::UNREGISTERING);
    abstractUnregister();
}

void ManagerBase::announce(std::string_view type) const {
    Managers::current()->dispatchEvent(ManagerEvent(type, _managerId));
}

} // namespace zanderly::shell
