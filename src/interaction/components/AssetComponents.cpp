/*
 * Builds, shows and destroys the components of an asset's view as one list of parts, which the
 * caller keeps and passes back.
 */
#include "interaction/components/AssetComponents.h"

#include "interaction/components/BackgroundComponent.h"
#include "interaction/components/SequencialComponent.h"
#include "world/objects/WorldObject.h"

namespace zanderly::interaction {

AssetComponents::Parts AssetComponents::make(const Value& asset, world::WorldObject& object) {
    // The piece first, so that the index updates it before the ground.
    const Ref<BaseComponent> piece = SequencialComponent::createSequencialComponent(asset, object);
    const Ref<BaseComponent> ground = BackgroundComponent::createBackgroundComponent(asset, object);
    Parts parts;
    // The list runs ground first, the reverse of the creation order, and has no entry for a part
    // that the asset lacks.
    if (ground)
        parts.push_back(ground);
    if (piece)
        parts.push_back(piece);
    return parts;
}

void AssetComponents::setVisible(const Parts& parts, bool visible) {
    for (const Ref<BaseComponent>& part : parts)
        part->setVisible(visible);
    // setVisible only sets a flag, so the ground must update to lay or take up its pavements, once
    // the flags of all parts are set.
    for (const Ref<BaseComponent>& part : parts) {
        if (part.as<BackgroundComponent>())
            part->update();
    }
}

void AssetComponents::destroy(const Parts& parts) {
    for (const Ref<BaseComponent>& part : parts)
        part->destroy();
}

} // namespace zanderly::interaction
