/*
 * Keeps a container at its place on the screen by working out its position and scale anew at each
 * resize and each step of the popup's opening.
 */
#include "ui/popups/ScreenSide.h"

#include "gui/MobileUIScale.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "ui/popups/PopupWindow.h"

namespace zanderly::ui {

Ref<ScreenSide> ScreenSide::addTo(gui::GUIContainer& popup, Side side, Stretch stretch) {
    Ref<ScreenSide> container = popup.add(make<ScreenSide>(side, stretch));
    // Other containers send no growth, so `_growth` stays 1 in them.
    if (auto* window = dynamic_cast<PopupWindow*>(&popup))
        window->rescaled.add(container.get(), &ScreenSide::followOpening);
    container->follow();
    return container;
}

void ScreenSide::constructed() {
    GUIContainer::constructed();
    // After the interface scale, which listens first.
    shell::StageUtil::screenResized().add(this, &ScreenSide::follow);
}

void ScreenSide::follow() {
    const double width = G::uiScale->effectiveWidth();
    // At an effective width of 2000, `Right` stands at 1000. While the popup has half its final
    // scale the growth is 2 and x is 2000, the same place on the screen.
    setX(static_cast<int>(_side) * width / 2 * _growth);
    const double grown = width / gui::MobileUIScale::kGuiWidth;
    setScaleX((_stretch == Stretch::None ? 1 : grown) * _growth);
    setScaleY((_stretch == Stretch::Whole ? grown : 1) * _growth);
}

void ScreenSide::followOpening(double growth) {
    _growth = growth;
    follow();
}

} // namespace zanderly::ui
