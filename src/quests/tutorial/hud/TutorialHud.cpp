/*
 * Lays a chain's overlay over the screen: a blend that dims it, a summary of the steps and the
 * hints of the active step. The row's `blend` picks either one brim with a summary or two mirrored
 * images without one; `constructed` makes them and `layout` places them, which can be repeated
 * when the width changes. `setActiveStep` keeps one hints container per container id and shows one
 * at a time. Hiding the overlay also stops its hints, and showing it does not start them again:
 * that takes another `setActiveStep`.
 */
#include "quests/tutorial/hud/TutorialHud.h"

#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "quests/tutorial/hud/TutorialHints.h"
#include "quests/tutorial/hud/TutorialSummary.h"
#include "quests/tutorial/steps/TutorialStep.h"
#include "shell/G.h"
#include "views/Layers.h"

#include <stdexcept>

namespace zanderly::quests {
namespace {

constexpr std::string_view kSteps = "tutorial_steps";
constexpr std::string_view kHints = "tutorial_hints";

constexpr std::string_view kAllAround = "tutorial_blend_all_around";
constexpr std::string_view kOneBrim = "tutorial_blend_one_brim";
constexpr double kAllAroundScaleY = 4.02;
constexpr double kHalfHeight = 768;

/// A brim's place and the summary's, against the screen's middle; `fromEdge` counts x from the left (-1) or right (1)
/// edge instead.
struct BrimLayout {
    std::string_view blend;
    // Multiplied by half the screen's width: with a half width of 1000 the left brim's 158 lands
    // at -842, and the right one's -158 at 842.
    int fromEdge;
    Point brimAt;
    Point brimScale;
    double brimDegrees;
    int orientation;
    Point summaryAt;
};

constexpr BrimLayout kBrims[] = {
    {TutorialHud::BLEND_TOP, 0, {0, -612}, {460, -4.1}, 0, TutorialSummary::HORIZONTAL, {1, -559}},
    {TutorialHud::BLEND_BOTTOM, 0, {0, 612}, {460, 4.1}, 0, TutorialSummary::HORIZONTAL, {1, 559}},
    {TutorialHud::BLEND_LEFT, -1, {158, 0}, {4.1, 200}, 90, TutorialSummary::VERTICAL, {-96, -783}},
    {TutorialHud::BLEND_RIGHT, 1, {-158, 0}, {4.1, 200}, -90, TutorialSummary::VERTICAL, {-487, -783}},
};

// Null for the full blend and for a name the table lacks, so it also tells whether there is a
// summary.
const BrimLayout* brimOf(std::string_view blend) {
    const auto found = std::ranges::find(kBrims, blend, &BrimLayout::blend);
    return found == std::end(kBrims) ? nullptr : &*found;
}

double halfWidth() {
    return G::uiScale->effectiveWidth() / 2;
}

// Lists may be nested: [a, [b, c]] comes out as a, b, c.
void addHintIds(const Value& ids, std::vector<std::string>& into) {
    for (const Value id : ids.items()) {
        if (id.isList())
            addHintIds(id, into);
        else
            into.push_back(id.textOr());
    }
}

void checkStepHints(const Value& stepRow) {
    std::vector<std::string> ids;
    addHintIds(stepRow["hints"], ids);
    for (const std::string& id : ids) {
        if (G::cnt->getData(kHints, id).isNullish())
            throw std::invalid_argument(text::format("The tutorial hint \"{}\" is missing", id));
    }
}

} // namespace

void TutorialHud::checkHints(const Value& chainRow) {
    for (const Value stepId : chainRow["steps"].items()) {
        const Value row = G::cnt->getData(kSteps, stepId.textOr());
        checkStepHints(row);
        for (const Value fallback : row["fallbacks"].items())
            checkStepHints(G::cnt->getData(kSteps, fallback.textOr()));
    }
}

void TutorialHud::constructed() {
    GUIContainer::constructed();
    // A blend that the content does not define dims the whole screen.
    _blend = brimOf(_row["blend"].textOr()) ? _row["blend"].textOr() : std::string(BLEND_FULL);
    if (const BrimLayout* brim = brimOf(_blend)) {
        _blendImages.push_back(add(gui::asset(kOneBrim)));
        _summary = add(make<TutorialSummary>(_row, brim->orientation));
    } else {
        _blendImages.push_back(add(gui::asset(kAllAround)));
        _blendImages.push_back(add(gui::asset(kAllAround)));
    }
    layout();
}

void TutorialHud::layout() {
    const double half = halfWidth();
    if (const BrimLayout* brim = brimOf(_blend)) {
        const auto image = _blendImages.front().as<gui::GUIImage>();
        image->setPosition({brim->brimAt.x + brim->fromEdge * half, brim->brimAt.y});
        image->setScaleX(brim->brimScale.x);
        image->setScaleY(brim->brimScale.y);
        image->setRotation(brim->brimDegrees);
        _summary->setPosition({brim->summaryAt.x + brim->fromEdge * half, brim->summaryAt.y});
    } else {
        for (std::size_t side = 0; side < _blendImages.size(); ++side) {
            const auto image = _blendImages[side].as<gui::GUIImage>();
            // Measured from the image's unscaled width, so a repeated layout does not build on the
            // last scale. The second image takes the negative scale and mirrors the first about
            // the middle; a 500-wide image and a half width of 1000 give 2 and -2.
            const double scaleX = half / image->originalImageWidth;
            image->setPosition({0, 0});
            image->setScaleX(side == 0 ? scaleX : -scaleX);
            image->setScaleY(kAllAroundScaleY);
        }
    }
    // The overlay's origin is the middle of the screen and the hints count from the top left
    // corner, hence the shift by half a screen.
    for (const Ref<TutorialHints>& hints : _hints)
        hints->setPosition({-half, -kHalfHeight});
}

void TutorialHud::setCompleted(std::size_t doneSteps) {
    _done = doneSteps;
    if (_summary)
        _summary->setCompleted(doneSteps);
}

void TutorialHud::setActiveStep(TutorialStep& step) {
    // Hidden first, so that a switch of steps does not leave two sets of hints on the frame
    // signal.
    for (const Ref<TutorialHints>& hints : _hints)
        hints->hide();
    const std::string id = step.getHintsContainerId();
    auto picked = std::ranges::find(_hints, id, &GUIContainer::containerId);
    // A fallback may bear the id of an earlier step of its chain, whose hints follow that step's target.
    if (picked != _hints.end() && !(*picked)->isFor(step)) {
        // Holds the container through `erase`, which drops the list's own reference and leaves
        // `picked` invalid.
        Ref<TutorialHints> other = *picked;
        _hints.erase(picked);
        discard(other);
        picked = _hints.end();
    }
    if (picked == _hints.end()) {
        const auto hints = add(make<TutorialHints>(step), {-halfWidth(), -kHalfHeight});
        // The key by which the next call for this step finds the container.
        hints->containerId = id;
        _hints.push_back(hints);
        picked = _hints.end() - 1;
    }
    (*picked)->show();
}

void TutorialHud::show() {
    // Below whatever is being dragged, which also rides on this layer.
    G::layers->tutorialLayer->addChildAt(node(), 0);
}

void TutorialHud::hide() {
    node().detachFromParent();
    for (const Ref<TutorialHints>& hints : _hints)
        hints->hide();
}

void TutorialHud::dispose() {
    node().detachFromParent();
    // The hints leave the frame signal here, before their container goes.
    for (const Ref<TutorialHints>& hints : _hints)
        hints->dispose();
    GUIContainer::dispose();
}

} // namespace zanderly::quests
