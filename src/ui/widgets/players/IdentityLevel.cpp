#include "ui/widgets/players/IdentityLevel.h"

#include "gui/Elements.h"
#include "gui/images/GUIImage.h"
#include "social/Identity.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

constexpr Size kLevelBox{90, 50};
/// How much of its picture's height the number's box takes: a number in the level's small style is lost in the
/// HUD's star, so on a picture it is drawn as large as the HUD draws the player's own level in that star.
constexpr double kShareOfPicture = 0.57;

} // namespace

void IdentityLevel::constructed() {
    IdentityComponent::constructed();
    setMouseEnabled(false);
}

IdentityLevel& IdentityLevel::setStyle(std::string_view asset) {
    _bgStyle = asset;
    return *this;
}

IdentityLevel& IdentityLevel::setTextStyle(std::string_view style) {
    _textStyle = style;
    return *this;
}

IdentityLevel& IdentityLevel::allowAlpha() {
    _allowAlpha = true;
    return *this;
}

IdentityLevel& IdentityLevel::create() {
    bind();
    updateView();
    return *this;
}

void IdentityLevel::updateView() {
    removeAllChildren(true);
    _level = nullptr;
    const Ref<social::Identity> player = identity();
    if (!player->isValid())
        return;
    double scale = 1;
    if (!_bgStyle.empty()) {
        const Ref<gui::GUIImage> picture = add(gui::asset(_bgStyle, {.center = true, .allowAlpha = _allowAlpha}));
        if (picture->originalImageHeight > 0)
            scale = std::max(1.0, kShareOfPicture * picture->originalImageHeight / kLevelBox.height);
    }
    if (!_textStyle.empty()) {
        _level = add(gui::label(std::to_string(player->getState().level()), _textStyle, kLevelBox),
                     {-kLevelBox.width * scale / 2, -kLevelBox.height * scale / 2}, scale);
        _level->setHAlign(gui::HAlign::Center);
        _level->setVAlign(gui::VAlign::Middle);
    }
}

} // namespace zanderly::ui
