#pragma once

#include "base/Geometry.h"
#include "base/Value.h"

namespace zanderly::gui {
class GUIContainer;
}
namespace zanderly::platform {
struct TouchEvent;
}

// What the step kinds share.
namespace zanderly::quests {

class TutorialContext;

namespace steps {

Ref<gui::GUIContainer> hud();
Ref<gui::GUIContainer> ingameHud();
Ref<gui::GUIContainer> currentPopup();

bool isLive(const Weak<gui::GUIContainer>& element);
/// Whether the element is found on the screen and can take a touch now: it stands on the stage, its middle lies in
/// the window, and neither it nor what holds it is hidden or turned off, as a control is while the player may not use
/// it yet.
bool takesTouches(const Weak<gui::GUIContainer>& element);
/// Whether the touch lands on the element where it can be hit.
bool hits(const Weak<gui::GUIContainer>& element, const platform::TouchEvent& touch);
/// Whether a stage point lands on the element where it can be hit.
bool hits(const Weak<gui::GUIContainer>& element, Point at);
/// Whether the open in-game HUD offers that initializer; with `unlocked`, only an unlocked one counts.
bool offersInitializer(const TutorialContext& context, const Value& type, const Value& id, bool unlocked);

} // namespace steps
} // namespace zanderly::quests
