#pragma once

#include "base/Value.h"

#include <functional>

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::script {

/// One parameter of the "perform" event of an initializer.
class IAnalyticsPerformArg : public virtual Object {
public:
    /// Works the value out from the object that is acted on, if any, and the action's argument list.
    virtual void extract(const Ref<world::WorldObject>& target, const Value& args) = 0;

    const std::string& getArgName() const { return _name; }
    /// What the last `extract` found.
    const Value& getArgValue() const { return _value; }

protected:
    explicit IAnalyticsPerformArg(std::string_view name, Value value = nullptr)
        : _name(name), _value(std::move(value)) {}

    void setArgValue(const Value& value) { _value = value.orElse(nullptr); }

private:
    std::string _name;
    Value _value;
};

/// A parameter read from the world object.
class AnalyticsObjectArg : public IAnalyticsPerformArg {
public:
    explicit AnalyticsObjectArg(std::string_view name) : IAnalyticsPerformArg(name) {}

    /// Asks one of the object's controllers, as in `fromController(&ControllerAnimal::getId)`; null without it.
    template <class Controller, class Getter>
    Ref<AnalyticsObjectArg> fromController(Getter Controller::*getter) {
        _extractor = [getter](auto& target) -> Value {
            const auto controller = target.template controller<Controller>();
            return controller ? Value(std::invoke(getter, *controller)) : Value::null();
        };
        return this;
    }
    /// Reads one of the object's properties; 0 when it has none of that name.
    Ref<AnalyticsObjectArg> fromProperties(std::string_view propertyName);

    void extract(const Ref<world::WorldObject>& target, const Value& args) override;

private:
    std::function<Value(world::WorldObject&)> _extractor;
};

/// The action's argument of the parameter's name.
class AnalyticsArgsArg : public IAnalyticsPerformArg {
public:
    explicit AnalyticsArgsArg(std::string_view name) : IAnalyticsPerformArg(name) {}

    void extract(const Ref<world::WorldObject>& target, const Value& args) override;
};

/// A constant.
class AnalyticsStaticArg : public IAnalyticsPerformArg {
public:
    AnalyticsStaticArg(std::string_view name, Value value) : IAnalyticsPerformArg(name, std::move(value)) {}

    void extract(const Ref<world::WorldObject>&, const Value&) override {}
};

} // namespace zanderly::script
