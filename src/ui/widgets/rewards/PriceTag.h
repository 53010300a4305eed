#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

#include <string_view>
#include <vector>

namespace zanderly::gui {
class GUIImage;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::ui {

/// What something costs, one small picture and amount for each resource in a row, so that a player sees the price
/// before paying it. The row is laid out again once its amounts are measured in their font.
class PriceTag final : public gui::GUIContainer {
public:
    enum class Anchor { Centre, Right };

    /// The cost is a resource list ([property id, amount] pairs); an empty one shows nothing. The origin is the row's
    /// middle or its right end.
    explicit PriceTag(Value cost, Anchor anchor = Anchor::Centre);

    /// A picture behind the row, stretched to the row's width and a margin. Its own width is given.
    PriceTag& setBackdrop(std::string_view asset, double assetWidth, double margin);

    bool empty() const { return _entries.empty(); }

    /// The price of a row of "packets", or of nothing.
    static Value costOfPacket(const Value& packetId);

protected:
    void constructed() override;

private:
    struct Entry {
        Ref<gui::GUIImage> picture;
        Ref<gui::GUITextField> amount;
    };

    void layOut();

    const Value _cost;
    const Anchor _anchor;
    std::vector<Entry> _entries;
    Ref<gui::GUIImage> _backdrop;
    double _backdropWidth = 0;
    double _margin = 0;
    double _width = 0;
};

} // namespace zanderly::ui
