/*
 * Shows the target's name between two arrows and a close button, and moves the camera for as long
 * as the panel is up. init settles the zoom to return to before it starts the camera move, because
 * the move changes the zoom. An arrow does not alter this component: it dispatches a target change
 * that carries the neighbour in the group. dispose brings the zoom back and leaves the camera's
 * centre where it is.
 */
#include "behaviours/economy/ControllerOwnership.h"
#include "gui/ControlIds.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "script/properties/Properties.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "ui/ingame_hud/HudEvents.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/components/Components.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

constexpr double kLineY = -452;
constexpr double kBackdropScale = 16;
constexpr Size kNameBox{673, 90};
constexpr double kArrowX = 441;
/// From where the component's line meets the screen's right edge, so that it keeps to the corner on every width.
constexpr Point kCloseAt{-119, -220};
constexpr double kZoomBackTimeFactor = 0.5;

/// The head of the panel: the name between two arrows that step through the group, and the close button. It brings the
/// camera to the selected thing, and zooms back when it goes.
class ObjectSelectionComponent final : public IngameHudComponent {
public:
    ObjectSelectionComponent() : IngameHudComponent(OBJECT_SELECTION_COMPONENT) {}

    bool isRequired(script::IHUDDescriptor& descriptor) override { return descriptor.hasGroup(); }

    void init(script::IHUDDescriptor& descriptor) override {
        IngameHudComponent::init(descriptor);
        setY(kLineY);
        // The component itself stands at kLineY, so taking that off again puts the backdrop at the
        // panel's origin.
        add(gui::asset("honey_menu_blende"), {0, -kLineY}, kBackdropScale)->setMouseEnabled(false);
        addName();
        addArrow(1);
        addArrow(-1);
        addCloseButton();

        // The zoom is kept on the descriptor and written only when none is there yet. A component
        // made later for the same descriptor therefore returns to the first zoom, not to the one
        // this panel has set.
        if (!Value(descriptor.getZoomOnExit()).truthy())
            descriptor.setZoomOnExit(G::camera->currentZoom());
        _previousZoom = descriptor.getZoomOnExit();
        moveCamera();
    }

    void dispose() override {
        IngameHudComponent::dispose();
        G::camera->animateTo(G::camera->getCenterPosition(), _previousZoom, kZoomBackTimeFactor);
    }

private:
    void addName() {
        const Ref<world::WorldObject> target = _descriptor->getTarget();
        // Without a target or a positive text id the name stays empty, and no text is looked up.
        const int number = target ? target->properties->getValue("name_text_id").wholeOrZero() : 0;
        addCentredText(*this, number > 0 ? G::cnt->getLockit(number) : std::string(), "title_and_data", kNameBox, {},
                       static_cast<gui::VAlign>(_descriptor->getNameTextAlign()));
    }

    void addArrow(int direction) {
        const auto arrow =
            add(make<gui::GUITrigger>()->setStyle("honey_menu_arrow").create(), {direction * kArrowX, 0});
        arrow->containerId = direction > 0 ? ControlIds::NEXT : ControlIds::PREVIOUS;
        // The direction is 1 or -1, so it also serves as the scale that mirrors the arrow pointing
        // back.
        arrow->setScaleX(direction);
        arrow->tapped.add(this, [this, direction] { step(direction); });
        // With a single member there is nothing to step to; the arrow stays visible but disabled.
        if (_descriptor->getGroup().size() <= 1)
            arrow->disable();
    }

    void addCloseButton() {
        // The middle of the screen is x 0, so half the width is its right edge: at a width of 2000
        // the button lands at 1000 - 119 = 881.
        const auto close = add(gui::closeButton(), Point{G::uiScale->effectiveWidth() / 2, 0} + kCloseAt);
        close->tapped.add(this, [] { IngameHud::destroyCurrent(); });
    }

    void step(int direction) {
        const script::Interactables& group = _descriptor->getGroup();
        const auto found = std::ranges::find(group, _descriptor->getInteractable());
        const std::ptrdiff_t index = found == group.end() ? -1 : found - group.begin();
        const std::ptrdiff_t count = std::ssize(group);
        // Wraps at both ends. In a group of 4, stepping on from index 3 gives 8 % 4 = 0, and
        // stepping back from 0 gives 3 % 4 = 3. The count is added so that the left side does not
        // turn negative there, and the signed types keep -1 from becoming a huge number.
        G::eventBus->dispatchEvent(HudTargetChange(group[(index + direction + count) % count]));
    }

    void moveCamera() {
        const Ref<world::WorldObject> target = _descriptor->getTarget();
        // A target with a ControllerOwnership is shown at the closest zoom, others at the default
        // one.
        const bool isHeld = target && target->controller<behaviours::ControllerOwnership>();
        G::camera->animateToAndNotify(
            _descriptor->getInteractable()->getIngameHudCameraPosition(),
            [selected = Weak<world::WorldObject>(target)] {
                // The object may go while the camera is still moving. It can also be destroyed and
                // yet still be referenced, so both are tested.
                if (selected && !selected->isDestroyed())
                    selected->animateSelection();
            },
            isHeld ? G::camera->maxZoom() : G::camera->defaultZoom());
    }

    double _previousZoom = 0;
};

} // namespace

Ref<IngameHudComponent> makeObjectSelectionComponent() {
    return make<ObjectSelectionComponent>();
}

} // namespace zanderly::ui
