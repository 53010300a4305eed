/*
 * Offers the next upgrade of a map object from a corner of the HUD and, once that upgrade is in
 * front, previews it on the map. isRequired picks the descriptor pair, the object and the upgrade
 * id that init relies on, so it has to run first and return true. init then builds one of two
 * faces: a picture that starts the upgrade, or a back button with an UpgradePreview. The preview
 * hides the real object, so dispose has to run to bring it back.
 */
#include "behaviours/economy/ControllerBuilding.h"
#include "behaviours/economy/ControllerUpgrade.h"
#include "behaviours/slots/Assets.h"
#include "gui/ControlIds.h"
#include "interaction/placement/TilesVisual.h"
#include "interaction/placement/WorldObjectUpgrade.h"
#include "platform/tween/Tweens.h"
#include "quests/showme/Arrow.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/HUDPairDescriptor.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/ingame_hud/HudEvents.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/components/Components.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/scene/Node.h"
#include "views/Layers.h"
#include "views/animation/AnimationViewBase.h"
#include "views/objects/WorldObjectView.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/ObjectMask.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

/// Mirrors the modifiers' button, and like it keeps its caption clear of the HUD's corner button on a narrow screen.
constexpr Point kCornerAt{771, 360};
constexpr Size kCaptionBox{328, 55};
constexpr Point kCaptionAt{-164, 100};
constexpr Point kArrowAt{0, -100};

constexpr double kPulseAlpha = 0.3;
constexpr double kPulseSeconds = 1;

/// Stands in for an object on the map: its present look, the upgraded one pulsing over that, and the new footprint.
/// Both looks are played by the rows of the animations table, the present one at the stage its work has reached.
class UpgradePreview final : public views::INodeOwner {
public:
    UpgradePreview(world::WorldObject& object, const interaction::WorldObjectUpgrade& upgrade)
        : _objectNode(object.getNode()), _upgradeAnimation(upgrade.getUpgradeAnimation()),
          _upgradeMask(upgrade.getUpgradeMask()), _object(object) {}

    void constructed() override {
        INodeOwner::constructed();
        const Value asset = _object->assets->getData();
        const std::string clipName = asset["id"].textOr();
        _present = look();
        _upgraded = look();
        // Shown before the object is hidden, so that a look which cannot be played leaves the object as it was.
        try {
            _present.view->setStageSource(*_object);
            _present.view->updateAnimation(clipName, asset["animation"].textOr());
            _upgraded.view->setRequireAlpha(true);
            _upgraded.view->updateAnimation(clipName, _upgradeAnimation);
        } catch (...) {
            // When this throws, make hands nothing back and _preview stays empty, so dispose could
            // not take down a look that is already on the map. It has to happen here, before the
            // exception goes on.
            remove();
            throw;
        }
        platform::tween(*_upgraded.node, kPulseSeconds).alpha(kPulseAlpha).ease(platform::Ease::sineIn()).yoyo();
        _objectNode->setVisible(false);
        _tiles->setupGrid(world::ObjectMask(_upgradeMask), "tile_border", "single");
        _tiles->attachAtNode(*_objectNode, _object->view()->getClip());
    }

    // Undoes constructed, both for dispose and for a start that failed halfway. The object's node
    // may be gone by then, but the tiles, the pulse and the two looks still have to go.
    void remove() {
        if (_objectNode)
            _objectNode->setVisible(true);
        _tiles->clear();
        platform::tweens().killTweensOf(*_upgraded.node);
        for (const Look* shown : {&_present, &_upgraded}) {
            shown->view->destroy();
            shown->node->detachFromParent();
        }
    }

private:
    struct Look {
        Ref<views::AnimationViewBase> view;
        Ref<vexlin::Node> node;
    };

    Look look() { return {make<views::AnimationViewBase>(Weak<views::INodeOwner>(this)), make<vexlin::Node>()}; }
    // Treats a view other than the present one as the upgraded one. This holds because constructed
    // stores both looks before it starts either of them, so a clip that arrives finds its own
    // node.
    vexlin::Node& nodeOf(const views::AnimationViewBase& view) const {
        return _present.view == &view ? *_present.node : *_upgraded.node;
    }

    void addClip(views::AnimationViewBase& view, vexlin::Clip& clip) override {
        vexlin::Node& node = nodeOf(view);
        node.addRenderable(clip);
        node.setTouchEnabled(false);
        // The node joins the layer with its first clip; later clips find a parent and go to the
        // node alone.
        if (!node.parent())
            G::layers->move->addChild(node);
    }
    void removeClip(views::AnimationViewBase& view, vexlin::Clip& clip) override {
        nodeOf(view).removeRenderable(clip);
    }
    // Places a look relative to the object: with the object at (300, 200), an offset of (-10, -40)
    // puts the look at (290, 160). The object's position is read at this moment and not followed
    // afterwards.
    void offset(views::AnimationViewBase& view, Point by) override {
        if (_objectNode)
            nodeOf(view).setPosition(_objectNode->position() + by);
    }

    Weak<vexlin::Node> _objectNode;
    const std::string _upgradeAnimation;
    const Value _upgradeMask;
    Weak<world::WorldObject> _object;
    Look _present;
    Look _upgraded;
    const Ref<interaction::TilesVisual> _tiles = make<interaction::TilesVisual>();
};

/// The corner that offers the next upgrade of the object or its holder; while that is in front, the way back from it.
class UpgradeComponent final : public IngameHudComponent {
public:
    UpgradeComponent() : IngameHudComponent(UPGRADE_COMPONENT) {}

    // Besides answering, stores _pair, _object and _upgradeId for init. Says no without a pair or
    // a target, while the object has a ControllerBuilding, and when there is no current upgrade
    // id.
    bool isRequired(script::IHUDDescriptor& descriptor) override {
        _pair = dynamic_cast<script::HUDPairDescriptor*>(&descriptor);
        const Ref<world::WorldObject> target = descriptor.getTarget();
        if (!_pair || !target)
            return false;
        // A target with an ownership controller stands for its holder, so the upgrade offered is
        // the holder's. The holder can be missing, which the next check catches.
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

    // Empties _arrow and _preview before cleaning them up, so a second call finds nothing left to
    // do for either.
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
        picture->containerId = ControlIds::UPGRADE;
        add(gui::label(TextIds::MORE, "describe_36", kCaptionBox), kCaptionAt);
        // A locked upgrade gets a lock on the picture and no tap handler, so a tap there starts
        // nothing.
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
        // Does not swap the face itself, as that is chosen in init. It turns the pair round first
        // and then asks for a new layout, which has to see the new order.
        add(gui::backButton())->tapped.add(this, [this] {
            _pair->reverseDescriptors();
            G::eventBus->dispatchEvent(HudLayoutEvent::LAYOUT_UPDATE);
        });
        // The preview uses the object's node unchecked while it is being set up, so an object
        // without a node gets the back button alone.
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
