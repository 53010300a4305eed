#pragma once

#include "base/Geometry.h"
#include "base/Value.h"
#include "script/behaviours/BaseObjectController.h"

#include <optional>

namespace zanderly::views {
class AnimationView;
}

namespace zanderly::behaviours {

/// Shows or hides a patch of ground, the object's first asset, in the middle of a short effect.
class ControllerGroundPatch final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_ground_patch";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    void destroy() override;

    /// The effect plays at the point, or else at the object.
    void setPatchVisibility(bool visible, std::optional<Point> point);

private:
    Value patchAsset() const;
    bool isPatchVisible() const;
    void playEffect(Point position);
    void onLabelReached(const std::string& label);
    void removeEffect();
    void applyVisibility();

    bool _wantedVisibility = true;
    Ref<views::AnimationView> _effect;
};

} // namespace zanderly::behaviours
