#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::ui {

/// The paper map inside the frame: dotted paths, drawings above and below, and a plot for each expansion, six to a
/// row, the first row at the bottom and each row from the right.
class MapContentContainer final : public gui::GUIContainer {
public:
    static constexpr int EXP_ROW_COUNT = 6;
    static constexpr double EXP_OFFSET_HORIZONTAL = 282;
    static constexpr double EXP_OFFSET_VERTICAL = 284;

    /// The rows of "expansions", in the order of their cells.
    explicit MapContentContainer(Value expansions) : _expansions(std::move(expansions)) {}

    /// Each plot's place within the plot layer, by expansion id: a record of `x` and `y`.
    const Value& contentData() const { return _contentData; }
    /// Where a plot stands in the plot layer, by its place in the sorted rows.
    static Point plotPosition(std::size_t index);

    /// Measured from the drawings alone, which reach beyond the plots on both sides.
    double height() const override;
    double width() const override;

protected:
    void constructed() override;

private:
    const Value _expansions;
    const Value _contentData = Value::record();
    const Ref<gui::GUIContainer> _dashedLinesContainer = make<gui::GUIContainer>();
    const Ref<gui::GUIContainer> _topDrawingContainer = make<gui::GUIContainer>();
    const Ref<gui::GUIContainer> _bottomDrawingContainer = make<gui::GUIContainer>();
    const Ref<gui::GUIContainer> _expansionsContainer = make<gui::GUIContainer>();
};

} // namespace zanderly::ui
