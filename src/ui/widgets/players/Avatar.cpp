/*
 * Draws a picture inside a frame, and adds a variant that a tap selects. The setters only store
 * what they are given; create attaches the two images, draws them and starts listening, and a
 * style or address changed after that needs a call of update. The picture is scaled in a callback,
 * once its size is known.
 */
#include "ui/widgets/players/Avatar.h"

#include "gui/Elements.h"

#include <algorithm>

namespace zanderly::ui {

Avatar::Avatar() : _frame(make<gui::GUIImage>()), _picture(make<gui::GUIImage>()) {}

Avatar& Avatar::setStyle(std::string_view style, double scaleX, double scaleY) {
    _style = style;
    _styleScale = {scaleX, scaleY};
    return *this;
}

Avatar& Avatar::setUrl(std::string_view url) {
    _url = url;
    return *this;
}

Avatar& Avatar::allowAlpha() {
    _allowAlpha = true;
    return *this;
}

Avatar& Avatar::create() {
    addChild(*_frame);
    addChild(*_picture);
    // Touches are meant for the frame, the node that touchNodes names, so the picture on top must
    // not catch them.
    _picture->setMouseEnabled(false);
    update();
    addListeners();
    return *this;
}

void Avatar::update() {
    gui::GUIAssets::loadAssetToRenderer(*_frame, _style, {.center = true, .allowAlpha = _allowAlpha});
    _frame->setScaleX(_styleScale.x);
    _frame->setScaleY(_styleScale.y);

    _picture->setVisible(!_url.empty());
    if (_url.empty())
        return;
    // The weak reference lets the avatar go away while its picture is still loading.
    const auto fit = [self = Weak<Avatar>(this)] {
        if (self)
            self->fitPicture();
    };
    gui::GUIAssets::drawImage(*_picture, _url, {.center = true, .allowAlpha = _allowAlpha, .onReady = fit});
}

void Avatar::fitPicture() {
    // A picture of 320 by 200 gets the scale 160 / 320 = 0.5 and is shown at 160 by 100.
    _picture->setScale(AVATAR_SIZE / std::max(_picture->originalImageWidth, _picture->originalImageHeight));
}

std::vector<Ref<vexlin::Node>> Avatar::touchNodes() const {
    return {_frame->node()};
}

SelectableAvatar& SelectableAvatar::create() {
    setupSelection();
    Avatar::create();
    onTap(this, &SelectableAvatar::onTouchTap);
    return *this;
}

void SelectableAvatar::setupSelection() {
    _selection = gui::asset("gui_polaroid_active", {.center = true, .allowAlpha = _allowAlpha});
    _selection->setVisible(false);
    // Index 0 keeps the selection behind the frame and picture, which Avatar::create adds after
    // it.
    addChildAt(*_selection, 0);
}

void SelectableAvatar::onTouchTap() {
    // The state flips before the callback runs, so the callback finds the new one in isSelected.
    _selection->setVisible(!isSelected());
    // The callback may dispose this avatar, and with it the field.
    if (const Callback callback = _callback)
        callback(*this);
}

void SelectableAvatar::select() {
    _selection->setVisible(true);
}

void SelectableAvatar::unselect() {
    _selection->setVisible(false);
}

bool SelectableAvatar::isSelected() const {
    return _selection && _selection->visible();
}

void SelectableAvatar::dispose() {
    Avatar::dispose();
    _callback = {};
}

} // namespace zanderly::ui
