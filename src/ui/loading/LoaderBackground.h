#pragma once

#include "platform/display/Sprite.h"

#include <string>

namespace zanderly::ui {

/// The picture of a loading screen, inside a `MenuWindow` at a scale of its own. These are the largest pictures of
/// the game, so it is kept at no more detail than the stage shows it with, and made again when the stage grows past
/// that.
class LoaderBackground final : public platform::Sprite {
public:
    LoaderBackground(std::string name, Point scale) : _name(std::move(name)), _scale(scale) {}

protected:
    void constructed() override;

private:
    void fitDetail();

    std::string _name;
    Point _scale;
    Ref<platform::DisplayObject> _picture;
    double _detail = 0;
};

} // namespace zanderly::ui
