#pragma once

#include "script/simulation/DummyProperties.h"
#include "script/targets/IDummy.h"

namespace zanderly::script {

/// Stands in for a world object in a simulation, with a copy of its properties. A blank one stands for no object.
class DummyObject final : public IDummy {
public:
    static constexpr std::string_view DUMMY = "dummy_object";

    explicit DummyObject(Ref<ITarget> mock = nullptr) : _mock(std::move(mock)) {}

    void setCtx(DummyContext& context) { _properties->setCtx(context); }
    void destroy() { _properties->destroy(); }
    /// Its counterpart in a fork.
    Ref<DummyObject> fork(DummyContext& context) const;

    bool verify(const Value&) override { return true; }
    Value instance() const override { return Value::handle(*this); }
    std::string_view type() const override { return DUMMY; }
    Ref<ITarget> mock() const override { return _mock; }
    std::string_view mockType() const override;
    DummyProperties& properties() const override { return *_properties; }

private:
    void constructed() override;

    Ref<ITarget> _mock;
    Ref<DummyProperties> _properties;
};

} // namespace zanderly::script
