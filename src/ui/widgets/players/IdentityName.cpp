/*
 * Shows one player's name by passing the bound identity's NAME property to a Name child, which
 * does the drawing. The child exists from the constructor on, so the style and case setters can
 * forward to it at once; create() then binds the identity and draws the first text.
 */
#include "ui/widgets/players/IdentityName.h"

#include "link/Content.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "ui/widgets/players/Name.h"

namespace zanderly::ui {
IdentityName::IdentityName(std::string_view identityId) : IdentityComponent(identityId), _name(make<Name>()) {}

void IdentityName::constructed() {
    IdentityComponent::constructed();
    addChild(*_name);
}

IdentityName& IdentityName::setTextStyle(std::string_view style, int width, int height) {
    _name->setTextStyle(style, width, height);
    return *this;
}

IdentityName& IdentityName::setUpperCase() {
    _name->setUpperCase();
    return *this;
}

IdentityName& IdentityName::setLowerCase() {
    _name->setLowerCase();
    return *this;
}

IdentityName& IdentityName::create() {
    bind();
    updateView();
    return *this;
}

void IdentityName::updateView() {
    // A missing or empty name falls back to the VILLAGER text, so the field is not left blank for
    // that reason.
    const std::string name = identity()->getProperties().obtain(shell::IdentityProperty::NAME).textOr();
    _name->setName(name.empty() ? G::cnt->getLockit(TextIds::VILLAGER) : name);
    _name->update();
}

} // namespace zanderly::ui
