#pragma once

#include "script/behaviours/IBehaviour.h"
#include "script/properties/Properties.h"

namespace zanderly::script {

/// The properties behaviour of a world object: the "properties" of its record. A change marks the object dirty.
class ObjectProperties final : public Properties, public IBehaviour {
public:
    using Properties::Properties;

    Ref<ITarget> getTarget() const override { return Properties::getTarget(); }
    void init() override;
    void destroy() override;

private:
    void constructed() override;
    Ref<Properties> actionProperties() override { return this; }
    void valueChanged(std::string_view key, const Value& oldValue, const Value& newValue);
};

} // namespace zanderly::script
