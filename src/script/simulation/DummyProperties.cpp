#include "script/simulation/DummyProperties.h"

#include "script/simulation/DummyContext.h"

namespace zanderly::script {

DummyProperties::DummyProperties(IDummy& owner) : _owner(owner) {}

void DummyProperties::setCtx(DummyContext& context) {
    _context = context;
}

Ref<DummyProperties> DummyProperties::fork(IDummy& owner) const {
    auto copy = make<DummyProperties>(owner);
    copy->setup(getRaw().shallowCopy());
    return copy;
}

void DummyProperties::update(std::string_view key, std::int32_t oldValue, std::int32_t newValue) {
    if (!_context)
        return;
    _context->record(*_owner, {"properties", "set", key, std::to_string(newValue)});
    // The amounts of a simulation are often unknown, so no change at all counts as both.
    if (oldValue <= newValue)
        _context->record(*_owner, {"properties", "add", key});
    if (oldValue >= newValue)
        _context->record(*_owner, {"properties", "subtract", key});
}

} // namespace zanderly::script
