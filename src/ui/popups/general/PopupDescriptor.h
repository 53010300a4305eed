#pragma once

#include "quests/progress/MissingDescriptors.h"

#include <functional>

namespace zanderly::world {
class IInteractable;
class WorldObject;
} // namespace zanderly::world

namespace zanderly::ui {

/// What the missing-requirements popup was opened for.
class PopupDescriptor : public virtual Object {
public:
    static Ref<PopupDescriptor> ofCost(Value cost, std::function<void()> callback = {});
    static Ref<PopupDescriptor> ofInitializer(script::Initializer& initializer, const Ref<world::WorldObject>& target,
                                              const Ref<world::IInteractable>& interactable);

    virtual quests::MissingDescriptors findMissing() = 0;
    /// Nothing is missing any more: does what the player wanted.
    virtual void perform() = 0;
    /// The popup has done its work, or the player has closed it.
    virtual void destroy() {}
};

} // namespace zanderly::ui
