#include "behaviours/economy/ControllerBuilding.h"
#include "behaviours/economy/ControllerUpgrade.h"
#include "behaviours/slots/Assets.h"
#include "interaction/placement/TilesVisual.h"
#include "interaction/placement/WorldObjectUpgrade.h"
#include "platform/tween/Tweens.h"
#include "quests/showme/Arrow.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/HUDPairDescriptor.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "ui/ingame_hud/HudEvents.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/components/Components.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/materials/MaterialManager.h"
#include "views/Layers.h"
#include "views/objects/WorldObjectView.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/ObjectMask.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

/// Mirrors the modifiers' button, and like it keeps its caption clear of the HUD's corner button on a narrow screen.
constexpr Point kCornerAt{771, 360};
constexpr int kCaptionText = 567;
constexpr Size kCaptionBox{328, 55};
constexpr Point kCaptionAt{-164, 100};
constexpr Point kArrowAt{0, -100};

constexpr double kPulseAlpha = 0.3;
constexpr double kPulseSeconds = 1;

/// Stands in for an object on the map: its present look, the upgraded one pulsing over that, and the new footprint.
class UpgradePreview final : public virtual Object {
public:
    UpgradePreview(world::WorldObject& object, const interaction::WorldObjectUpgrade& upgrade)
        : _objectNode(object.getNode()) {
        const vexlin::MaterialManager& materials = G::device->materialMgr();
        const Value asset = object.assets->getData();
        _objectNode->setVisible(false);
        _present = showLook(asset, asset["animation"].textOr(), materials.materialBasicDefault());
        _upgraded = showLook(asset, upgrade.getUpgradeAnimation(), materials.materialBasicAlphaDefault());
        platform::tween(*_upgraded, kPulseSeconds).alpha(kPulseAlpha).ease(platform::Ease::sineIn()).yoyo();
        _tiles->setupGrid(world::ObjectMask(upgrade.getUpgradeMask()), "tile_border", "single");
        _tiles->attachAtNode(*_objectNode, object.view->getClip());
    }

    void remove() {
        if (_objectNode)
            _objectNode->setVisible(true);
        _tiles->clear();
        platform::tweens().killTweensOf(*_upgraded);
        _present->detachFromParent();
        _upgraded->detachFromParent();
    }

private:
    Ref<vexlin::Node> showLook(const Value& asset, std::string_view animation, vexlin::Material& material) const {
        const auto clip = make<vexlin::Clip>(*G::device->clipDataMgr().getClipData(asset["id"].toText()), material);
        clip->playAnimation(animation);
        auto look = make<vexlin::Node>();
        look->addRenderable(*clip);
        look->setPosition(_objectNode->position());
        look->setTouchEnabled(false);
        G::layers->move->addChild(*look);
        return look;
    }

    Weak<vexlin::Node> _objectNode;
    Ref<vexlin::Node> _present;
    Ref<vexlin::Node> _upgraded;
    const Ref<interaction::TilesVisual> _tiles = make<interaction::TilesVisual>();
};

/// The corner that offers the next upgrade of the object or its holder; while that is in front, the way back from it.
class UpgradeComponent final : public IngameHudComponent {
public:
    UpgradeComponent() : IngameHudComponent(UPGRADE_COMPONENT) {}

    bool isRequired(script::IHUDDescriptor& descriptor) override {
        _pair = dynamic_cast<script::HUDPairDescriptor*>(&descriptor);
        const Ref<world::WorldObject> target = descriptor.getTarget();
        if (!_pair || !target)
            return false;
        _object = target->getController("controller_ownership") ? holderOf(*target) : target;
        if (!_object || _object->controller<behaviours::ControllerBuilding>())
            return false;
        const auto upgrades = _object->controller<behaviours::ControllerUpgrade>();
        _upgradeId = upgrades ? upgrades->getCurrentUpgradeId() : Value();
        return !_upgradeId.isNullish();
    }

    void init(script::IHUDDescriptor& descriptor) override {
        IngameHudComponent::init(descriptor);
        setPosition(kCornerAt);
        _upgrade = make<interaction::WorldObjectUpgrade>(*_object, _upgradeId);
        if (offersBuilding(descriptor))
            showUpgradeFace();
        else
            showDefaultFace();
    }

    void dispose() override {
        if (const Ref<quests::Arrow> arrow = std::exchange(_arrow, nullptr))
            arrow->clean();
        IngameHudComponent::dispose();
        if (const Ref<UpgradePreview> preview = std::exchange(_preview, nullptr))
            preview->remove();
    }

private:
    void showDefaultFace() {
        const auto picture = add(make<gui::GUITrigger>()->setStyle("icon_upgrade_shelter").create());
        picture->containerId = "upgrade";
        add(gui::label(kCaptionText, "describe_36", kCaptionBox), kCaptionAt);
        if (_upgrade->isUpgradeUnlocked())
            picture->tapped.add(this, [this] { _upgrade->startUpgrade(*_pair); });
        else
            add(gui::asset("gui_icon_lock"));

        const Ref<script::HUDDescriptor>& behind = _pair->getSecondaryDescriptor();
        if (behind && std::ranges::any_of(behind->getAllInitializers(), &script::Initializer::getMark)) {
            _arrow = make<quests::Arrow>();
            _arrow->setPosition(kArrowAt);
            node().addChild(*_arrow);
        }
    }

    void showUpgradeFace() {
        const auto back = make<gui::GUITrigger>();
        back->setStyle("trigger_sqr_green").setBackground("trigger_sqr_outlline_white_bigger_bkgd");
        add(back->setAsset("gui_icon_flat_back").create())->tapped.add(this, [this] {
            _pair->reverseDescriptors();
            G::eventBus->dispatchEvent(HudLayoutEvent::LAYOUT_UPDATE);
        });
        if (_object->getNode())
            _preview = make<UpgradePreview>(*_object, *_upgrade);
    }

    Ref<script::HUDPairDescriptor> _pair;
    Ref<world::WorldObject> _object;
    Value _upgradeId;
    Ref<interaction::WorldObjectUpgrade> _upgrade;
    Ref<UpgradePreview> _preview;
    Ref<quests::Arrow> _arrow;
};

} // namespace

Ref<IngameHudComponent> makeUpgradeComponent() {
    return make<UpgradeComponent>();
}

} // namespace zanderly::ui
