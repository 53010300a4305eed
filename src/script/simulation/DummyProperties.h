#pragma once

#include "script/properties/Properties.h"

namespace zanderly::script {

class DummyContext;
class IDummy;

/// The properties of a dummy. Changes go into the simulation's record and reach nobody else.
class DummyProperties final : public Properties {
public:
    explicit DummyProperties(IDummy& owner);

    void setCtx(DummyContext& context);
    /// A bag with the same values for another dummy, not yet bound to a simulation.
    Ref<DummyProperties> fork(IDummy& owner) const;
    const Value& getValues() const { return getRaw(); }

private:
    void update(std::string_view key, std::int32_t oldValue, std::int32_t newValue) override;

    Weak<IDummy> _owner;
    Weak<DummyContext> _context;
};

} // namespace zanderly::script
