#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

#include <string>

namespace zanderly::gui {
class GUITextField;
}

/// What the screens of collections draw alike.
namespace zanderly::ui::collections {

/// The picture of a collection's element, from its row of "properties".
std::string elementImage(std::string_view element);
/// How many of an element the player holds, out of the one that an exchange takes: green once there is one.
Ref<gui::GUITextField> countLabel(double count, Size box);

} // namespace zanderly::ui::collections
