#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/images/GUIImage.h"
#include "gui/scroll/SwipeUtil.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/map/ContentScrollView.h"
#include "ui/popups/map/MapContent.h"
#include "world/expansions/ExpansionManager.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

using gui::GUIContainer;

constexpr std::string_view EXPANSIONS_MAP_POPUP_CONTENT_SWIPE = "exp_map_popup_cnt_swipe";
/// What the ornament bands take from the frame's height.
constexpr double scrollViewOffset = 286;

/// Wide enough to cover any screen around the sheet.
constexpr double kBackdropScale = 60;

constexpr Rect kTitleBox{-288, -725, 576, 118};

// The sheet with its stains, torn edges, older sides and the drawings in its margins; the frame's measure is that
// of the sheet.
constexpr gui::GUIUtil::Decoration kFrame[] = {
    {"window_plots_map_bkgd", {0, 0}},
    {"window_plots_map_paper_fill", {-520, -260}, {1, 1}, -8},
    {"window_plots_map_paper_fill", {470, 250}, {-1.1, 1}, 6},
    {"window_plots_map_paper_fill", {-300, 420}, {0.8, 0.7}},
    {"window_plots_map_torn_edge", {-980, 0}},
    {"window_plots_map_torn_edge", {980, 0}, {-1, 1}},
    {"window_plots_map_paper_side", {-905, 0}},
    {"window_plots_map_paper_side", {905, 0}, {-1, 1}},
    {"window_plots_map_side_drawing_ship", {-912, -330}},
    {"window_plots_map_side_drawing_whale", {-908, 60}, {-1, 1}},
    {"window_plots_map_side_drawing_anchor", {-915, 400}, {1, 1}, -10},
    {"window_plots_map_side_drawing_star", {912, -320}},
    {"window_plots_map_side_drawing_eagle", {908, 10}, {-1, 1}},
    {"window_plots_map_side_drawing_peaks", {912, 380}},
    {"windows_ornament_ur", {880, -600}},
    {"window_plots_map_blende_side", {-930, 0}},
    {"window_plots_map_blende_side", {930, 0}, {-1, 1}},
};

// Over the map's lower and upper edges, hiding what scrolls beyond the window.
constexpr gui::GUIUtil::Decoration kBottomOrnaments[] = {
    {"window_plots_map_shade_light", {0, 810}},        {"window_plots_map_shadow", {0, 600}},
    {"window_plots_map_paper_roll", {0, 700}},         {"window_plots_map_paper_roll_left", {-960, 700}},
    {"window_plots_map_paper_roll_right", {960, 700}}, {"window_plots_map_leaves", {-820, 660}},
    {"window_plots_map_flowers", {780, 668}},
};
constexpr gui::GUIUtil::Decoration kTopOrnaments[] = {
    {"window_plots_map_shade_dark", {0, -810}},
    {"window_plots_map_shadow", {0, -600}, {1, -1}},
    {"window_plots_map_paper_roll", {0, -700}, {1, -1}},
    {"window_plots_map_paper_roll_left", {-960, -700}, {1, -1}},
    {"window_plots_map_paper_roll_right", {960, -700}, {1, -1}},
    {"window_plots_map_leaves", {680, -668}, {-1, 1}},
};

/// The rows of "expansions" by their cells: by row, then by column.
Value sortedExpansions() {
    const Value table = G::cnt->getTable(T::EXPANSION, true);
    std::vector<Value> rows;
    for (const Value row : table.items())
        rows.push_back(row);
    const auto key = [](const Value& row) {
        const Value cell = row["popup_params"]["cell"];
        return std::pair(cell["row"].toNumber(), cell["col"].toNumber());
    };
    std::ranges::stable_sort(rows, [&](const Value& a, const Value& b) { return key(a) < key(b); });
    return Value::listOf(std::move(rows));
}

/// The map of every expansion, which scrolls up and down and opens on the last one unlocked. A tap on a plot that is
/// not open yet shows that expansion in the village.
class ExpansionsMapPopup final : public PopupWindow {
public:
    /// What shows beside the sheet, the village and the HUD, takes no touch while the map is open.
    Ref<gui::GUIImage> getBlend() override { return backdrop("popup_big_blende", kBackdropScale); }
    bool isBlendSwipeActive() const override { return false; }
    void dispose() override;

private:
    void constructed() override;
    void setupScrollView();
    std::optional<std::string> lastUnlockedExpansion() const;

    Value _expansions;
    Ref<GUIContainer> _mainContainer;
    Ref<MapContentContainer> _content;
    Ref<ContentScrollView> _scrollView;
    Ref<GUIContainer> _bottomOrnamentContainer;
    Ref<GUIContainer> _topOrnamentContainer;
};

void ExpansionsMapPopup::constructed() {
    PopupWindow::constructed();
    _expansions = sortedExpansions();
    _mainContainer = add(make<GUIContainer>());
    _mainContainer->setMouseEnabled(false);
    gui::GUIUtil::addDecorations(*_mainContainer, kFrame);
    setupScrollView();
    _bottomOrnamentContainer = add(make<GUIContainer>());
    _bottomOrnamentContainer->containerId = ControlIds::MAP_BOTTOM_EDGE;
    gui::GUIUtil::addDecorations(*_bottomOrnamentContainer, kBottomOrnaments);
    _topOrnamentContainer = add(make<GUIContainer>());
    _topOrnamentContainer->containerId = ControlIds::MAP_TOP_EDGE;
    gui::GUIUtil::addDecorations(*_topOrnamentContainer, kTopOrnaments);
    gui::GUIUtil::addLabel(*this, G::cnt->getLockit(TextIds::YOUR_LAND), "vignette_brown_95", kTitleBox);
    addCloseButton();

    G::swipeUtil->registerForSwiping(
        this, EXPANSIONS_MAP_POPUP_CONTENT_SWIPE, gui::SwipeAxis::Y,
        {.start =
             [this](Point) {
                 _scrollView->stop();
                 return true;
             },
         .move = [this](const gui::Swipe& swipe) { _scrollView->moveBy(swipe.swipeOffset); },
         .end =
             [this](const gui::Swipe& swipe) { _scrollView->moveByWithInertia(swipe.timeOffset, swipe.swipeOffset); }});
}

void ExpansionsMapPopup::setupScrollView() {
    _scrollView = make<ContentScrollView>();
    _content = make<MapContentContainer>(_expansions);
    // In the popup's own units, as the whole popup is scaled.
    _scrollView->initialize(*_content, _content->contentData(), {0, _mainContainer->height() - scrollViewOffset});
    if (const std::optional<std::string> last = lastUnlockedExpansion())
        _scrollView->moveTo(*last);
    add(_scrollView);
}

std::optional<std::string> ExpansionsMapPopup::lastUnlockedExpansion() const {
    for (std::size_t index = _expansions.size(); index-- > 0;) {
        const std::string id = _expansions[index]["id"].textOr();
        if (G::expansions->isUnlocked(id))
            return id; // NOLINT(performance-no-automatic-move): a short id, copied once as the map opens
    }
    return std::nullopt;
}

void ExpansionsMapPopup::dispose() {
    PopupWindow::dispose();
    G::swipeUtil->unregisterFromSwiping(this, EXPANSIONS_MAP_POPUP_CONTENT_SWIPE);
}

const PopupEntry<ExpansionsMapPopup> kEntry(PopupEnum::EXPANSIONS_MAP_POPUP);

} // namespace
} // namespace zanderly::ui
