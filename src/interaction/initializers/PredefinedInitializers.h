#pragma once

#include "script/initializers/Initializer.h"

namespace zanderly::interaction {

/// Runs its descriptor's script on the target. What `addArgs` gave it is pushed, and reported to the server.
class PredefinedInitializer final : public script::Initializer {
public:
    using Initializer::Initializer;

    /// A list of [key, value] that become fields of the report.
    PredefinedInitializer& setBackendArgs(Value args);
    /// Its own, and then its descriptor's.
    Value getBackendArgs() const;

    /// Always answers false.
    bool perform(const Ref<world::IInteractable>& interactable) override;

private:
    Value _backendArgs;
};

/// An action that a controller offers by name, with no row of its own in the content.
class PredefinedInitializerDescriptor : public script::InitializerDescriptor {
public:
    static constexpr std::string_view TYPE = "predefined";

    Ref<script::Initializer> create(script::ITarget& target) override;
    /// The same, with the initializer's own class.
    Ref<PredefinedInitializer> createFor(world::WorldObject& object);

    PredefinedInitializerDescriptor& setBackendArgs(Value args);
    const Value& getBackendArgs() const { return _backendArgs; }

protected:
    explicit PredefinedInitializerDescriptor(std::string_view id) : InitializerDescriptor(TYPE, id) {}

private:
    Value _backendArgs = Value::list();
};

/// One action of the target, such as "collect".
class SingleActionInitializerDescriptor final : public PredefinedInitializerDescriptor {
public:
    explicit SingleActionInitializerDescriptor(std::string_view actionName);
};

/// A row of the table "macros", such as "release_animal", without the actions of modifiers.
class MacroPredefinedInitializerDescriptor final : public PredefinedInitializerDescriptor {
public:
    explicit MacroPredefinedInitializerDescriptor(std::string_view macroId);
};

/// The script of one action on member 0.
Ref<const script::Sequence> singleActionScript(std::string_view actionName);

} // namespace zanderly::interaction
