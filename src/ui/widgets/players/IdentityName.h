#pragma once

#include "ui/widgets/players/IdentityComponent.h"

namespace zanderly::ui {

class Name;

/// A player's name, or the word for a player without one. Text is always drawn with its transparency.
class IdentityName : public IdentityComponent {
public:
    explicit IdentityName(std::string_view identityId);

    IdentityName& setTextStyle(std::string_view style, int width, int height);
    IdentityName& setUpperCase();
    IdentityName& setLowerCase();
    IdentityName& create();

    const Name& name() const { return *_name; }

protected:
    void constructed() override;
    void updateView() override;

private:
    const Ref<Name> _name;
};

} // namespace zanderly::ui
