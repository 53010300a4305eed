#include "views/objects/AssetView.h"

#include "interaction/components/BackgroundComponent.h"
#include "interaction/components/SequencialComponent.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/WorldEvents.h"
#include "vexlin/clips/Clip.h"
#include "world/objects/WorldObject.h"

namespace zanderly::views {

AssetView::AssetView(world::WorldObject& object, Value assetData) : _object(object), _assetData(std::move(assetData)) {
    setStageSource(object);
}

void AssetView::constructed() {
    AnimationViewBase::constructed();
    _sequencial = interaction::SequencialComponent::createSequencialComponent(_assetData, *_object);
    _background = interaction::BackgroundComponent::createBackgroundComponent(_assetData, *_object);
}

interaction::Components AssetView::getComponents() const {
    interaction::Components components;
    if (_background)
        components.push_back(_background);
    if (_sequencial)
        components.push_back(_sequencial);
    return components;
}

std::string AssetView::getLayer() const {
    const Value layer = _assetData["properties"]["layer"];
    return layer.truthy() ? layer.toText() : "object";
}

void AssetView::setVisible(bool visible) {
    if (!getClip())
        return;
    if (visible)
        _nodeOwner->addClip(*this, *getClip());
    else
        _nodeOwner->removeClip(*this, *getClip());
    if (_sequencial)
        _sequencial->setVisible(visible);
    if (_background) {
        _background->setVisible(visible);
        _background->update();
    }
}

void AssetView::setupClip() {
    updateAnimation(_assetData["id"].textOr(), _assetData["animation"].textOr());
    setVisible(isVisible());
}

std::string AssetView::playAnimation(std::string_view name, bool force, const Value& overrides) {
    std::string resting = AnimationViewBase::playAnimation(name, force, overrides);
    _assetData.set("animation", resting);
    return resting;
}

void AssetView::destroy() {
    for (const Ref<interaction::BaseComponent>& component : getComponents())
        component->destroy();
    AnimationViewBase::destroy();
}

void AssetView::createClip(std::string_view clipName) {
    AnimationViewBase::createClip(clipName);
    getClip()->addListener(vexlin::events::kLabelReached, this, &AssetView::handleLabel);
}

void AssetView::handleLabel(const std::string& label) {
    if (const std::size_t split = label.find('_'); split != std::string::npos && _object)
        G::eventBus->dispatchEvent(
            shell::AnimationEvent(label.substr(0, split), label.substr(split + 1), _object.lock()));
}

} // namespace zanderly::views
