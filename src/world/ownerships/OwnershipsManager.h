#pragma once

#include "base/Text.h"
#include "script/UId.h"
#include "shell/managers/ManagerBase.h"
#include "world/ownerships/AnimationSpot.h"

namespace zanderly::world {

class WorldObject;

/// Knows which objects live in which, such as animals in their shelter, and arranges them on their holder's spots: at
/// random, and anew whenever the holder has left the screen.
class OwnershipsManager final : public shell::ManagerBase {
public:
    OwnershipsManager();

    /// `intercept` is that field of the ownership's properties; undefined if it has none.
    void updateOwnership(WorldObject& child, const std::optional<script::UId>& owner,
                         const std::optional<script::UId>& oldOwner, Value intercept = {});

    /// In the order in which they came.
    std::vector<Ref<WorldObject>> getChildren(const script::UId& parent) const;
    /// Empty if it has none, or that has gone.
    Ref<WorldObject> getHolder(const WorldObject& child) const;
    Value getIntercept(const WorldObject& child) const;
    /// The first child that answers for its holder in that matter.
    Ref<WorldObject> getFirstInterceptOf(std::string_view type, const script::UId& parent) const;

    /// Arranges the children, as soon as all clips are ready.
    void updateDisplay(const script::UId& parent);

private:
    struct Household {
        std::vector<Weak<WorldObject>> children;
        bool wasOnScreen = false;
    };
    struct Ownership {
        script::UId owner;
        Value intercept;
    };

    void abstractUninitialize() override;
    void abstractRegister() override;
    void abstractUnregister() override;

    void layOut(const script::UId& parent);
    const std::vector<AnimationSpot>& spotsOf(const WorldObject& owner);
    void checkVisibility();

    std::unordered_map<script::UId, Household> _households;
    std::unordered_map<script::UId, Ownership> _ownershipOfChild;
    text::Map<std::vector<AnimationSpot>> _animSpots;
    Point _lastCamPos;
};

} // namespace zanderly::world
