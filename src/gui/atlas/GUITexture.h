#pragma once

#include "base/Signal.h"

#include <unordered_map>

namespace zanderly::vexlin {
class TextureResource;
}

namespace zanderly::gui {

class GUITextureManager;

/// A sheet, or a picture made at run time. It frees itself when the last image that showed it has left.
class GUITexture : public virtual Object {
public:
    GUITexture(GUITextureManager& manager, vexlin::TextureResource& resource);

    /// Empty once the texture has been freed.
    const Ref<vexlin::TextureResource>& getTextureResource() const { return _resource; }
    bool isValid() const { return static_cast<bool>(_resource); }
    /// Whether it is on the GPU.
    bool isReady() const;

    void keepForever() { _canBeFreed = false; }
    void addUser(Object& user);
    void removeUser(const Object& user);

    /// Calls a method or closure of the owner once: now if the texture is ready, otherwise when it is.
    template <class Owner, class Callback>
    void callWhenTextureReady(Owner* owner, Callback callback) {
        if (!isReady())
            _uploaded.addOnce(owner, std::move(callback));
        else if constexpr (Method<Callback>)
            (owner->*callback)();
        else
            callback();
    }

    /// Withdraws the owner's waiting callbacks.
    void unregister(const Object* owner) { _uploaded.removeOwner(owner); }

private:
    void constructed() override;
    bool hasUsers();
    void freeIfUnused();

    Weak<GUITextureManager> _manager;
    Ref<vexlin::TextureResource> _resource;
    std::unordered_map<const Object*, Weak<Object>> _users;
    Signal<> _uploaded;
    bool _canBeFreed = true;
};

} // namespace zanderly::gui
