/*
 * Turns an object's asset records into asset views and sorts these into groups, one for each layer
 * in use or a single one under a given parent node. The asset views outlive the groups: reattach
 * throws the groups away and adds the same views to new ones, which sets up their clips again.
 * When an asset view's animation changes it calls readAnchors, which refreshes the offsets for the
 * interface, the additional views and the outline. Updates and visibility are also passed down to
 * the objects that this one owns.
 */
#include "views/objects/WorldObjectView.h"

#include "shell/Enums.h"
#include "shell/G.h"
#include "vexlin/clips/Clip.h"
#include "views/Layers.h"
#include "views/indicators/ListenerView.h"
#include "views/objects/AssetViewGroup.h"
#include "views/objects/OutlineView.h"
#include "world/objects/WorldObject.h"
#include "world/ownerships/OwnershipsManager.h"

namespace zanderly::views {
namespace {

/// The key of the one group of a view that is drawn inside another object.
constexpr std::string_view PARENT = "_PARENT_";
// An object must be more opaque than this to get an outline.
constexpr double kOpaque = 0.99;

// An unknown layer is reported as a content error, and the object is still drawn, on the object
// layer.
vexlin::Node& layerNamed(const std::string& name) {
    if (const Ref<vexlin::Node> layer = G::layers->byName(name))
        return *layer;
    G::handleContentError(shell::InfoType::MISSING_TUPLE, Value::record({{"table", "layers"}, {"id", name}}));
    return *G::layers->object;
}

Ref<world::IObjectView> makeView(world::WorldObject& object) {
    return make<WorldObjectView>(object);
}

const world::IObjectView::Registration kMaker(makeView);

} // namespace

WorldObjectView::WorldObjectView(world::WorldObject& object) : _object(object) {}

Ref<WorldObjectView> WorldObjectView::of(const world::WorldObject& object) {
    return object.view() ? &of(*object.view()) : nullptr;
}

void WorldObjectView::showListener(const Value& listenerId) {
    _object->showAdditionalView(ListenerView::request(listenerId));
}

std::vector<Ref<interaction::BaseComponent>> WorldObjectView::getComponents() const {
    std::vector<Ref<interaction::BaseComponent>> components;
    for (const Ref<AssetView>& asset : _assetViews)
        std::ranges::copy(asset->getComponents(), std::back_inserter(components));
    return components;
}

void WorldObjectView::init() {
    // Entries that are not records are skipped, so there can be fewer views than entries.
    for (const Value record : _object->getData()["assets"].items())
        if (record.isRecord())
            _assetViews.push_back(createAssetView(record));
    reattach();
    _object->additionalViews.loadPendingViews(*this);
    _object->cleanDirty();
}

void WorldObjectView::destroy() {
    // The outline hangs under a group's node and goes first. The groups go before the asset views,
    // whose clips they still have to take off their nodes.
    removeOutline();
    destroyGroups();
    _object->additionalViews.destroyViews();
    for (const Ref<AssetView>& view : std::exchange(_assetViews, {}))
        view->destroy();
}

Ref<AssetView> WorldObjectView::createAssetView(const Value& record) {
    return make<AssetView>(*_object, record, *this);
}

// While the parent group exists it takes each asset, whatever layer its record names.
std::string WorldObjectView::groupKeyOf(const AssetView& view) const {
    return _assetGroups.contains(PARENT) ? std::string(PARENT) : view.getLayer();
}

AssetViewGroup& WorldObjectView::groupOf(const AssetView& view) {
    std::string key = groupKeyOf(view);
    // The search gives either the group or the place where its key belongs, so a new one goes in
    // without a second search.
    auto group = _assetGroups.lower_bound(key);
    if (group == _assetGroups.end() || group->first != key) {
        auto made = make<AssetViewGroup>(*_object, layerNamed(key), getPosition());
        group = _assetGroups.emplace_hint(group, std::move(key), std::move(made));
    }
    return *group->second;
}

void WorldObjectView::destroyGroups() {
    // The map is emptied before the groups are destroyed, so nothing called meanwhile finds a
    // group that is going away.
    for (const auto& [key, group] : std::exchange(_assetGroups, {}))
        group->destroy();
}

void WorldObjectView::reattach(const Ref<vexlin::Node>& parent) {
    destroyGroups();
    // The parent group has to be in the map before the loop, because groupOf decides by its
    // presence.
    if (parent)
        _assetGroups.emplace(PARENT, make<AssetViewGroup>(*_object, *parent, getPosition()));
    for (const Ref<AssetView>& view : _assetViews)
        groupOf(*view).add(*view);
}

Ref<vexlin::Clip> WorldObjectView::getClip() const {
    return _assetViews.empty() ? nullptr : _assetViews.front()->getClip();
}

Ref<vexlin::Node> WorldObjectView::getNode() const {
    // Without assets, or before the main asset has a group, there is no node.
    const auto group = _assetViews.empty() ? _assetGroups.end() : _assetGroups.find(groupKeyOf(*_assetViews.front()));
    return group == _assetGroups.end() ? nullptr : &group->second->getNode();
}

Point WorldObjectView::getPosition() const {
    if (_position)
        return *_position;
    return _object->getMapPosition();
}

int WorldObjectView::getGuiX() const {
    // The position is made whole before the offset is added, and the sum is made whole again, so
    // the fraction of the position doesn't count towards the result.
    return toInt32(toInt32(_object->getPosition().x) + _guiOffset.value_or(Point{}).x);
}

int WorldObjectView::getGuiY() const {
    const Ref<vexlin::Clip> clip = getClip();
    // The anchor comes first, then the top of the main clip, and without a clip the object's own
    // height on the map.
    return toInt32(toInt32(_object->getPosition().y) + (_guiOffset ? _guiOffset->y
                                                        : clip     ? clip->getBounds().top()
                                                                   : 0));
}

Point WorldObjectView::getIngameHudCameraPosition() const {
    // Halfway between the two menu anchors: with (-40, -10) and (20, -30) the camera is aimed at
    // the object's position plus (-10, -20).
    if (_leftMenuOffset && _rightMenuOffset)
        return _object->getPosition() + interpolate(*_leftMenuOffset, *_rightMenuOffset, 0.5);
    const Ref<vexlin::Clip> clip = getClip();
    return _object->getPosition() + Point{0, clip ? clip->getBounds().center().y : 0};
}

// The view must have a clip. The interface offset is taken anew at each call and stays empty if
// the animation has no such anchor. The menu offsets are kept from the moment both are known, so
// later animations don't move the menus.
void WorldObjectView::readAnchors(AnimationViewBase& view) {
    _guiOffset.reset();
    const vexlin::Clip& clip = *view.getClip();
    for (int index = 0; clip.isAnimationFixed() && index < clip.numMetaNodes(); ++index) {
        const vexlin::MetaNode& anchor = clip.getMetaNode(index);
        const bool menusKnown = _leftMenuOffset && _rightMenuOffset;
        // The first anchor of this name wins; later ones in the same clip are ignored.
        if (anchor.name == "gui_anchor" && !_guiOffset)
            _guiOffset = {anchor.x, anchor.y};
        else if (anchor.name == "menu_left" && !menusKnown)
            _leftMenuOffset = {anchor.x, anchor.y};
        else if (anchor.name == "menu_right" && !menusKnown)
            _rightMenuOffset = {anchor.x, anchor.y};
    }
    // This comes after the loop, so that what is refreshed here finds the new offsets.
    _object->additionalViews.updateShown();
    if (_outline)
        _outline->update();
}

std::vector<std::string> WorldObjectView::getAnimationsNames() const {
    return _assetViews.empty() ? std::vector<std::string>() : _assetViews.front()->getAnimationsNames();
}

// Only the main asset plays. The object is marked because playing can change the animation stored
// in the asset's record.
void WorldObjectView::playAnimation(std::string_view name, bool force, const Value& params) {
    if (_assetViews.empty())
        return;
    _assetViews.front()->playAnimation(name, force, params);
    _object->markDirty(world::DirtySource::Assets);
}

void WorldObjectView::pushAsset(const Value& record) {
    // The new asset becomes the main one, and goes in front in its group too, so both orders
    // agree.
    AssetView& view = **_assetViews.insert(_assetViews.begin(), createAssetView(record));
    groupOf(view).add(view, true);
}

void WorldObjectView::dropAsset() {
    if (_assetViews.empty())
        return;
    AssetView& view = *_assetViews.front();
    _assetViews.erase(_assetViews.begin());
    groupOf(view).remove(view);
    view.destroy();
}

void WorldObjectView::updateView() {
    for (const auto& [key, group] : _assetGroups)
        group->update(getPosition());
    // Setting up the clip also applies the record's own visibility, so this can show an asset that
    // setVisibility had hidden.
    for (const Ref<AssetView>& view : _assetViews)
        view->setupClip();
    _object->additionalViews.loadPendingViews(*this);
    // Each child does the same for its own children, so the update runs down the whole tree of
    // ownership.
    for (const Ref<world::WorldObject>& child : G::ownerships->getChildren(_object->getUId()))
        child->updateView();
}

void WorldObjectView::setVisibility(bool visible) {
    for (const Ref<AssetView>& view : _assetViews)
        view->setVisible(visible);
    for (const Ref<world::WorldObject>& child : G::ownerships->getChildren(_object->getUId()))
        child->setVisibility(visible);
}

// Unlike the visibility, the alpha is not passed on to owned objects.
void WorldObjectView::setAlpha(double alpha) {
    for (const auto& [key, group] : _assetGroups)
        group->setAlpha(alpha);
}

// The groups are tried in the order of their keys and then the additional views, and the first hit
// wins. A view without a node is passed over.
Ref<vexlin::Node> WorldObjectView::hits(Point onStage) const {
    std::vector<Ref<vexlin::Node>> nodes;
    nodes.reserve(_assetGroups.size());
    for (const auto& [key, group] : _assetGroups)
        nodes.emplace_back(group->getNode());
    for (const Ref<world::IAdditionalView>& view : _object->additionalViews.shown())
        nodes.push_back(view->getNode());
    for (const Ref<vexlin::Node>& node : nodes)
        if (Ref<vexlin::Node> hit = node ? node->getHitNode(onStage.x, onStage.y) : nullptr)
            return hit;
    return nullptr;
}

void WorldObjectView::addOutline() {
    // A second call changes nothing while an outline exists. A hidden or see-through node gets
    // none, and neither does an object without a node.
    if (const Ref<vexlin::Node> node = getNode(); !_outline && node && node->isVisible() && node->alpha() > kOpaque)
        _outline = make<OutlineView>(*getClip(), *node);
}

void WorldObjectView::removeOutline() {
    if (_outline)
        std::exchange(_outline, nullptr)->destroy();
}

} // namespace zanderly::views
