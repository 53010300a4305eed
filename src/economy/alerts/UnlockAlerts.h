#pragma once

#include "economy/alerts/AlertPath.h"

#include <functional>

namespace zanderly::economy {

/// Raises an alert when a shop object or a shelter that was locked at the village's start is unlocked.
class UnlockAlerts final : public virtual Object {
public:
    void dispose() { endSubscriptions(); }

private:
    void constructed() override;
    void start();
    void watchShopObject(const Value& row);
    void watchShelter(const Value& construction);
    /// At the lock's first change, raises the alert if it is then wanted.
    void watch(const Value& lock, AlertPath path, std::function<bool()> wanted);
};

} // namespace zanderly::economy
