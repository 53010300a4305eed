#include "quests/tutorial/steps/TutorialStep.h"
#include "platform/InputEvents.h"

#include "gui/GUIContainer.h"
#include "platform/Stage.h"
#include "quests/tutorial/TutorialContext.h"
#include "quests/tutorial/steps/StepKinds.h"
#include "quests/tutorial/steps/StepSupport.h"
#include "script/initializers/Initializer.h"
#include "script/initializers/InitializerDescriptor.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "vexlin/Device.h"

#include <functional>

namespace zanderly::quests {

TutorialStep::TutorialStep(TutorialContext& context, Value row) : _context(context), _row(std::move(row)) {}

void TutorialStep::setCompleted(bool completed) {
    _completed = completed;
    if (completed)
        completedSignal.dispatch(*this);
}

bool TutorialStep::isCompleted() {
    if (!_cleaned)
        checkCompletion();
    return _completed;
}

void TutorialStep::clean() {
    _cleaned = true;
    completedSignal.removeAll();
    endSubscriptions();
    _context = nullptr;
    _row = nullptr;
}

namespace TutorialStepFactory {
namespace {

using Maker = std::function<Ref<TutorialStep>(TutorialContext&, const Value&)>;

template <class Kind>
Maker maker() {
    return [](TutorialContext& context, const Value& row) -> Ref<TutorialStep> { return make<Kind>(context, row); };
}

const std::pair<std::string_view, Maker>& entry(std::size_t index) {
    namespace K = TutorialStepTypes;
    static const std::pair<std::string_view, Maker> kinds[] = {
        {K::HOLD_HUD, maker<HoldHudStep>()},
        {K::HUD_PERFORM, maker<HudPerformStep>()},
        {K::HOLD_INGAMEHUD_STEP, maker<HoldIngameHudStep>()},
        {K::INGAME_HUD_CREATE, maker<IngameHudCreateStep>()},
        {K::INGAME_HUD_PERFORM, maker<IngameHudPerformStep>()},
        {K::TIME_FINISH, maker<TimeFinishStep>()},
        {K::ACTION_FINISH, maker<ActionFinishStep>()},
        {K::POPUP_OPEN, maker<PopupOpenStep>()},
        {K::POPUP_PERFORM, maker<PopupPerformStep>()},
        {K::POPUP_INPUT, maker<PopupInputStep>()},
        {K::POPUP_OVERLAY, maker<PopupOverlayStep>()},
        {K::POPUP_SHOW, maker<PopupShowStep>()},
        {K::CLOSE, maker<CloseStep>()},
        {K::WAIT, maker<WaitStep>()},
        {K::GIVE_REWARD, maker<GiveRewardStep>()},
    };
    static const std::pair<std::string_view, Maker> fallback{K::OBJECT, maker<ObjectPerformStep>()};
    return index < std::size(kinds) ? kinds[index] : fallback;
}

} // namespace

Ref<TutorialStep> createStep(TutorialContext& context, const Value& row) {
    const Value kind = row["type"][0];
    for (std::size_t index = 0;; ++index) {
        const auto& [name, makeKind] = entry(index);
        if (name == TutorialStepTypes::OBJECT || kind == name)
            return makeKind(context, row);
    }
}

} // namespace TutorialStepFactory

namespace steps {

Ref<gui::GUIContainer> hud() {
    return G::screens->hud();
}

Ref<gui::GUIContainer> ingameHud() {
    return G::screens->panel();
}

Ref<gui::GUIContainer> currentPopup() {
    return G::screens->currentPopup();
}

bool isLive(const Weak<gui::GUIContainer>& element) {
    return element && !element->disposed();
}

bool takesTouches(const Weak<gui::GUIContainer>& element) {
    if (!isLive(element))
        return false;
    Ref<vexlin::Node> top(element->node());
    for (Ref<vexlin::Node> node = top; node; node = node->parent()) {
        if (!node->touchEnabled())
            return false;
        top = node;
    }
    // A screen that is closed has left the stage; one that has slid away, or a control scrolled out of its list, lies
    // outside the window. The player can reach neither.
    if (!G::device || top.get() != &G::device->rootNode())
        return false;
    const std::optional<Rect> bounds = element->getBounds();
    const Rect window{0, 0, static_cast<double>(platform::stage().width()),
                      static_cast<double>(platform::stage().height())};
    return bounds && window.contains(bounds->center());
}

bool hits(const Weak<gui::GUIContainer>& element, const platform::TouchEvent& touch) {
    return hits(element, touch.position);
}

bool hits(const Weak<gui::GUIContainer>& element, Point at) {
    return isLive(element) && element->node().getHitNode(at.x, at.y);
}

bool offersInitializer(const TutorialContext& context, const Value& type, const Value& id, bool unlocked) {
    const Ref<script::IHUDDescriptor> descriptor = context.getIngameHudDescriptor();
    if (!descriptor)
        return false;
    for (const Ref<script::Initializer>& initializer : descriptor->getActiveInitializers()) {
        const script::InitializerDescriptor& offered = initializer->getDescriptor();
        if (type == offered.getType() && looseEquals(id, offered.getId()) && !(unlocked && offered.isLocked()))
            return true;
    }
    return false;
}

} // namespace steps
} // namespace zanderly::quests
