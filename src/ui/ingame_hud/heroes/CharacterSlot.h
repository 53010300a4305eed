#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::ui {

/// One fighter of a bout: a portrait, with a name and a row of hearts towards the middle of the screen.
class CharacterSlot final : public gui::GUIContainer {
public:
    enum Alignment { ALIGN_LEFT = 1, ALIGN_RIGHT = -1 };

    CharacterSlot(world::WorldObject& character, Alignment alignment);

    /// The name and the hearts.
    void setAdditionalVisible(bool visible);
    /// Brings in the name, and then heart after heart.
    void animateAdditional();

private:
    void constructed() override;
    void update(std::string_view key, const Value& oldValue, const Value& newValue);
    void showHearts(std::int32_t health);

    Ref<world::WorldObject> _character;
    Alignment _alignment;
    Ref<GUIContainer> _name;
    /// Nearest to the portrait first.
    Ref<GUIContainer> _hearts;
};

} // namespace zanderly::ui
