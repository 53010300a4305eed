/*
 * Records which child belongs to which owner and lays the children out on the spots of the owner's
 * clip. Two maps hold the relation, one from owner to children and one from child to owner, and
 * updateOwnership changes both together. A layout starts in updateDisplay, waits until the clips
 * are fixed and then runs layOut, which looks everything up again by identifier. It is triggered
 * by registration, by a new child while registered, and by an owner leaving the screen.
 */
#include "world/ownerships/OwnershipsManager.h"

#include "script/properties/Properties.h"
#include "shell/G.h"
#include "shell/RandomUtil.h"
#include "shell/StageUtil.h"
#include "shell/input/UserInputManager.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipUtil.h"
#include "vexlin/scene/Node.h"
#include "world/camera/Camera.h"
#include "world/objects/IObjectView.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

namespace zanderly::world {
namespace {

using shell::RandomUtil;

constexpr double kScreenMargin = 500;

bool isReady(const Ref<WorldObject>& object) {
    return object && object->getClip() && object->getClip()->isAnimationFixed();
}

std::vector<AnimationSpot> readSpots(const vexlin::Clip& clip) {
    std::vector<vexlin::MetaNode> nodes;
    nodes.reserve(std::max(clip.numMetaNodes(), 0));
    for (int index = 0; index < clip.numMetaNodes(); ++index)
        nodes.push_back(clip.getMetaNode(index));
    return AnimationSpot::fromMetaNodes(nodes);
}

// The animations this child could play on this spot. A child with "animation_fixed" offers just
// its current one and needs a spot marked for the fixed kind; the others offer all their names
// against the random kind. An empty result means that the spot does not suit the child.
std::vector<std::string> animationsAt(const AnimationSpot& spot, const WorldObject& child) {
    const bool keepsItsOwn = child.properties->getValue("animation_fixed").truthy();
    std::vector<std::string> names =
        keepsItsOwn ? std::vector{child.getClip()->animationName()} : child.view()->getAnimationsNames();
    std::erase_if(names, [&](const std::string& name) {
        return !spot.canDisplayAnimation(keepsItsOwn ? AnimationSpot::FIXED : AnimationSpot::RANDOM, name);
    });
    return names;
}

// The spot must suit the child: layOut passes only spots for which animationsAt found a name, so
// there is at least one to draw from.
void place(WorldObject& child, const WorldObject& owner, const AnimationSpot& spot) {
    const std::vector<std::string> names = animationsAt(spot, child);
    child.properties->setValue("name_text_id", owner.properties->getValue("name_text_id"));
    child.view()->reattach(owner.getNode());
    child.view()->setPosition(spot.getPosition());
    child.updateView();
    const int choice = RandomUtil::getRandomNumber(0, static_cast<int>(names.size()) - 1);
    // A random start frame keeps children with the same animation from having to move in step.
    const int startFrame = RandomUtil::getRandomNumber(0, child.getClip()->totalFrames() - 1);
    child.playAnimation(names.at(static_cast<std::size_t>(choice)), false, Value::record({{"start", startFrame}}));
    owner.getNode()->setSortingEnabled(true);
}

void setPresent(const WorldObject& child, bool present) {
    if (const Ref<vexlin::Node> node = child.getNode()) {
        node->setTouchEnabled(present);
        node->setVisible(present);
    }
}

} // namespace

OwnershipsManager::OwnershipsManager() : ManagerBase(shell::ManagerEnum::OWNERSHIPS) {
    addInitializationRequirement(shell::ManagerEnum::OBJECTS, INIT_STATE);
    addRegisterRequirement(shell::ManagerEnum::VILLAGE, REGISTER_STATE);
}

void OwnershipsManager::abstractUninitialize() {
    _households.clear();
    _ownershipOfChild.clear();
    _animSpots.clear();
}

void OwnershipsManager::abstractRegister() {
    // Ownerships recorded before registration were only stored, so they are displayed now. The
    // loop runs over a copy, which stays valid even if a display changes the households.
    for (const auto& [owner, household] : std::unordered_map(_households))
        updateDisplay(owner);
    _lastCamPos = G::camera->getCenterPosition();
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kEnd, this, &OwnershipsManager::checkVisibility);
}

void OwnershipsManager::abstractUnregister() {
    endSubscriptions();
}

void OwnershipsManager::updateOwnership(WorldObject& child, const std::optional<script::UId>& owner,
                                        const std::optional<script::UId>& oldOwner, Value intercept) {
    // The old tie is cut before the new one is made. In a move from one owner to another, the
    // reverse order would erase the child's fresh entry, as _ownershipOfChild holds one owner per
    // child.
    if (oldOwner) {
        auto& siblings = _households[*oldOwner].children;
        std::erase(siblings, &child);
        if (siblings.empty())
            _households.erase(*oldOwner);
        _ownershipOfChild.erase(child.getUId());
        // layOut may have hidden the child for want of a spot, so it is shown again on leaving.
        setPresent(child, true);
    }
    if (owner) {
        _households[*owner].children.emplace_back(child);
        _ownershipOfChild[child.getUId()] = {*owner, std::move(intercept)};
        if (registered())
            updateDisplay(*owner);
    }
}

std::vector<Ref<WorldObject>> OwnershipsManager::getChildren(const script::UId& parent) const {
    WorldObjects children;
    if (const auto household = _households.find(parent); household != _households.end())
        for (const Weak<WorldObject>& child : household->second.children)
            if (child && !child->isDestroyed())
                children.push_back(child.lock());
    return children;
}

Ref<WorldObject> OwnershipsManager::getHolder(const WorldObject& child) const {
    const auto ownership = _ownershipOfChild.find(child.getUId());
    return ownership == _ownershipOfChild.end() ? nullptr : G::objects->getObject(ownership->second.owner);
}

Value OwnershipsManager::getIntercept(const WorldObject& child) const {
    const auto ownership = _ownershipOfChild.find(child.getUId());
    return ownership == _ownershipOfChild.end() ? Value() : ownership->second.intercept;
}

Ref<WorldObject> OwnershipsManager::getFirstInterceptOf(std::string_view type, const script::UId& parent) const {
    for (const Ref<WorldObject>& child : getChildren(parent))
        if (getIntercept(*child) == type)
            return child;
    return nullptr;
}

void OwnershipsManager::updateDisplay(const script::UId& parent) {
    WorldObjects everyone = getChildren(parent);
    // This may add null when the owner is not registered, hence the check in the loop below.
    everyone.push_back(G::objects->getObject(parent));
    std::vector<Ref<vexlin::Clip>> clips;
    for (const Ref<WorldObject>& object : everyone)
        if (object && object->getClip())
            clips.push_back(object->getClip());
    // The callback captures the identifier rather than the objects, since owner and children may
    // have changed by the time it runs.
    vexlin::ClipUtil::callWhenClipsFixed(clips, this, [this, parent] { layOut(parent); });
}

const std::vector<AnimationSpot>& OwnershipsManager::spotsOf(const WorldObject& owner) {
    const Value asset = owner.getData()["assets"][0];
    // Owners with the same first asset and animation share one entry, so the clip's meta nodes are
    // read only for the first of them. The clip has to be ready by then, which layOut checks
    // before calling.
    const auto [spots, isNew] = _animSpots.try_emplace(text::format("{}/{}", asset["id"], asset["animation"]));
    if (isNew)
        spots->second = readSpots(*owner.getClip());
    return spots->second;
}

void OwnershipsManager::layOut(const script::UId& parent) {
    const Ref<WorldObject> owner = G::objects->getObject(parent);
    WorldObjects children = getChildren(parent);
    // Children whose clips are not ready sit this layout out and claim no spot.
    std::erase_if(children, [](const Ref<WorldObject>& child) { return !isReady(child); });
    if (!isReady(owner) || children.empty())
        return;

    const std::vector<AnimationSpot>& spots = spotsOf(*owner);
    std::vector<std::vector<std::size_t>> choices(children.size());
    for (std::size_t child = 0; child < children.size(); ++child)
        for (std::size_t spot = 0; spot < spots.size(); ++spot)
            if (!animationsAt(spots[spot], *children[child]).empty())
                choices[child].push_back(spot);

    const auto assignment = assignSpots(std::move(choices));
    // If the children cannot all be seated, the first of them is hidden and the others stay as
    // they are.
    if (!assignment)
        return setPresent(*children.front(), false);
    for (std::size_t child = 0; child < children.size(); ++child)
        place(*children[child], *owner, spots[(*assignment)[child]]);
}

void OwnershipsManager::checkVisibility() {
    // Runs at the end of a touch; nothing more is done unless the camera has moved since the last
    // check.
    if (std::exchange(_lastCamPos, G::camera->getCenterPosition()) == G::camera->getCenterPosition())
        return;
    const Rect screen = Rect{0, 0, shell::StageUtil::stageWidth(), shell::StageUtil::stageHeight()}.inflated(
        kScreenMargin, kScreenMargin);
    // Owners are collected first and updated afterwards, because updateDisplay may lead to changes
    // in the map being walked.
    std::vector<script::UId> left;
    for (auto& [uid, household] : _households) {
        const Ref<WorldObject> owner = G::objects->getObject(uid);
        if (!owner || !owner->getNode())
            continue;
        const bool onScreen = screen.contains(owner->getNode()->derivedPosition());
        // Only the step from on screen to off screen counts, so an owner that has not been seen
        // since the last layout is not shuffled again. The margin around the screen puts the
        // rearrangement out of sight.
        if (std::exchange(household.wasOnScreen, onScreen) && !onScreen)
            left.push_back(uid);
    }
    for (const script::UId& uid : left)
        updateDisplay(uid);
}

} // namespace zanderly::world
