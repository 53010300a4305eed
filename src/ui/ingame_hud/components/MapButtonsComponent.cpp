#include "gui/ControlIds.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/requirements/CostRequirement.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "ui/ingame_hud/buttons/Widget.h"
#include "ui/ingame_hud/components/Components.h"
#include "ui/widgets/rewards/PriceTag.h"

namespace zanderly::ui {
namespace {

constexpr double kRowY = -655;
constexpr double kPitch = 200;
/// Under the button whose tap pays it, clear of the button's ring.
constexpr double kPriceBelow = 104;
constexpr double kPriceBackdropMargin = 36;
constexpr double kPriceBackdropWidth = 200;

/// What a tap on the button charges: the prices of its cost requirements.
Value priceOf(const script::Initializer& initializer) {
    Value price = Value::list();
    for (const Ref<script::RequirementDescription>& requirement : initializer.getRequirements()) {
        if (const auto cost = requirement.as<script::CostRequirement>()) {
            for (const Value pair : cost->getCost().items())
                price.push(pair);
        }
    }
    return price;
}

/// Leaves the placement.
class CancelInitializer final : public script::Initializer {
public:
    CancelInitializer() : Initializer(nullptr, describe()) {}

    bool perform(const Ref<world::IInteractable>&) override {
        G::stateMgr->switchToNormalMode();
        return true;
    }

private:
    static script::InitializerDescriptor& describe() {
        script::WidgetDescriptor face;
        face.setId(std::string(ControlIds::CANCEL))
            .setTrigger("trigger_rnd_red", "gui_icon_flat_cancel", "trigger_rnd_outlline_white_bkgd");
        return make<script::InitializerDescriptor>()->setWidgetDescriptor(face);
    }
};

/// A button that is tapped, not dragged.
class TriggerButton final : public InitializerButton {
public:
    explicit TriggerButton(script::Initializer& initializer) : InitializerButton(initializer) {
        add(Widget::instantiate(initializer.getDescriptor().getWidgetDescriptor().value()));
        addPrice(priceOf(initializer));
    }

private:
    /// On a pill of its own, so that it reads over grass and roofs alike.
    void addPrice(const Value& price) {
        const auto tag = make<PriceTag>(price);
        if (tag->empty())
            return;
        tag->setBackdrop("gui_placing_price_pill", kPriceBackdropWidth, kPriceBackdropMargin);
        add(tag, {0, kPriceBelow})->setMouseEnabled(false);
    }
};

/// The row of round buttons over an object that is being placed, with cancel as the last.
class MapButtonsComponent final : public IngameHudComponent {
public:
    MapButtonsComponent() : IngameHudComponent(MAP_BUTTONS_COMPONENT) {}

    void init(script::IHUDDescriptor& descriptor) override {
        IngameHudComponent::init(descriptor);
        for (const Ref<script::Initializer>& initializer : descriptor.getActiveInitializers()) {
            const script::InitializerDescriptor& action = initializer->getDescriptor();
            if (!action.getPosition() && action.getWidgetDescriptor())
                _buttons.push_back(make<TriggerButton>(*initializer));
        }
        _buttons.push_back(make<TriggerButton>(*make<CancelInitializer>()));

        double x = -kPitch * static_cast<double>(_buttons.size() - 1) / 2;
        for (const Ref<TriggerButton>& button : _buttons) {
            add(button, {x, kRowY});
            x += kPitch;
        }
    }

    Ref<InitializerButton> initializerAt(Point point) override {
        for (const Ref<TriggerButton>& button : _buttons) {
            if (isHit(*button, point))
                return button;
        }
        return nullptr;
    }

private:
    std::vector<Ref<TriggerButton>> _buttons;
};

} // namespace

Ref<IngameHudComponent> makeMapButtonsComponent() {
    return make<MapButtonsComponent>();
}

} // namespace zanderly::ui
