/*
 * Shows the badge stored in a player's properties and redraws it when the identity updates. A
 * single method, configure, translates the stored record into settings of an inner Badge; create
 * and updateView both run it before they let the badge draw, so the first drawing and later ones
 * follow the same rules. Most setters pass their option on to the inner badge, while showIfNone is
 * kept for configure to read.
 */
#include "ui/widgets/players/IdentityBadge.h"

#include "shell/Enums.h"
#include "social/Identity.h"
#include "social/IdentityData.h"
#include "ui/widgets/alerts/Badge.h"

namespace zanderly::ui {
namespace {

constexpr std::string_view kNoBadgeStyle = "no_badge";
constexpr Point kMarkerAt{65, -45};

} // namespace

IdentityBadge::IdentityBadge(std::string_view identityId) : IdentityComponent(identityId), _badge(make<Badge>()) {}

void IdentityBadge::constructed() {
    IdentityComponent::constructed();
    addChild(*_badge);
}

IdentityBadge& IdentityBadge::setEnableVirtual(bool enabled) {
    _badge->setEnableVirtual(enabled);
    return *this;
}

IdentityBadge& IdentityBadge::setUri(economy::AlertUri& uri) {
    _badge->setUri(uri);
    return *this;
}

IdentityBadge& IdentityBadge::allowAlpha() {
    _badge->allowAlpha();
    return *this;
}

IdentityBadge& IdentityBadge::showIfNone(bool show) {
    _showIfNone = show;
    return *this;
}

IdentityBadge& IdentityBadge::create() {
    bind();
    configure();
    _badge->create();
    return *this;
}

void IdentityBadge::updateView() {
    configure();
    _badge->update();
}

void IdentityBadge::configure() {
    const Value worn = identity()->getProperties().obtain(shell::IdentityProperty::BADGE);
    // An empty record stands in when nothing is worn, so the wrapper is built on a record either
    // way.
    const social::IdentityBadgeData badge(worn.isRecord() ? worn : Value::record());
    // A tier that the content no longer has is shown as no badge at all.
    const Value tier = worn.isRecord() ? badge.getData() : Value();
    if (tier.isRecord()) {
        _badge->setId(badge.getId().toText());
        _badge->setAnimalId(badge.getAnimalId().textOr());
        _badge->setStyle(tier["image"].textOr());
        _badge->setVisible(true);
    } else {
        // The same inner badge is reused at each update, so the ids of one worn earlier have to be
        // cleared.
        _badge->setId("");
        _badge->setAnimalId("");
        _badge->setStyle(kNoBadgeStyle);
        _badge->setVisible(_showIfNone);
    }
    _badge->setMarkerProperties(kMarkerAt);
    _badge->allowAlpha();
}

void IdentityBadge::enable() {
    _badge->enable();
}

void IdentityBadge::disable() {
    _badge->disable();
}

std::vector<Ref<vexlin::Node>> IdentityBadge::touchNodes() const {
    return {_badge->node()};
}

} // namespace zanderly::ui
