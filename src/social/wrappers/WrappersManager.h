#pragma once

#include "social/wrappers/Wrappers.h"

namespace zanderly::social {

/// The wrappers of the outside services, found by type or by face. The service that the player logged in to last comes
/// first among those that offer a face. The services that keep achievements hear of the player's from it.
class WrappersManager : public virtual Object {
public:
    /// Registers the social network and the games service, and so starts both.
    WrappersManager();

    void registerWrapper(IWrapper& wrapper);
    /// Puts the wrapper first in the order of preference.
    void setDefault(const IWrapper& wrapper);

    Ref<IWrapper> getWrapper(std::string_view type) const;

    /// The first wrapper, in the order of preference, that has the face; none if no wrapper has it.
    template <class Face>
    Ref<Face> getDefault() const {
        for (const std::string& type : _order) {
            if (Ref<Face> wrapper = getWrapper(type).template as<Face>())
                return wrapper;
        }
        return nullptr;
    }

    template <class Face>
    std::vector<Ref<Face>> getWrappers() const {
        std::vector<Ref<Face>> found;
        for (const std::string& type : _order) {
            if (Ref<Face> wrapper = getWrapper(type).template as<Face>())
                found.push_back(std::move(wrapper));
        }
        return found;
    }

protected:
    void constructed() override;

private:
    void postAtLogins();
    void stopPostingAtLogins();
    /// Hands every group to a service that keeps achievements, once the player has logged in to it.
    void postAll(const std::string& type);
    void post(const quests::Achievement& achievement);

    text::Map<Ref<IWrapper>> _wrappers;
    std::vector<std::string> _order;
};

} // namespace zanderly::social
