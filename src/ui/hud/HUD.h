#pragma once

#include "base/Text.h"
#include "gui/GUIContainer.h"

#include <string_view>
#include <vector>

namespace zanderly::ui {

class HudElement;

/// The controls that frame the village, `G::gui`. Each element is pinned to an edge of the stage and shows by the lock
/// and the game modes of its row in "hud_elements". Besides its own elements, it holds the buttons that popups' entries
/// put on it (`HudButton`). A reload cleans the elements but never rebuilds them.
class HUD final : public gui::GUIContainer {
public:
    /// Where rewards fly that have no place of their own.
    static constexpr std::string_view DEFAULT_DROP_DESTINATION = "default_drop_destination";

    /// Called once the game has been initialised again.
    void reinitAfterReload();

    // Draw an element above the popups, or among the others again. An unknown type throws.
    void moveToTop(std::string_view type) const;
    void moveToDefault(std::string_view type) const;

    /// The point of the stage to which a reward of that id flies. There is none before the first village stands.
    std::optional<Point> getDropDestination(std::string_view dropType) const;

private:
    friend class HudElement;

    /// Kept in the element's own units, so that it follows a resize.
    struct DropDestination {
        Weak<HudElement> element;
        Point at;
    };

    void constructed() override;
    void addElement(const Ref<HudElement>& element, std::string_view type, Point anchor);
    HudElement& element(std::string_view type) const;
    void addDropDestination(std::string_view dropType, DropDestination destination);

    void initialize();
    void cleanBeforeReload();
    void followGameMode();
    void updateElementsVisibility();
    void updateElementsPositions();

    std::vector<Ref<HudElement>> _elements;
    text::Map<DropDestination> _dropDestinations;
};

} // namespace zanderly::ui
