/*
 * Builds a button's face from one picture, or from two caps and a stretched middle. `setup` fills
 * `_images`, which greying out works on and `RegularStyle` measures, so it has to run before
 * either.
 */
#include "gui/buttons/TriggerStyles.h"

#include "gui/GUIUtil.h"
#include "gui/images/GUIAssets.h"

namespace zanderly::gui {
namespace {

/// By how much the middle picture is narrower than a cap.
constexpr double kMiddleShortfall = 3;
/// The middle reaches under the right cap, since rounding each to whole pixels would leave a seam at most scales.
constexpr double kMiddleOverlap = 3;

} // namespace

void ITriggerStyle::grayOut() {
    for (const Ref<GUIImage>& image : _images)
        image->grayOut();
}

void ITriggerStyle::clearGrayOut() {
    for (const Ref<GUIImage>& image : _images)
        image->clearGrayOut();
}

Ref<GUIContainer> RegularStyle::setup(bool allowAlpha) {
    _images = {GUIAssets::getAsset(_name, {.allowAlpha = allowAlpha})};
    return _images.front();
}

int RegularStyle::getWidth() const {
    return toInt32(_images.at(0)->width());
}

int RegularStyle::getHeight() const {
    return toInt32(_images.at(0)->height());
}

ExtendableStyle::ExtendableStyle(std::string_view name, int graphicWidth, int width, bool hasTwoEndings)
    : _name(name), _graphicWidth(graphicWidth), _width(width), _hasTwoEndings(hasTwoEndings) {}

Ref<GUIContainer> ExtendableStyle::setup(bool allowAlpha) {
    Ref<GUIContainer> face = make<GUIContainer>();
    const auto addPiece = [&](const char* suffix, int x, double scaleX) {
        const Ref<GUIImage> piece = GUIAssets::getAsset(_name + suffix, {.allowAlpha = allowAlpha});
        GUIUtil::addTo(*face, *piece, x, 0, scaleX);
        return _images.emplace_back(piece);
    };
    // The face is centred on x = 0, and the pieces are placed at the joints between caps and
    // middle. A width of 200 with caps of 30 gives joints at -70 and 70.
    const int left = toInt32(-0.5 * _width + _graphicWidth);
    addPiece("_left", left, 1);
    // For the same numbers the scale is (200 - 60 + 3) / (30 - 3), about 5.3.
    _middle =
        addPiece("_inside", left, (_width - 2 * _graphicWidth + kMiddleOverlap) / (_graphicWidth - kMiddleShortfall));
    // Added last, so that it covers the end of the middle.
    addPiece(_hasTwoEndings ? "_right" : "_left", -left, _hasTwoEndings ? 1 : -1);
    return face;
}

int ExtendableStyle::getHeight() const {
    return toInt32(_middle->height());
}

} // namespace zanderly::gui
