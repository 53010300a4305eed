#pragma once

#include "shell/managers/Managers.h"

#include <vector>

namespace zanderly::shell {

/// What one manager needs for one of its two states. While dissatisfied it watches for its needs to come up, and
/// while satisfied for one to go down.
class ManagerRequirements : public virtual Object {
public:
    ManagerRequirements(std::string_view ownerId, ManagerBase::State state) : _owner{ownerId, state} {}

    void addRequirement(std::string_view managerId, ManagerBase::State state) { _needs.push_back({managerId, state}); }

    /// Brings every need up, and then the owner unless `forced`, which is how the owner itself calls it.
    void changeToSatisfied(bool forced = false);
    /// Takes the owner down, and then every need.
    void changeToDissatisfied();

private:
    /// One state of one manager.
    struct Condition {
        bool holds() const;
        void bringUp() const;
        void takeDown() const;

        std::string_view managerId;
        ManagerBase::State state;
    };

    void constructed() override;
    void watchRises(bool wanted);
    void watchFalls(bool wanted);
    void handleRise(const ManagerEvent& event);
    void handleFall(const ManagerEvent& event);
    bool needs(std::string_view managerId, ManagerBase::State state) const;

    Condition _owner;
    std::vector<Condition> _needs;
    bool _satisfied = false;
};

} // namespace zanderly::shell
