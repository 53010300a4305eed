/*
 * Answers the questions the step kinds share: which container to search, whether a control is
 * alive, reachable or hit, and whether the panel offers an initializer. takesTouches() and hits()
 * start with isLive(), so callers may pass an empty reference. Nothing is stored here, so an
 * answer holds only for the moment of the call.
 */
#include "quests/tutorial/steps/StepSupport.h"

#include "gui/GUIContainer.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "quests/tutorial/TutorialContext.h"
#include "script/initializers/Initializer.h"
#include "script/initializers/InitializerDescriptor.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "vexlin/Device.h"

namespace zanderly::quests {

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
    // A disposed element can still be referenced elsewhere, so a filled weak reference alone does
    // not prove it usable.
    return element && !element->disposed();
}

bool takesTouches(const Weak<gui::GUIContainer>& element) {
    if (!isLive(element))
        return false;
    Ref<vexlin::Node> top(element->node());
    for (Ref<vexlin::Node> node = top; node; node = node->parent()) {
        if (!node->touchEnabled())
            return false;
        // Ends as the topmost ancestor, since the loop's own variable is null by then.
        top = node;
    }
    // A screen that is closed has left the stage; one that has slid away, or a control scrolled out of its list, lies
    // outside the window. The player can reach neither.
    if (!G::device || top.get() != &G::device->rootNode())
        return false;
    const std::optional<Rect> bounds = element->getBounds();
    const Rect window{0, 0, static_cast<double>(platform::stage().width()),
                      static_cast<double>(platform::stage().height())};
    // Only the centre counts: in a window 800 wide, a control from 700 to 860 passes with its
    // centre at 780, while one from 760 to 860 fails at 810.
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
        // A locked match is passed over when `unlocked` is set, and the search goes on to later
        // ones.
        if (type == offered.getType() && looseEquals(id, offered.getId()) && !(unlocked && offered.isLocked()))
            return true;
    }
    return false;
}

} // namespace steps
} // namespace zanderly::quests
