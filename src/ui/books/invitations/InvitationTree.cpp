/*
 * Grows a tree with the number of invitations, beside the rows of reward tiers. Tiers and stages
 * are added first, then create() places the rows; from then on each change of the count passes
 * through updateView(), which refreshes tiers, stage and ghost in that order. A stage turns the
 * count into a height, and a style draws the tree at that height. When the count leaves a stage's
 * range, the old style fades out while the new one fades in, and a flat-coloured ghost behind them
 * foreshadows a later stage.
 */
#include "ui/books/invitations/InvitationTree.h"

#include "base/Numbers.h"
#include "economy/alerts/AlertUri.h"
#include "gui/Elements.h"
#include "platform/tween/Tweens.h"
#include "ui/books/invitations/InvTier.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/materials/Materials.h"

#include <algorithm>
#include <cmath>

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr std::string_view kTrunk = "tree_window_ornament_trunk_02";
constexpr std::string_view kShade = "tree_window_ornament_trunk_shader_02";
constexpr std::string_view kOverlay = "tree_window_ornament_trunk_shader_01";
constexpr double kShadeShare = 0.59;
constexpr double kOverlayShare = 0.5;
constexpr double kDecorationsShare = 0.9;

/// The image's own height, or 1 before its picture is known.
double pictureHeight(const GUIImage& image) {
    // The fallback of 1 keeps stretch() from dividing by zero or by a value that is not a number.
    return std::isfinite(image.originalImageHeight) && image.originalImageHeight > 0 ? image.originalImageHeight : 1;
}

void stretch(GUIImage& image, double scaleX, double height) {
    // Width is a plain factor but height a target in units: a picture 200 high stretched to 400
    // gets a vertical scale of 2.
    image.setScaleX(scaleX);
    image.setScaleY(height / pictureHeight(image));
}

void paintFlat(GUIContainer& element, vexlin::Material& material) {
    // Plain containers have no material of their own, yet their children are still visited, so
    // nested pictures are painted too.
    if (auto* image = dynamic_cast<GUIImage*>(&element))
        image->useMaterial(material);
    for (const Ref<GUIContainer>& child : element.children())
        paintFlat(*child, material);
}

} // namespace

double InvTreeStage::heightAt(double value) const {
    const double first = range.x;
    const double last = range.y;
    const double low = dimensions.minScaleY * dimensions.length;
    const double high = dimensions.maxScaleY * dimensions.length;
    // Outside the range the height is held at its ends, and a range of a single value never
    // reaches the division. For a range of 10 to 20, scales 0.2 and 1 and a length of 500, the
    // ends are 100 and 500, and a count of 15 gives 5 * 400 / 10 + 100 = 300.
    if (value <= first || first == last)
        return low;
    if (value >= last)
        return high;
    return (value - first) * (high - low) / (last - first) + low;
}

void InvTreeStyle::constructed() {
    GUIContainer::constructed();
    setMouseEnabled(false);
    // The order of adding layers the parts, with the trunk at the back and the top piece in front.
    _trunk = add(asset(kTrunk, kWithAlpha));
    _shade = add(asset(kShade, kWithAlpha));
    _bottom = add(_stage->style->getBottom());
    _decorations = add(_stage->style->getDecorations());
    _overlay = add(asset(kOverlay, kWithAlpha));
    _top = add(_stage->style->getTop());
}

void InvTreeStyle::update(double value) {
    const InvDimensions& size = _stage->dimensions;
    const double height = _stage->heightAt(value);
    stretch(*_trunk, size.scaleX, height);
    stretch(*_shade, size.scaleX, kShadeShare * height);
    stretch(*_overlay, size.scaleX, kOverlayShare * height);
    _overlay->setY(-height / 2);
    // The decorations scale against the stage's greatest height. At 300 of 500 they get 0.9 * 300
    // / 500 = 0.54; a stage without height gets 0 instead of a division by zero.
    const double greatest = size.maxScaleY * size.length;
    _decorations->setScaleY(greatest > 0 ? kDecorationsShare * height / greatest : 0);
    _top->setY(-height);
}

void InvTreeStyle::setColor(std::uint32_t rgb) {
    const Ref<vexlin::MaterialColor> material = vexlin::MaterialManager::getMaterialColor();
    material->setColorFromRGB(rgb);
    paintFlat(*this, *material);
}

void InvTreeStyle::dispose() {
    GUIContainer::dispose();
    _trunk = _shade = _overlay = nullptr;
    _bottom = _decorations = _top = nullptr;
}

// Rows stand a whole number of units apart.
InvitationTree::InvitationTree(double step) : _step(toInt32(step)) {}

void InvitationTree::addTier(const Ref<InvTier>& tier) {
    _tiers.push_back(tier);
}

void InvitationTree::addStage(const Ref<InvTreeStage>& stage) {
    stage->dimensions.offset = _step;
    _stages.push_back(stage);
}

void InvitationTree::create(economy::AlertUri& uri) {
    // Cancels the tree's own offset, so the rows are centred on the parent's origin wherever the
    // tree stands.
    const double centreLine = -x();
    for (std::size_t index = 0; index < _tiers.size(); ++index) {
        InvTier& tier = *_tiers[index];
        add(tier, {centreLine, static_cast<double>(index + 1) * _step});
        const int row = static_cast<int>(index);
        tier.create([self = Weak<InvitationTree>(this), row] {
            if (self)
                self->updateTier(row);
        });
        const auto path = make<economy::AlertUri>();
        path->setParent(Ref<economy::AlertUri>(uri));
        path->add(tier.id());
        // The path is set after create(), since a notification needs the reward and its pulse to
        // exist.
        tier.setUri(*path);
    }
    updateView();
}

void InvitationTree::setInvitations(int value) {
    _invitations = std::max(0, value);
    updateView();
}

int InvitationTree::presentStage() const {
    for (std::size_t index = 0; _style && index < _stages.size(); ++index)
        if (_stages[index].get() == &_style->stage())
            return static_cast<int>(index);
    return -1;
}

bool InvitationTree::isFilling() const {
    return _fill && _fill->isActive();
}

void InvitationTree::fillTo(int value, double fullUpdateTime) {
    // An earlier fill is stopped first, or two tweens would write the count in turn.
    platform::cancel(_fill);
    const double last = _tiers.empty() ? 0 : _tiers.back()->value();
    const int target = std::max(0, value);
    // Down, or on a scale of nothing, the count is set at once.
    if (target <= _invitations || last <= 0) {
        setInvitations(target);
        onComplete();
        return;
    }
    // The time is the share of the full scale still to cover: from 10 to 20 with a last tier of 50
    // and a full time of 5 seconds takes 1 second.
    const double seconds = (target - _invitations) / last * fullUpdateTime;
    _fill = platform::tween(*this, seconds)
                .custom(
                    "invitations", [this] { return static_cast<double>(_invitations); },
                    [this](double shown) {
                        const int whole = std::max(0, toInt32(shown));
                        // The tween yields fractions, but the view is refreshed only when the
                        // whole number changes.
                        if (whole != _invitations)
                            setInvitations(whole);
                    },
                    static_cast<double>(target))
                .ease(platform::Ease::linear())
                .onComplete(this, &InvitationTree::onComplete);
}

void InvitationTree::onComplete() {
    // Remembered, so that a ghost made after the first fill is visible from the start.
    _fillEnded = true;
    if (_ghost)
        _ghost->setVisible(true);
}

void InvitationTree::updateView() {
    updateTiers();
    updateStages();
    updateGhost();
}

void InvitationTree::updateTiers() {
    int current = -1;
    for (std::size_t index = 0; index < _tiers.size(); ++index) {
        // The first tier above the count is the next to reach, which relies on tiers being added
        // in rising order. With values 5, 10 and 20 a count of 10 selects the third, as an equal
        // value counts as reached; -1 means that none is left.
        if (_tiers[index]->value() > _invitations) {
            current = static_cast<int>(index);
            break;
        }
    }
    // Skips the work while the same tier stays next, as at most steps of a fill. The flag lets the
    // first pass through even if no tier is current.
    if (_tiersShown && current == _currentTier)
        return;
    _tiersShown = true;
    _currentTier = current;
    for (std::size_t index = 0; index < _tiers.size(); ++index)
        updateTier(static_cast<int>(index));
}

void InvitationTree::updateTier(int index) {
    InvTier& tier = *_tiers[index];
    tier.update(index == _currentTier);
    // Ends a fade still running on this row, which would otherwise compete with the new one over
    // its alpha.
    platform::tweens().killTweensOf(tier);
    const bool faded = !tier.isReady() && tier.isCollected();
    platform::tween(tier, TIER_ALPHA_FADE_OUT_TIMEOUT).alpha(faded ? TIER_ALPHA_FADE_OUT : 1);
}

int InvitationTree::currentStageIndex() const {
    for (std::size_t index = 0; index < _stages.size(); ++index) {
        // A stage still holds at the end of its range. With ranges ending at 10 and 20, a count of
        // 10 gives stage 0 and 11 gives stage 1; beyond 20 the last stage stays, and without
        // stages the result is -1.
        if (_stages[index]->range.y >= _invitations)
            return static_cast<int>(index);
    }
    return static_cast<int>(_stages.size()) - 1;
}

void InvitationTree::updateStages() {
    const int index = currentStageIndex();
    if (index < 0)
        return;
    InvTreeStage& stage = *_stages[index];
    if (!_style || &_style->stage() != &stage) {
        // Empties _style before the new one is made, so the leaving style is owned by _fading
        // alone among the tree's members.
        if (_style)
            fadeOut(std::exchange(_style, nullptr));
        _style = make<InvTreeStyle>(stage);
        _style->setAlpha(0);
        addChildAt(*_style, 0);
        platform::tween(*_style, STAGE_ALPHA_FADE_OUT_TIMEOUT).alpha(1);
    }
    _style->update(_invitations);
}

void InvitationTree::fadeOut(const Ref<InvTreeStyle>& style) {
    _fading.push_back(style);
    // The style may still be fading in, and that tween must not pull against the fade to 0.
    platform::tweens().killTweensOf(*style);
    platform::tween(*style, STAGE_ALPHA_FADE_OUT_TIMEOUT)
        .alpha(0)
        .onComplete(this, [this, leaving = Weak<InvTreeStyle>(style)] {
            if (const Ref<InvTreeStyle> faded = leaving.lock())
                dropFaded(*faded);
        });
}

void InvitationTree::dropFaded(InvTreeStyle& style) {
    // This can release the list's reference, so the caller holds its own while the style is
    // removed and disposed.
    std::erase_if(_fading, [&](const Ref<InvTreeStyle>& each) { return each.get() == &style; });
    removeChild(style);
    style.dispose();
}

void InvitationTree::updateGhost() {
    const int current = currentStageIndex();
    InvTreeStage* next = nullptr;
    // Looks only beyond the current stage. Without stages current is -1, and the condition ends
    // the loop before an index is used.
    for (std::size_t index = current + 1; current >= 0 && index < _stages.size(); ++index) {
        if (_stages[index]->useAsGhost) {
            next = _stages[index].get();
            break;
        }
    }
    // The ghost holds a hundred pictures: it is made again only when the stage it foreshadows changes.
    if (_ghost && &_ghost->stage() == next) {
        // updateStages() puts a new style at the bottom, which lifts the ghost above it, so the
        // ghost is moved back behind.
        if (getChildAt(0) != _ghost) {
            removeChild(*_ghost);
            addChildAt(*_ghost, 0);
        }
        return;
    }
    discard(_ghost);
    if (!next)
        return;
    _ghost = make<InvTreeStyle>(*next);
    _ghost->setColor(GHOST_COLOR);
    addChildAt(*_ghost, 0);
    // Drawn at the start of its range, which is the stage's lowest height.
    _ghost->update(next->range.x);
    _ghost->setVisible(_fillEnded);
}

void InvitationTree::dispose() {
    // Tweens are stopped before the children are disposed, so none goes on changing a disposed row
    // or style or calls back into the tree.
    platform::cancel(_fill);
    for (const Ref<InvTier>& tier : _tiers)
        platform::tweens().killTweensOf(*tier);
    for (const Ref<InvTreeStyle>& style : std::vector(_fading))
        platform::tweens().killTweensOf(*style);
    if (_style)
        platform::tweens().killTweensOf(*_style);
    _fading.clear();
    GUIContainer::dispose();
    _tiers.clear();
    _stages.clear();
    _style = _ghost = nullptr;
}

} // namespace zanderly::ui
