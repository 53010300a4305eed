#include "ui/widgets/players/IdentityLevel.h"

#include "gui/Elements.h"
#include "social/Identity.h"

namespace zanderly::ui {
namespace {

constexpr Size kLevelBox{90, 50};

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
    if (!_bgStyle.empty())
        add(gui::asset(_bgStyle, {.center = true, .allowAlpha = _allowAlpha}));
    if (!_textStyle.empty()) {
        _level = add(gui::label(std::to_string(player->getState().level()), _textStyle, kLevelBox),
                     {-kLevelBox.width / 2, -kLevelBox.height / 2});
        _level->setHAlign(gui::HAlign::Center);
        _level->setVAlign(gui::VAlign::Middle);
    }
}

} // namespace zanderly::ui
