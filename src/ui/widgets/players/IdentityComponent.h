#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::social {
class Identity;
}

namespace zanderly::ui {

/// One facet of a player, drawn from an identity that it follows through updates and merges.
///
///     add(make<IdentityAvatar>(id)->allowAlpha().create(), kCardAt);
class IdentityComponent : public gui::GUIContainer {
public:
    explicit IdentityComponent(std::string_view identityId) : _identityId(identityId) {}

    /// The identity shown now: the survivor of any merge since.
    Ref<social::Identity> identity() const;

    void dispose() override;

protected:
    void constructed() override;
    /// Starts redrawing at each update. A subclass's `create` calls it and then draws.
    void bind();
    virtual void updateView() {}
    virtual void updateIdentity(social::Identity& survivor);

private:
    void follow(social::Identity& identity);

    std::string _identityId;
    Weak<social::Identity> _identity;
    bool _bound = false;
};

} // namespace zanderly::ui
