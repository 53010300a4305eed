/*
 * Brings an object and its partners in an action to the front by moving their nodes into the move
 * layer, and dims what occupies the tiles around. create() undoes the present highlight, collects
 * those that must stay bright, then fades and lifts. Both steps record the earlier alpha or
 * parent, and undo() puts these back. The records are weak, so objects that have gone meanwhile
 * are passed over. The current highlight is kept in G::layers->highlight.
 */
#include "views/effects/ObjectHighlight.h"

#include "link/Content.h"
#include "script/language/Macro.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/ITarget.h"
#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/materials/MaterialManager.h"
#include "views/Layers.h"
#include "world/objects/WorldObject.h"
#include "world/ownerships/OwnershipsManager.h"
#include "world/tiles/Tile.h"

namespace zanderly::views {

using world::WorldObject;

namespace {

constexpr double kFadedAlpha = 0.4;

// Answers an empty list if the object has no schedule or its schedule no current macro. Members
// that have no world object are left out.
std::vector<Ref<WorldObject>> membersOfAction(const WorldObject& object) {
    std::vector<Ref<WorldObject>> members;
    const auto schedule = G::macros->getScheduleForTarget(object.getUId());
    if (const auto macro = schedule ? schedule->currentMacro() : nullptr) {
        for (const Ref<script::ITarget>& member : macro->getMembers()) {
            if (const auto memberObject = member ? member->worldObject() : nullptr)
                members.push_back(memberObject);
        }
    }
    return members;
}

void setMaterialOfChildren(const WorldObject& holder, vexlin::Material& material) {
    for (const Ref<WorldObject>& child : G::ownerships->getChildren(holder.getUId())) {
        if (const auto clip = child->getClip())
            clip->setMaterial(material);
    }
}

void moveTo(vexlin::Node& layer, vexlin::Node& node) {
    node.detachFromParent();
    layer.addChild(node);
}

} // namespace

void ObjectHighlight::create(const Ref<WorldObject>& object) {
    // Must come before anything is recorded: otherwise an object that is still faded would have
    // 0.4 noted as its earlier alpha and would stay dim for good.
    clean();
    if (!object || !object->positioning)
        return;
    const Objects members = membersOfAction(*object);
    Objects spared = members;
    // The holder is spared too, so that an object is not shown bright on top of a dimmed one that
    // holds it.
    spared.insert(spared.end(), {object, G::ownerships->getHolder(*object)});

    const Ref<ObjectHighlight> highlight = make<ObjectHighlight>();
    G::layers->highlight = highlight;
    highlight->fadeAround(*object, std::move(spared));
    highlight->lift(*object);
    for (const Ref<WorldObject>& member : members)
        highlight->lift(*member);
}

void ObjectHighlight::clean() {
    if (const auto highlight = G::layers ? std::exchange(G::layers->highlight, nullptr) : nullptr)
        highlight->undo();
}

void ObjectHighlight::fadeAround(const WorldObject& object, Objects spared) {
    const world::TileCoords middle = object.getMapTile();
    // Two pairs of offsets from the object's tile, rows first and then columns, with the upper end
    // left out: a row pair of -2 and 3 covers the five rows from -2 to 2.
    const Value range = G::cnt->getParameter("honey_hide_object_range");
    for (int row = range[0][0].toInt32(); row < range[0][1].toInt32(); ++row) {
        for (int column = range[1][0].toInt32(); column < range[1][1].toInt32(); ++column) {
            const world::TileCoords coords{.column = middle.column + column, .row = middle.row + row};
            const auto occupant = coords.inMap() ? G::getTileByCoords(coords)->collider() : nullptr;
            if (!occupant || !occupant->getNode() || std::ranges::find(spared, occupant) != spared.end())
                continue;
            // An occupant may be met again on another tile. Adding it here makes the second
            // meeting skip it, which keeps the first, true alpha on record. The list is this
            // method's own copy, so the caller's is not changed.
            spared.push_back(occupant);
            _hiddenObjects.push_back({occupant, occupant->getNode()->alpha()});
            occupant->setAlpha(kFadedAlpha);
            setMaterialOfChildren(*occupant, G::device->materialMgr().materialBasicAlphaDefault());
        }
    }
}

void ObjectHighlight::lift(WorldObject& object) {
    const auto node = object.getNode();
    // A node already under the move layer is skipped, so an object that is also listed among the
    // members is lifted once, and the move layer is never recorded as its earlier parent. Objects
    // with an ownership controller stay where they are.
    if (!node || node->isChildOf(*G::layers->move) || object.getController("controller_ownership"))
        return;
    _highlightedObjects.push_back({object, node->parent()});
    moveTo(*G::layers->move, *node);
}

void ObjectHighlight::undo() {
    for (const auto& [object, previousLayer] : _highlightedObjects) {
        const auto node = object ? object->getNode() : nullptr;
        // Only a node still under the move layer goes back; one that was moved elsewhere in the
        // meantime keeps its new place.
        if (node && previousLayer && node->isChildOf(*G::layers->move))
            moveTo(*previousLayer, *node);
    }
    for (const auto& [object, previousAlpha] : _hiddenObjects) {
        if (!object)
            continue;
        setMaterialOfChildren(*object, G::device->materialMgr().materialBasicDefault());
        object->setAlpha(previousAlpha);
    }
}

} // namespace zanderly::views
