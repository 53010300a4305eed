#pragma once

#include "ui/widgets/players/IdentityComponent.h"

namespace zanderly::economy {
class AlertUri;
}

namespace zanderly::ui {

class Badge;

/// The badge that a player wears, or nothing (or a blank one, if asked) while they wear none.
class IdentityBadge : public IdentityComponent {
public:
    explicit IdentityBadge(std::string_view identityId);

    /// The alert marker also shows for virtual alerts.
    IdentityBadge& setEnableVirtual(bool enabled);
    IdentityBadge& setUri(economy::AlertUri& uri);
    IdentityBadge& allowAlpha();
    IdentityBadge& showIfNone(bool show);
    IdentityBadge& create();

    void enable();
    void disable();

    Badge& badge() const { return *_badge; }

protected:
    void constructed() override;
    void updateView() override;
    std::vector<Ref<vexlin::Node>> touchNodes() const override;

private:
    void configure();

    const Ref<Badge> _badge;
    bool _showIfNone = false;
};

} // namespace zanderly::ui
