#include "platform/Stage.h"

#include "platform/Loop.h"
#include "platform/Window.h"

namespace zanderly::platform {
namespace {

// A window of any size stands for a tablet's screen of the same height in inches.
constexpr double kReferenceDpi = 132;
constexpr double kReferenceHeight = 768;

} // namespace

Stage::Stage(Window& window) : _window(window), _width(window.size().width), _height(window.size().height) {}

double Stage::dpi() const {
    return kReferenceDpi * _height / kReferenceHeight;
}

void Stage::setKeepAwake(bool keepAwake) {
    _window.setKeepAwake(keepAwake);
}

void Stage::setSoftKeyboardShown(bool shown) {
    if (std::exchange(_softKeyboardShown, shown) == shown)
        return;
    _window.setTextInput(shown);
    loop().afterUnowned(0, [this, shown] { dispatchEvent(shown ? kSoftKeyboardActivate : kSoftKeyboardDeactivate); });
}

} // namespace zanderly::platform
