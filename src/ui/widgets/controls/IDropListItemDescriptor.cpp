/*
 * Builds a language's row as a fully transparent touch area with the language's name over it, and
 * keeps hold of that look until destroy disposes of it.
 */
#include "ui/widgets/controls/IDropListItemDescriptor.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"

namespace zanderly::ui {
namespace {

constexpr Point kTouchAreaScale{2, 7.8};
constexpr Size kNameBox{357, 52};

} // namespace

Ref<gui::GUIContainer> LanguageDropListItem::setup() {
    _look = make<gui::GUIContainer>();
    const auto touchArea = gui::asset("container_white_inside_hlf", gui::kWithAlpha);
    touchArea->setAlpha(0);
    gui::GUIUtil::addTo(*_look, *touchArea, 0, 0, kTouchAreaScale.x, kTouchAreaScale.y);
    _look
        ->add(gui::playerText(_language["name"].textOr(), "describe_black_40", kNameBox),
              {-kNameBox.width / 2, -kNameBox.height / 2})
        ->setVAlign(gui::VAlign::Middle);
    return _look;
}

void LanguageDropListItem::destroy() {
    // Emptying _look first makes a second call, or one before setup, do nothing.
    if (const Ref<gui::GUIContainer> look = std::exchange(_look, nullptr))
        look->dispose();
}

} // namespace zanderly::ui
