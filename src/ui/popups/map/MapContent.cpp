#include "ui/popups/map/MapContent.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUITextField.h"
#include "interaction/locks/LockManager.h"
#include "shell/ControlIds.h"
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

constexpr Point kFirstPlot{712, 453};
constexpr double kPlotLayerY = 284;

constexpr double kLockedAlpha = 0.4;
constexpr Point kLockAt{0, -40};
constexpr Rect kLockTextBox{-114.5, 40, 229, 43};
constexpr Point kSinglePictureScale{1.2, 1.2};
constexpr Point kDoublePictureScale{1.12, 1.2};
/// The polaroid's frame pieces are drawn for the animal book's larger photos; on a plot they stand at this size.
constexpr Point kFrameScale{0.6, 0.6};

// Above the plots: ruins, woods, roads and a mine in the hills.
constexpr gui::GUIUtil::Decoration kTopDrawings[] = {
    {"window_plots_map_drawing_ruins", {-560, -1120}},
    {"window_plots_map_drawing_ruins", {620, -1180}, {-1, 1}},
    {"window_plots_map_drawing_hill", {-150, -1210}},
    {"window_plots_map_drawing_hill", {250, -1150}, {-1, 1}},
    {"window_plots_map_drawing_mine", {40, -1050}},
    {"window_plots_map_drawing_miner", {180, -960}},
    {"window_plots_map_drawing_road", {-380, -900}, {1, 1}, -12},
    {"window_plots_map_drawing_road", {430, -880}, {1, 1}, 14},
    {"window_plots_map_drawing_tree", {-820, -980}},
    {"window_plots_map_drawing_tree", {-720, -860}},
    {"window_plots_map_drawing_tree", {800, -1000}, {-1, 1}},
    {"window_plots_map_drawing_tree", {880, -870}},
    {"window_plots_map_drawing_tree", {-280, -1060}, {-1, 1}},
    {"window_plots_map_drawing_compass", {-860, -1240}},
};

// Below them: a river with its bridge, stumps and a grove.
constexpr gui::GUIUtil::Decoration kBottomDrawings[] = {
    {"window_plots_map_drawing_river", {-480, 1010}},        {"window_plots_map_drawing_river", {320, 1080}, {-1, 1}},
    {"window_plots_map_drawing_bridge", {-70, 1040}},        {"window_plots_map_drawing_stump", {-830, 900}},
    {"window_plots_map_drawing_stump", {640, 890}, {-1, 1}}, {"window_plots_map_drawing_stump", {-230, 1220}},
    {"window_plots_map_drawing_tree", {840, 1010}},          {"window_plots_map_drawing_tree", {760, 1160}, {-1, 1}},
    {"window_plots_map_drawing_tree", {-860, 1140}},         {"window_plots_map_drawing_tree", {-700, 1230}, {-1, 1}},
    {"window_plots_map_drawing_boat", {520, 1253}},
};

// Dotted paths that lead from the plots up into the hills and down to the river.
struct Path {
    Point from;
    double degrees;
    int dashes;
};
constexpr double kDashStep = 46;
constexpr Path kPaths[] = {
    {{-640, -760}, -56.5, 5}, {{560, -760}, -123.5, 5}, {{-40, -790}, -57.2, 4},
    {{-520, 860}, -148, 4},   {{420, 860}, -32, 4},     {{0, 880}, 57.2, 4},
};

/// The frame of one plot, which is its only touch target, with a photo or its lock.
class ExpansionContainer final : public GUIContainer {
public:
    explicit ExpansionContainer(Value data) : _data(std::move(data)) {}

    void dispose() override {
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

void ExpansionContainer::constructed() {
    GUIContainer::constructed();
    _windowContainer = add(gui::asset("window_plots_map_container", {.center = true, .allowAlpha = true}));
    _windowContainer->containerId = ControlIds::named(ControlIds::PLOT_PREFIX, _data["id"].toText());
    _windowContainer->onTap(this, &ExpansionContainer::onTouch);
    if (!_data.has("popup_params"))
        G::handleContentError(shell::InfoType::MISSING_PROPERTIES,
                              Value::record({{"table", T::EXPANSION}, {"id", _data["id"]}, {"field", "popup_params"}}));
    const bool unlocked = G::expansions->isUnlocked(_data["id"].textOr());
    if (unlocked || G::unlockMgr->isUnlocked(_data["locks"]))
        addPolaroid(_data["popup_params"]["polaroid_position"], !unlocked);
    else
        addLock();
}

void ExpansionContainer::addPolaroid(const Value& place, bool greyed) {
    const std::string type = place["type"].textOr();
    const bool isDouble = type == "double";
    if (!isDouble && type != "single")
        return;
    const auto group = add(make<GUIContainer>(), {place["x"].toNumber(), place["y"].toNumber()});
    group->setMouseEnabled(false);
    const double turn = place["rot"].toNumber();
    const auto piece = [&](Ref<gui::GUIImage> image, double tilt, Point scale = kFrameScale) {
        image->setRotation(turn + tilt);
        image->setScaleX(scale.x);
        image->setScaleY(scale.y);
        return group->add(image);
    };
    if (isDouble) {
        piece(gui::asset("gui_polaroid_shadow", gui::kCentered), -7);
        piece(gui::asset("gui_polaroid_back", gui::kCentered), -7);
        piece(gui::asset("gui_polaroid_back_02", gui::kCentered), -7);
    }
    piece(gui::asset("gui_polaroid_shadow", gui::kCentered), 0);
    piece(gui::asset("gui_polaroid_front", gui::kCentered), 0);
    const Ref<gui::GUIImage> picture =
        piece(gui::icon(_data["img"].textOr()), 0, isDouble ? kDoublePictureScale : kSinglePictureScale);
    if (greyed)
        picture->grayOut();
    piece(gui::asset("gui_polaroid_hilite", gui::kCentered), 0);
    piece(gui::asset("gui_polaroid_tape", gui::kCentered), -4);
}

void ExpansionContainer::addLock() {
    _windowContainer->setAlpha(kLockedAlpha);
    const Ref<gui::GUIImage> lock = add(gui::asset("gui_icon_lock", {.center = true, .allowAlpha = true}), kLockAt);
    lock->setAlpha(kLockedAlpha);
    lock->setMouseEnabled(false);
    gui::GUIUtil::addLabel(*this, G::unlockMgr->getLockText(_data["locks"], "%p{0}"), "buttons_30", kLockTextBox)
        ->setMouseEnabled(false);
}

void ExpansionContainer::onTouch() {
    if (!G::expansions->isUnlocked(_data["id"].textOr()))
        G::eventBus->dispatchEvent(shell::ShowMeEvent(shell::ShowMeKind::EXPANSION, _data["id"]));
}

/// The lowest and highest reach of a layer's pictures along an axis, counting its origin in.
std::pair<double, double> extent(const GUIContainer& layer, bool alongX) {
    double low = 0;
    double high = 0;
    for (const Ref<GUIContainer>& child : layer.children()) {
        const double middle = alongX ? child->x() : child->y();
        const double half = (alongX ? child->width() : child->height()) / 2;
        low = std::min(low, middle - half);
        high = std::max(high, middle + half);
    }
    return {low, high};
}

} // namespace

Point MapContentContainer::plotPosition(std::size_t index) {
    const std::size_t column = index % EXP_ROW_COUNT;
    const std::size_t row = index / EXP_ROW_COUNT;
    return {kFirstPlot.x - static_cast<double>(column) * EXP_OFFSET_HORIZONTAL,
            kFirstPlot.y - static_cast<double>(row) * EXP_OFFSET_VERTICAL};
}

void MapContentContainer::constructed() {
    GUIContainer::constructed();
    for (const auto& layer : {_dashedLinesContainer, _topDrawingContainer, _bottomDrawingContainer}) {
        add(layer);
        layer->setMouseEnabled(false);
    }
    add(_expansionsContainer, {0, kPlotLayerY});

    for (const Path& path : kPaths) {
        const double radians = path.degrees * std::numbers::pi / 180;
        for (int dash = 0; dash < path.dashes; ++dash) {
            const Point at{path.from.x + std::cos(radians) * kDashStep * dash,
                           path.from.y + std::sin(radians) * kDashStep * dash};
            _dashedLinesContainer->add(gui::asset("window_plots_map_drawing_dash", gui::kCentered), at)
                ->setRotation(path.degrees);
        }
    }
    gui::GUIUtil::addDecorations(*_topDrawingContainer, kTopDrawings);
    gui::GUIUtil::addDecorations(*_bottomDrawingContainer, kBottomDrawings);

    for (std::size_t index = 0; index < _expansions.size(); ++index) {
        const Value row = _expansions[index];
        const Point at = plotPosition(index);
        _expansionsContainer->add(make<ExpansionContainer>(row), at);
        _contentData.set(row["id"].toText(), Value::record({{"x", at.x}, {"y", at.y}}));
    }
}

double MapContentContainer::height() const {
    return extent(*_bottomDrawingContainer, false).second - extent(*_topDrawingContainer, false).first;
}

double MapContentContainer::width() const {
    return extent(*_bottomDrawingContainer, true).second - extent(*_topDrawingContainer, true).first;
}

} // namespace zanderly::ui
