#pragma once

#include "base/Geometry.h"
#include "gui/GUIContainer.h"

#include <array>
#include <cstdint>

namespace zanderly::economy {
class AlertUri;
}
namespace zanderly::gui {
class GUIImage;
}
namespace zanderly::platform {
class Animation;
class Tween;
} // namespace zanderly::platform

namespace zanderly::ui {

class InvTier;
class InvTreeStage;
class InvTreeStyle;

/// The size of one stage's tree. Heights are shares of `length`, the tree's full height.
struct InvDimensions {
    double scaleX = 0;
    double minScaleY = 0;
    double maxScaleY = 0;
    double length = 0;
    /// The tree's step between rows.
    double offset = 0;
};

/// What one stage of the tree draws besides its trunk. Each call builds a new container.
class IInvStyle : public virtual Object {
public:
    /// The crown, whose origin sits on the top of the trunk.
    virtual Ref<gui::GUIContainer> getTop() const = 0;
    /// Roots, grass and the shapes around the foot, on the base line.
    virtual Ref<gui::GUIContainer> getBottom() const = 0;
    /// The bark, drawn for the trunk at its greatest height.
    virtual Ref<gui::GUIContainer> getDecorations() const = 0;
};

/// One stage of the tree: the counts it covers, how it looks and how tall it grows.
class InvTreeStage final : public virtual Object {
public:
    InvTreeStage(Point range, Ref<IInvStyle> style, InvDimensions dimensions, bool useAsGhost)
        : range(range), style(std::move(style)), dimensions(dimensions), useAsGhost(useAsGhost) {}

    /// The first count, and the last.
    Point range;
    Ref<IInvStyle> style;
    InvDimensions dimensions;
    bool useAsGhost;

    /// The trunk's height at a count, in units.
    double heightAt(double value) const;
};

/// The drawing of one stage, its origin on the base line in the middle of the trunk.
class InvTreeStyle final : public gui::GUIContainer {
public:
    explicit InvTreeStyle(InvTreeStage& stage) : _stage(stage) {}

    InvTreeStage& stage() const { return *_stage; }
    /// Sizes the tree for a count.
    void update(double value);
    /// Draws every picture as one flat colour in its shape.
    void setColor(std::uint32_t rgb);
    void dispose() override;

protected:
    void constructed() override;

private:
    Ref<InvTreeStage> _stage;
    Ref<gui::GUIImage> _trunk;
    Ref<gui::GUIImage> _shade;
    Ref<gui::GUIContainer> _bottom;
    Ref<gui::GUIContainer> _decorations;
    Ref<gui::GUIImage> _overlay;
    Ref<gui::GUIContainer> _top;
};

/// The column of reward tiers on the invitations page, climbing a tree that grows with the shown count. Its origin is
/// on the base line, at the trunk.
class InvitationTree final : public gui::GUIContainer {
public:
    static constexpr double TIER_ALPHA_FADE_OUT = 0.25;
    static constexpr double TIER_ALPHA_FADE_OUT_TIMEOUT = 1;
    static constexpr double STAGE_ALPHA_FADE_OUT_TIMEOUT = 1.5;
    static constexpr std::uint32_t GHOST_COLOR = 0xC9B96B;
    static constexpr double FULL_UPDATE_TIME = 5;

    /// The step is the vertical distance between rows, negative as they climb.
    explicit InvitationTree(double step);

    void addTier(const Ref<InvTier>& tier);
    void addStage(const Ref<InvTreeStage>& stage);
    /// Places the rows under the page's alert path and shows the count.
    void create(economy::AlertUri& uri);
    /// Runs the shown count up to the value, the whole scale up to the last tier in `fullUpdateTime` seconds.
    void fillTo(int value, double fullUpdateTime = FULL_UPDATE_TIME);

    int invitations() const { return _invitations; }
    void setInvitations(int value);

    const std::vector<Ref<InvTier>>& tiers() const { return _tiers; }
    /// The row highlighted as the next to reach, or -1.
    int currentTier() const { return _currentTier; }
    InvTreeStyle* presentStyle() const { return _style.get(); }
    /// The place of the present style's stage among the stages, or -1.
    int presentStage() const;
    InvTreeStyle* ghostStyle() const { return _ghost.get(); }
    int fadingStyles() const { return static_cast<int>(_fading.size()); }
    bool isFilling() const;
    int step() const { return _step; }

    void dispose() override;

private:
    void onComplete();
    void updateView();
    void updateTiers();
    void updateTier(int index);
    void updateStages();
    void updateGhost();
    int currentStageIndex() const;
    void fadeOut(const Ref<InvTreeStyle>& style);
    void dropFaded(InvTreeStyle& style);

    int _step;
    int _invitations = 0;
    int _currentTier = -1;
    bool _tiersShown = false;
    bool _fillEnded = false;
    std::vector<Ref<InvTier>> _tiers;
    std::vector<Ref<InvTreeStage>> _stages;
    Ref<InvTreeStyle> _style;
    Ref<InvTreeStyle> _ghost;
    std::vector<Ref<InvTreeStyle>> _fading;
    Ref<platform::Tween> _fill;
};

/// Adds the seven stages of the tree, from the sapling to the greatest, for the thresholds of the first five tiers and
/// the tree's full height.
void addInvitationStages(InvitationTree& tree, const std::array<double, 5>& thresholds, double length);

} // namespace zanderly::ui
