#pragma once

#include "script/behaviours/BaseObjectController.h"

namespace zanderly::script {

/// The behaviour that holds a world object's controllers, and offers their actions as its own. The front one has
/// precedence: at first that of the record's first entry, later the one added last.
class Controllers final : public BaseObjectBehaviour {
public:
    static constexpr std::string_view kKind = "controllers";

    using BaseObjectBehaviour::BaseObjectBehaviour;

    /// Builds the controllers of the owner's record.
    void init() override;
    void destroy() override;
    Ref<Action> getAction(const ActionKey& key) override;

    /// Initialises the controller and puts it in front.
    void addController(BaseObjectController& controller);
    /// Destroys the first controller of that kind.
    void removeController(std::string_view kind);

    /// The first controller of that kind, or none.
    Ref<BaseObjectController> getController(std::string_view kind) const;
    const std::vector<Ref<BaseObjectController>>& getControllers() const { return _controllers; }

    /// Whether a controller consumed the tap.
    bool onClick(const platform::TouchEvent& event);
    /// The first that a controller offers, or none.
    Ref<IInterfaceDescriptor> getInterfaceDescriptor();

private:
    void markOwnerDirty();

    std::vector<Ref<BaseObjectController>> _controllers;
};

} // namespace zanderly::script
