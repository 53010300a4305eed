#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::gui {
class GUIImage;
class GUITextField;
} // namespace zanderly::gui
namespace zanderly::platform {
class Bitmap;
}
namespace zanderly::world {
class WorldObject;
}

/// What the player can see of the interface, as of the last frame. The finders answer the topmost match, and throw if
/// there is none, saying what is on the screen.
namespace zanderly::screen {

/// Every visible element, in the order of drawing.
std::vector<Ref<gui::GUIContainer>> elements();

template <class Element>
std::vector<Ref<Element>> all() {
    std::vector<Ref<Element>> found;
    for (const Ref<gui::GUIContainer>& element : elements()) {
        if (const Ref<Element> match = element.as<Element>())
            found.push_back(match);
    }
    return found;
}

/// The visible texts that are not empty. An inline icon reads as a tab.
std::vector<std::string> texts();
/// Whether some visible text contains that.
bool shows(std::string_view part);
bool has(std::string_view containerId);

Ref<gui::GUIContainer> control(std::string_view containerId);
/// A text field that reads exactly so, or else one that contains it. A tap on it reaches the button beneath.
Ref<gui::GUIContainer> text(std::string_view wording);
/// The same for a localised text.
Ref<gui::GUIContainer> text(int number);

/// A point of the stage at which a touch reaches the element; for a text, its middle. Throws if it is covered.
Point pointOn(const gui::GUIContainer& element);
std::optional<Point> findPointOn(const gui::GUIContainer& element);
/// A point of the stage, clear of the element's touch area, at which a touch reaches nothing of it. Throws if the
/// element covers the stage.
Point pointBeside(const gui::GUIContainer& element);
/// Around everything of the element that a touch can hit, on the stage.
Rect touchArea(const gui::GUIContainer& element);
/// Around the letters of a text, on the stage; empty for an empty text.
Rect inkOf(const gui::GUIContainer& text);
/// How far the colour of a text's style stands out from what lies under its letters in a picture of the stage taken
/// without it: the lighter relative luminance over the darker, each plus 0.05, from 1 (none) to 21 (black on white).
double contrast(const gui::GUIContainer& text, Rect letters, const platform::Bitmap& ground);
/// The visible texts inside `within` whose letters overlap the area of the stage.
std::vector<std::string> textsUnder(Rect area, const gui::GUIContainer& within);
/// The smallest visible picture inside `within` under a point of the stage, if any.
Ref<gui::GUIImage> pictureAt(const gui::GUIContainer& within, Point stagePoint);
/// A point of the stage at which a touch reaches the object, if any does; none while it is off the map.
std::optional<Point> findPointOn(const world::WorldObject& object);

} // namespace zanderly::screen
