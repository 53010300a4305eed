#pragma once

#include <map>
#include <optional>

namespace zanderly::gui {

class GUIContainer;
class IScrollableItem;

/// How an item looks at one position of a scroll view: `{.scaleX = 0.5, .scaleY = 0.5, .alpha = 0}`.
struct PositionParams {
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> alpha;
    std::optional<double> y;
    std::optional<double> offsetY;
};

/// Blends an item's look between those of the two positions that it stands between.
class PositionTables {
public:
    void set(int position, const PositionParams& params);
    /// The default stays.
    void clear() { _tables.clear(); }

    /// The first item gives the look of the positions without a table, for the properties named so far.
    void takeDefaultFrom(const GUIContainer& element, const IScrollableItem& item);
    void apply(GUIContainer& element, IScrollableItem& item, double place) const;

private:
    const PositionParams& at(double position) const;

    std::map<int, PositionParams> _tables;
    /// Holds some value for each property that any table has named.
    PositionParams _changeableProperties;
    std::optional<PositionParams> _default;
};

} // namespace zanderly::gui
