/*
 * Draws the map in layers, dotted paths first, then the drawings, then the plots, and notes each
 * plot's position by expansion id for whoever scrolls to it. A plot's place follows from its index
 * alone, so the order of the rows handed in decides the map. Each plot chooses between photo and
 * lock once, when built, but looks up its expansion again when tapped. The map's size comes from
 * the drawings, so moving the outermost ones changes how far it can scroll.
 */
#include "ui/popups/map/MapContent.h"

#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUITextField.h"
#include "interaction/locks/LockManager.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/events/ShowMeEvent.h"
#include "world/expansions/ExpansionManager.h"

#include <cmath>

namespace zanderly::ui {
namespace {

using gui::GUIContainer;

// Index 0, the right end of the bottom row; the sixth plot of a row stands at 712 - 5 * 282 =
// -698.
constexpr Point kFirstPlot{712, 453};
// Shifts all plots at once against the drawings: the bottom row, at 453 in its layer, stands at
// 737 on the map.
constexpr double kPlotLayerY = 284;

constexpr double kLockedAlpha = 0.4;
constexpr Point kLockAt{0, -40};
// The left edge, -114.5, is half of 229, which centres the text on the plot.
constexpr Rect kLockTextBox{-114.5, 40, 229, 43};
constexpr Point kSinglePictureScale{1.2, 1.2};
constexpr Point kDoublePictureScale{1.12, 1.2};
/// The polaroid's frame pieces are the animal notebook's, whose photo box is 453 by 414; the same pieces must fit a
/// plot of 266, so the map draws them at this size, and its pictures are painted for the frame's window at it.
constexpr Point kFrameScale{0.6, 0.6};

// Above the plots: woods at both sides, the ruins of an old town, hills, a mine with its miners, roads and camps.
constexpr gui::GUIUtil::Decoration kTopDrawings[] = {
    {"window_plots_map_drawing_tree", {-880, -880}, {0.9, 0.9}},
    {"window_plots_map_drawing_tree", {-800, -930}, {-1, 1}},
    {"window_plots_map_drawing_tree", {-720, -870}, {0.8, 0.8}},
    {"window_plots_map_drawing_tree", {-860, -1010}, {-0.8, 0.8}},
    {"window_plots_map_drawing_tree", {-770, -1060}, {1, 1}},
    {"window_plots_map_drawing_tree", {-680, -990}, {0.7, 0.7}},
    {"window_plots_map_drawing_tree", {-880, -1140}, {0.9, 0.9}},
    {"window_plots_map_drawing_tree", {880, -890}, {-1, 1}},
    {"window_plots_map_drawing_tree", {800, -860}, {0.8, 0.8}},
    {"window_plots_map_drawing_tree", {720, -920}, {0.9, 0.9}},
    {"window_plots_map_drawing_tree", {860, -1020}, {0.8, 0.8}},
    {"window_plots_map_drawing_tree", {770, -1080}, {-1, 1}},
    {"window_plots_map_drawing_tree", {690, -1020}, {0.7, 0.7}},
    {"window_plots_map_drawing_tree", {880, -1150}, {-0.9, 0.9}},
    {"window_plots_map_drawing_tree", {-160, -890}, {0.7, 0.7}},
    {"window_plots_map_drawing_tree", {330, -1120}, {-0.7, 0.7}},
    {"window_plots_map_drawing_tree", {-330, -1000}, {0.8, 0.8}},
    {"window_plots_map_drawing_tree", {130, -1210}, {0.6, 0.6}},
    {"window_plots_map_drawing_ruins", {-470, -1150}, {1, 1}},
    {"window_plots_map_drawing_column", {-330, -1190}, {0.8, 0.8}},
    {"window_plots_map_drawing_column", {-610, -1200}, {-0.7, 0.7}},
    {"window_plots_map_drawing_ruins", {560, -1170}, {-0.9, 0.9}},
    {"window_plots_map_drawing_rocks", {450, -1220}, {0.6, 0.6}},
    {"window_plots_map_drawing_hill", {-120, -1190}, {1, 1}},
    {"window_plots_map_drawing_hill", {260, -1240}, {-0.8, 0.8}},
    {"window_plots_map_drawing_hill", {-760, -1230}, {-0.7, 0.7}},
    {"window_plots_map_drawing_hill", {720, -1235}, {0.6, 0.6}},
    {"window_plots_map_drawing_mine", {60, -1060}, {1, 1}},
    {"window_plots_map_drawing_miner", {190, -990}, {0.9, 0.9}},
    {"window_plots_map_drawing_miner", {-60, -960}, {-0.8, 0.8}},
    {"window_plots_map_drawing_cart", {260, -900}, {0.8, 0.8}},
    {"window_plots_map_drawing_rocks", {-20, -1120}, {-0.7, 0.7}},
    {"window_plots_map_drawing_road", {-430, -890}, {1, 1}, -12},
    {"window_plots_map_drawing_road", {470, -880}, {1, 1}, 14},
    {"window_plots_map_drawing_road", {40, -827}, {0.7, 0.7}, 4},
    {"window_plots_map_drawing_road", {-180, -1110}, {-0.7, 0.7}, 22},
    {"window_plots_map_drawing_tent", {-230, -1040}, {0.9, 0.9}},
    {"window_plots_map_drawing_tent", {420, -1000}, {-0.9, 0.9}},
    {"window_plots_map_drawing_rocks", {-560, -1020}, {0.7, 0.7}},
    {"window_plots_map_drawing_well", {300, -1080}, {0.7, 0.7}},
    {"window_plots_map_drawing_well", {-450, -1020}, {-0.6, 0.6}},
};

// Below them: a river with its bridge, reeds and fish, stumps and a grove.
constexpr gui::GUIUtil::Decoration kBottomDrawings[] = {
    {"window_plots_map_drawing_river", {-640, 1040}, {1, 1}},
    {"window_plots_map_drawing_river", {-90, 1070}, {-1, 1}},
    {"window_plots_map_drawing_river", {460, 1040}, {1, 1}},
    {"window_plots_map_drawing_bridge", {-360, 1040}, {0.8, 0.8}},
    {"window_plots_map_drawing_stump", {-860, 900}, {1, 1}},
    {"window_plots_map_drawing_stump", {660, 890}, {-0.9, 0.9}},
    {"window_plots_map_drawing_stump", {-230, 1230}, {0.8, 0.8}},
    {"window_plots_map_drawing_stump", {150, 920}, {-0.8, 0.8}},
    {"window_plots_map_drawing_stump", {860, 1180}, {0.8, 0.8}},
    {"window_plots_map_drawing_tree", {860, 990}, {1, 1}},
    {"window_plots_map_drawing_tree", {780, 1130}, {-0.8, 0.8}},
    {"window_plots_map_drawing_tree", {-880, 1150}, {0.9, 0.9}},
    {"window_plots_map_drawing_tree", {-760, 1240}, {-0.8, 0.8}},
    {"window_plots_map_drawing_tree", {-520, 900}, {0.7, 0.7}},
    {"window_plots_map_drawing_tree", {400, 890}, {0.8, 0.8}},
    {"window_plots_map_drawing_tree", {-100, 1240}, {-0.7, 0.7}},
    {"window_plots_map_drawing_tree", {560, 1230}, {0.8, 0.8}},
    {"window_plots_map_drawing_tree", {-400, 1210}, {0.7, 0.7}},
    {"window_plots_map_drawing_tree", {20, 876}, {-0.6, 0.6}},
    {"window_plots_map_drawing_reeds", {-700, 960}, {0.8, 0.8}},
    {"window_plots_map_drawing_reeds", {240, 1000}, {-0.8, 0.8}},
    {"window_plots_map_drawing_reeds", {-20, 1150}, {0.7, 0.7}},
    {"window_plots_map_drawing_reeds", {690, 1100}, {-0.7, 0.7}},
    {"window_plots_map_drawing_reeds", {-500, 1130}, {0.7, 0.7}},
    {"window_plots_map_drawing_fish", {-200, 1080}, {0.7, 0.7}},
    {"window_plots_map_drawing_fish", {560, 1040}, {-0.6, 0.6}},
    {"window_plots_map_drawing_duck", {90, 1090}, {0.7, 0.7}},
    {"window_plots_map_drawing_boat", {320, 1253}, {0.8, 0.8}},
    {"window_plots_map_drawing_rocks", {-610, 1230}, {-0.6, 0.6}},
    {"window_plots_map_drawing_rocks", {260, 1180}, {0.6, 0.6}},
    {"window_plots_map_drawing_rocks", {720, 930}, {-0.5, 0.5}},
};

// Dotted paths from the plots up to the ruins, the mine and the camp, and down to the river.
struct Path {
    Point from;
    // Direction of the walk and turn of each dash alike. Y grows downwards, so -56.5 climbs to the
    // right and -148 climbs to the left.
    double degrees;
    // Counts the first dash too: 8 dashes set 46 apart span 7 * 46 = 322 units.
    int dashes;
};
constexpr double kDashStep = 46;
constexpr Path kPaths[] = {
    {{-700, -830}, -56.5, 8}, {{-90, -830}, -57.2, 6}, {{720, -830}, -148, 8},
    {{-560, 1230}, -56.5, 8}, {{180, 1250}, -57.2, 7}, {{700, 1240}, -148, 8},
};

/// The frame of one plot, which is its only touch target, with a photo or its lock.
class ExpansionContainer final : public GUIContainer {
public:
    explicit ExpansionContainer(Value data) : _data(std::move(data)) {}

    void dispose() override {
        // The tap listener belongs to this plot, so it is taken off before the base class disposes
        // of anything. The check covers a plot whose frame was not made yet.
        if (_windowContainer)
            _windowContainer->removeListenersOf(this);
        GUIContainer::dispose();
    }

private:
    void constructed() override;
    void addPolaroid(const Value& place, bool greyed);
    void addLock();
    void onTouch();

    Value _data;
    Ref<gui::GUIImage> _windowContainer;
};

// The frame goes in first, so that photo or lock lies over it. Both have touches switched off,
// which leaves the tap to the frame.
void ExpansionContainer::constructed() {
    GUIContainer::constructed();
    _windowContainer = add(gui::asset("window_plots_map_container", {.center = true, .allowAlpha = true}));
    _windowContainer->containerId = ControlIds::named(ControlIds::PLOT_PREFIX, _data["id"].toText());
    _windowContainer->onTap(this, &ExpansionContainer::onTouch);
    if (!_data.has("popup_params"))
        G::handleContentError(shell::InfoType::MISSING_PROPERTIES,
                              Value::record({{"table", T::EXPANSION}, {"id", _data["id"]}, {"field", "popup_params"}}));
    // Three looks come out of two questions: an unlocked expansion shows its photo in colour, one
    // whose locks are met but which is not unlocked yet shows it grey, and one with locks still
    // unmet shows the lock and its text.
    const bool unlocked = G::expansions->isUnlocked(_data["id"].textOr());
    if (unlocked || G::unlockMgr->isUnlocked(_data["locks"]))
        addPolaroid(_data["popup_params"]["polaroid_position"], !unlocked);
    else
        addLock();
}

void ExpansionContainer::addPolaroid(const Value& place, bool greyed) {
    const std::string type = place["type"].textOr();
    const bool isDouble = type == "double";
    // Any other type leaves the plot with its bare frame.
    if (!isDouble && type != "single")
        return;
    const auto group = add(make<GUIContainer>(), {place["x"].toNumber(), place["y"].toNumber()});
    group->setMouseEnabled(false);
    const double turn = place["rot"].toNumber();
    // Turns and scales each piece by itself, as the group stays upright: with a place turned by
    // 10, a piece tilted by -7 stands at 3 degrees. Pieces overlap in the order they are added, so
    // the calls below run from the back to the front.
    const auto piece = [&](Ref<gui::GUIImage> image, double tilt, Point scale = kFrameScale) {
        image->setRotation(turn + tilt);
        image->setScaleX(scale.x);
        image->setScaleY(scale.y);
        return group->add(image);
    };
    // A double gets a second print tilted beneath the first; it carries no picture of its own.
    if (isDouble) {
        piece(gui::asset("gui_polaroid_shadow", gui::kCentered), -7);
        piece(gui::asset("gui_polaroid_back", gui::kCentered), -7);
        piece(gui::asset("gui_polaroid_back_02", gui::kCentered), -7);
    }
    piece(gui::asset("gui_polaroid_shadow", gui::kCentered), 0);
    piece(gui::asset("gui_polaroid_front", gui::kCentered), 0);
    const Ref<gui::GUIImage> picture =
        piece(gui::icon(_data["img"].textOr()), 0, isDouble ? kDoublePictureScale : kSinglePictureScale);
    // Greys the picture alone; the polaroid's other pieces keep their colours.
    if (greyed)
        picture->grayOut();
    piece(gui::asset("gui_polaroid_hilite", gui::kCentered), 0);
    piece(gui::asset("gui_polaroid_tape", gui::kCentered), -4);
}

void ExpansionContainer::addLock() {
    // Frame and lock are siblings, so each needs its own alpha. The text beside them gets none and
    // is not faded.
    _windowContainer->setAlpha(kLockedAlpha);
    const Ref<gui::GUIImage> lock = add(gui::asset("gui_icon_lock", {.center = true, .allowAlpha = true}), kLockAt);
    lock->setAlpha(kLockedAlpha);
    // Lies over the frame and would otherwise catch the taps meant for it.
    lock->setMouseEnabled(false);
    gui::GUIUtil::addLabel(*this, G::unlockMgr->getLockText(_data["locks"], "%p{0}"), "buttons_30", kLockTextBox)
        ->setMouseEnabled(false);
}

// Asks again at the tap instead of keeping the answer from construction, so a plot unlocked in the
// meantime does nothing. A grey photo still sends the event, as its expansion is not unlocked yet.
void ExpansionContainer::onTouch() {
    if (!G::expansions->isUnlocked(_data["id"].textOr()))
        G::eventBus->dispatchEvent(shell::ShowMeEvent(shell::ShowMeKind::EXPANSION, _data["id"]));
}

/// The lowest and highest reach of a layer's pictures along an axis, counting its origin in.
std::pair<double, double> extent(const GUIContainer& layer, bool alongX) {
    // With both ends starting at 0, an empty layer gives {0, 0}.
    double low = 0;
    double high = 0;
    for (const Ref<GUIContainer>& child : layer.children()) {
        // Children are taken as placed by their middle: one at 1040 with a height of 100 reaches
        // from 990 to 1090.
        const double middle = alongX ? child->x() : child->y();
        const double half = (alongX ? child->width() : child->height()) / 2;
        low = std::min(low, middle - half);
        high = std::max(high, middle + half);
    }
    return {low, high};
}

} // namespace

// EXP_ROW_COUNT is the number of plots in one row, so the remainder gives the column and the
// quotient the row. Index 8 is column 2 of row 1: x is 712 - 564 = 148 and y is 453 - 284 = 169.
Point MapContentContainer::plotPosition(std::size_t index) {
    const std::size_t column = index % EXP_ROW_COUNT;
    const std::size_t row = index / EXP_ROW_COUNT;
    return {kFirstPlot.x - static_cast<double>(column) * EXP_OFFSET_HORIZONTAL,
            kFirstPlot.y - static_cast<double>(row) * EXP_OFFSET_VERTICAL};
}

void MapContentContainer::constructed() {
    GUIContainer::constructed();
    // The paths lie lowest and the plots, added last, on top. With touches off, the scenery
    // catches no taps.
    for (const auto& layer : {_dashedLinesContainer, _topDrawingContainer, _bottomDrawingContainer}) {
        add(layer);
        layer->setMouseEnabled(false);
    }
    add(_expansionsContainer, {0, kPlotLayerY});

    for (const Path& path : kPaths) {
        const double radians = path.degrees * std::numbers::pi / 180;
        for (int dash = 0; dash < path.dashes; ++dash) {
            // Dash 0 stands at the start itself. On the first path each further dash lies about 25
            // units to the right, 46 * cos(-56.5), and about 38 higher, 46 * sin(-56.5).
            const Point at{path.from.x + std::cos(radians) * kDashStep * dash,
                           path.from.y + std::sin(radians) * kDashStep * dash};
            _dashedLinesContainer->add(gui::asset("window_plots_map_drawing_dash", gui::kCentered), at)
                ->setRotation(path.degrees);
        }
    }
    gui::GUIUtil::addDecorations(*_topDrawingContainer, kTopDrawings);
    gui::GUIUtil::addDecorations(*_bottomDrawingContainer, kBottomDrawings);

    // Plots follow one another without gaps: a cell missing from the table brings each later plot
    // one place forward. contentData() lacks a plot until its turn here, so it is to be read once
    // the map is built.
    for (std::size_t index = 0; index < _expansions.size(); ++index) {
        const Value row = _expansions[index];
        const Point at = plotPosition(index);
        _expansionsContainer->add(make<ExpansionContainer>(row), at);
        _contentData.set(row["id"].toText(), Value::record({{"x", at.x}, {"y", at.y}}));
    }
}

// From the highest point of the upper drawings to the lowest of the lower ones: reaches of -1300
// and 1280 would give 2580. Paths and plots do not count, so a plot set beyond the drawings could
// not be scrolled fully into view.
double MapContentContainer::height() const {
    return extent(*_bottomDrawingContainer, false).second - extent(*_topDrawingContainer, false).first;
}

double MapContentContainer::width() const {
    return extent(*_bottomDrawingContainer, true).second - extent(*_topDrawingContainer, true).first;
}

} // namespace zanderly::ui
