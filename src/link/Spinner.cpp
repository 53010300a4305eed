/*
 * Draws a rotating ring of dots in code and shows it while the list of active categories is not
 * empty. Showing and hiding change that list and then call updateView, which fetches the clip on
 * first use and places or removes it.
 */
#include "link/Spinner.h"

#include "base/Numbers.h"
#include "link/assets/AssetManager.h"
#include "platform/display/DisplayList.h"
#include "platform/display/FrameClip.h"
#include "shell/G.h"
#include "shell/StageUtil.h"

#include <cmath>

namespace zanderly::link {

namespace {

constexpr std::string_view kClipName = "anim_trogger";
constexpr double kMargin = 25;
constexpr double kScale = 0.25;

constexpr int kDots = 12;
constexpr int kFramesPerDot = 2;
constexpr double kRingRadius = 56;
constexpr double kDotRadius = 12;
constexpr std::uint32_t kWhite = 0xFFFFFF;

/// A ring of dots that fade behind the leading one.
Ref<platform::DisplayObject> drawRing(int leadingDot) {
    const auto ring = make<platform::Sprite>();
    for (int behind = 0; behind < kDots; ++behind) {
        // The dots are 30 degrees apart and fade evenly: the one with behind = 3 lies 90 degrees
        // back with alpha 0.75. The last keeps 1/12, so none vanishes.
        const double angle = 2 * kPi * (leadingDot - behind) / kDots;
        ring->graphics().drawCircle(Point{std::cos(angle), std::sin(angle)} * kRingRadius, kDotRadius,
                                    {kWhite, 1 - static_cast<double>(behind) / kDots});
    }
    return ring;
}

Ref<platform::DisplayObject> createClip() {
    std::vector<Ref<platform::DisplayObject>> frames;
    frames.reserve(kDots * kFramesPerDot);
    // Integer division holds each position for two frames: frames 0 and 1 lead with dot 0, frames
    // 22 and 23 with dot 11.
    for (int frame = 0; frame < kDots * kFramesPerDot; ++frame)
        frames.push_back(drawRing(frame / kFramesPerDot));
    auto clip = make<platform::FrameClip>(std::move(frames));
    clip->setPointerEnabled(false);
    clip->play();
    return clip;
}

const DisplayClassEntry kClipEntry(kClipName, &createClip);

} // namespace

void Spinner::showCategory(Category category) {
    if (category == ANY_CATEGORY)
        return;
    // Erasing first keeps a category in the list only once, with the newest at the back, where
    // hide looks for ANY_CATEGORY.
    std::erase(_categories, category);
    _categories.push_back(category);
    updateView();
}

void Spinner::hide(Category category) {
    if (category == ANY_CATEGORY && !_categories.empty())
        category = _categories.back();
    // Ending an inactive category leaves the view alone. That matters before the first show, when
    // _clip is still empty and updateView would call through it.
    if (std::erase(_categories, category) > 0)
        updateView();
}

void Spinner::updateView() {
    if (_categories.empty()) {
        _clip->removeFromParent();
        return;
    }
    if (!_clip)
        _clip = G::assetMgr->getAsset(kClipName);
    _clip->setPosition({shell::StageUtil::stageWidth() - kMargin, kMargin});
    _clip->setScale(kScale);
    platform::displayList().addChild(*_clip);
}

} // namespace zanderly::link
