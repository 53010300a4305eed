#pragma once

#include "world/objects/AdditionalViews.h"

#include <string>

namespace zanderly::gui {
class GUIContainer;
}

namespace zanderly::views {

class WorldObjectView;

/// A small fan of pictures on an object, showing what it holds for the player. It is built afresh at every update.
class ImagesView final : public world::IAdditionalView {
public:
    enum class Source {
        /// The resource list in the object's property "collect_resources".
        Collect,
        /// The productions in its property "production_results".
        Production,
        /// The "resources" on the stack of the schedule that is running on it.
        Stack,
    };

    /// What to ask of the object for such a fan.
    static world::WorldObjectViewData request(Source source,
                                              world::AdditionalViewPriority priority = world::PRIORITY_NORMAL);

    ImagesView(WorldObjectView& view, Source source);

    void show() override { update(); }
    void hide() override;
    void update() override;
    void destroy() override;
    Ref<vexlin::Node> getNode() const override;

private:
    Weak<WorldObjectView> _view;
    std::function<std::vector<std::string>()> _recentImages;
    Ref<gui::GUIContainer> _viewContainer;
};

} // namespace zanderly::views
