#pragma once

#include "base/Value.h"

namespace zanderly::gui {
class GUIContainer;
}

/// Finds the controls that tutorial steps and hints point at, by their `containerId`, below a root in depth-first
/// pre-order; the root itself is never tested. Disposed and hidden elements count like any other.
namespace zanderly::quests::GUIElementFinder {

Ref<gui::GUIContainer> find(std::string_view id, const gui::GUIContainer& root);
std::vector<Ref<gui::GUIContainer>> findMultiple(std::string_view id, const gui::GUIContainer& root);
/// Throws "id must not be null" for an empty list or id.
std::vector<Ref<gui::GUIContainer>> findMultipleArray(const std::vector<std::string>& ids,
                                                      const gui::GUIContainer& root);
/// The ids of a content value that is one id or a list of them.
std::vector<std::string> idsOf(const Value& ids);

} // namespace zanderly::quests::GUIElementFinder
