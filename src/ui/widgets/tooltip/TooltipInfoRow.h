#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::gui {
class GUIImage;
}

namespace zanderly::ui {

/// The facts about an object in one row around the origin, each a picture over a short text: its footprint, its price,
/// and what it does for its neighbours.
class TooltipInfoRow final : public gui::GUIContainer {
public:
    /// The cost is a resource list, or nothing.
    TooltipInfoRow(const Value& positioning, const Value& properties, const Value& cost = {});

    bool empty() const { return numChildren() == 0; }

private:
    void addItem(const Ref<gui::GUIImage>& picture, double scale, std::string_view text, std::string_view style);
    void addAreaSize(const Value& positioning);
    void addCost(const Value& cost);
    void addModifiers(const Value& positioning, const Value& properties);
};

} // namespace zanderly::ui
