#pragma once

#include "script/simulation/DummyContext.h"

namespace zanderly::script {

/// Owns a `DummyContext` for the length of a scope.
///
///     const Simulation simulation(descriptor.getType(), descriptor.getId());
///     simulation->init(descriptor, {make<TargetObject>(object)}).execute();
///     const bool paysGold = simulation->getUris().hasUri({"properties", "add", "gold"});
class Simulation {
public:
    explicit Simulation(std::string initializer = {}, Value id = nullptr)
        : _context(make<DummyContext>(std::move(initializer), std::move(id))) {}
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    ~Simulation() { _context->destroy(); }

    DummyContext* operator->() const { return _context.get(); }
    DummyContext& operator*() const { return *_context; }

private:
    Ref<DummyContext> _context;
};

} // namespace zanderly::script
