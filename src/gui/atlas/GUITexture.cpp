/*
 * Counts the users of one texture by address and gives the texture back to its manager when none
 * is left. Freeing waits for the upload, and the users are checked again at that moment, so an
 * image that arrives in between keeps the texture.
 */
#include "gui/atlas/GUITexture.h"

#include "gui/atlas/GUITextureManager.h"
#include "vexlin/textures/TextureResource.h"

namespace zanderly::gui {

GUITexture::GUITexture(GUITextureManager& manager, vexlin::TextureResource& resource)
    : _manager(manager), _resource(resource) {}

void GUITexture::constructed() {
    Object::constructed();
    _resource->addListener(vexlin::events::kTextureUploaded, this, [this] { _uploaded.dispatch(); });
}

bool GUITexture::isReady() const {
    return _resource && _resource->isLoaded();
}

void GUITexture::addUser(Object& user) {
    if (isValid())
        _users.insert_or_assign(&user, Weak<Object>(user));
}

void GUITexture::removeUser(const Object& user) {
    if (_users.erase(&user) > 0)
        callWhenTextureReady(this, &GUITexture::freeIfUnused);
}

// Images that were dropped without being disposed are forgotten on the way.
bool GUITexture::hasUsers() {
    // Stops at the first living user, since one is enough to keep the texture.
    while (!_users.empty() && !_users.begin()->second)
        _users.erase(_users.begin());
    return !_users.empty();
}

void GUITexture::freeIfUnused() {
    if (!_canBeFreed || hasUsers())
        return;
    endSubscriptions();
    _uploaded.removeAll();
    // Emptied before the manager is called, so the texture already counts as invalid while its
    // entry is being dropped.
    const Ref<vexlin::TextureResource> freed = std::exchange(_resource, nullptr);
    _manager->disposeTexture(freed->id());
}

} // namespace zanderly::gui
