/*
 * Plays an arrow animation in an endless cycle. The end of one run starts a timer for the rest,
 * and the timer starts the next run, so no update per frame is needed here.
 */
#include "ui/ingame_hud/buttons/HintArrow.h"

#include "platform/Loop.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/ScreenEvents.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/materials/MaterialManager.h"

namespace zanderly::ui {
namespace {

constexpr std::string_view ASSET = "fx_hud_show_me_arrow_01";
constexpr std::string_view ANIMATION = "animation";

} // namespace

void HintArrow::constructed() {
    GUIContainer::constructed();
    // The arrow is decoration and must not catch touches aimed at the buttons.
    setMouseEnabled(false);
    _clip = make<vexlin::Clip>(*G::device->clipDataMgr().getClipData(ASSET),
                               G::device->materialMgr().materialBasicAlphaDefault());
    node().addRenderable(*_clip);
    // This listener closes the cycle, so it is set before the first play.
    _clip->addListener(vexlin::events::kAnimationFinished, this,
                       [this] { platform::loop().after(this, _rest, &HintArrow::play); });
    // Tutorial events change the visibility alone; nothing here stops the cycle meanwhile.
    G::eventBus->addEventListener(shell::TutorialEvent::ACTIVATED, this, [this] { setVisible(false); });
    G::eventBus->addEventListener(shell::TutorialEvent::DEACTIVATED, this, [this] { setVisible(true); });
    play();
}

void HintArrow::play() {
    _clip->playAnimation(ANIMATION, 0, _plays);
}

} // namespace zanderly::ui
