#include "ui/popups/shops/ShopWindow.h"

#include "gui/GUIUtil.h"
#include "gui/grids/GUIGridPageContainer.h"
#include "gui/scroll/GUIScrollBar.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "vexlin/Events.h"

#include <algorithm>

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr Size kTitleBox{998, 126};
constexpr Point kTitleAt{-499, -610};

/// The frames' corners, sides and fills are squares of this size.
constexpr double kPiece = 64;
constexpr double kSeamOverlap = 2;

struct Box {
    double left;
    double top;
    double right;
    double bottom;
};

// Around the list, whose middle lies at y 90.
constexpr Box kLeather{-800, -480, 800, 670};
constexpr Box kUnderPaper{-760, -450, 760, 630};
constexpr Box kSheet{-740, -430, 740, 610};
constexpr double kStitchStep = 96;
/// The stitches run along the leather's top and bottom edges, this far out from the box.
constexpr double kStitchesInset = 32;
constexpr Point kLeatherSheenAt{-420, -160};
constexpr double kLeatherSheenScale = 3.4;
constexpr Point kStainAt{120, 140};
constexpr double kFirstTearX = 90;
constexpr double kSecondTearX = 190;
constexpr double kBottomTearX = 260;
/// How far a tear reaches into the sheet's edge.
constexpr double kTearDepth = 8;
constexpr int kRings = 12;
constexpr double kRingStep = 122;
constexpr Point kFirstRingAt{-670, 610};

constexpr double kScrollBarLength = 1110;
constexpr Point kScrollBarAt{765, -440};
/// The list's first row, when the list is full.
constexpr Point kListAt{0, -260};
constexpr double kCentredListY = 90;
constexpr double kBackdropScale = 12.5;

void put(GUIContainer& layer, std::string_view name, Point at, Point scale = {1, 1}, double degrees = 0) {
    const Ref<GUIImage> image = asset(name, kWithAlpha);
    image->setRotation(degrees);
    GUIUtil::addTo(layer, *image, at.x, at.y, scale.x, scale.y);
    image->setMouseEnabled(false);
}

/// The pieces of one frame: a fill that covers the inner part, sides along the edges and the corners.
struct Pieces {
    std::string_view fill;
    std::string_view side;
    std::string_view corner;
};
constexpr Pieces kLeatherPieces{"window_leather_fill", "window_leather_side", "window_leather_corner"};
// The sheet above covers the under-sheet's middle.
constexpr Pieces kUnderPaperPieces{{}, "window_paper_under_side", "window_paper_under_corner"};
constexpr Pieces kSheetPieces{"window_paper_fill", "window_paper_side", "window_paper_corner"};

/// A frame of corner, side and fill pieces around a box whose inner part the fill covers.
void frame(GUIContainer& layer, const Pieces& pieces, const Box& box) {
    const double width = box.right - box.left;
    const double height = box.bottom - box.top;
    // The fill reaches a little under the sides, so that no seam shows between them.
    if (!pieces.fill.empty())
        put(layer, pieces.fill, {box.left - kSeamOverlap, box.top - kSeamOverlap},
            {(width + 2 * kSeamOverlap) / kPiece, (height + 2 * kSeamOverlap) / kPiece});
    // The sides too reach a little under the corners.
    const double across = (width + 2 * kSeamOverlap) / kPiece;
    const double down = (height + 2 * kSeamOverlap) / kPiece;
    put(layer, pieces.side, {box.left - kSeamOverlap, box.top}, {across, 1});
    put(layer, pieces.side, {box.left - kSeamOverlap, box.bottom}, {across, -1});
    // A side turned a quarter runs down an edge.
    put(layer, pieces.side, {box.right, box.top - kSeamOverlap}, {1, down}, 90);
    put(layer, pieces.side, {box.left, box.top - kSeamOverlap}, {-1, down}, 90);
    put(layer, pieces.corner, {box.left, box.top});
    put(layer, pieces.corner, {box.right, box.top}, {-1, 1});
    put(layer, pieces.corner, {box.left, box.bottom}, {1, -1});
    put(layer, pieces.corner, {box.right, box.bottom}, {-1, -1});
}

} // namespace

Ref<GUIImage> ShopWindow::getBlend() {
    return backdrop("honey_menu_blende", kBackdropScale, vexlin::events::kTouchBegin);
}

void ShopWindow::setupGraphics(GUIContainer* tabsLayer) {
    setupFrame(tabsLayer);
    setupTitle();
}

void ShopWindow::setupFrame(GUIContainer* tabsLayer) {
    const auto leather = add(make<GUIContainer>());
    frame(*leather, kLeatherPieces, kLeather);
    put(*leather, "window_leather_colors", kLeatherSheenAt, {kLeatherSheenScale, kLeatherSheenScale});
    for (const double y : {kLeather.top - kStitchesInset, kLeather.bottom + kStitchesInset})
        for (double x = kLeather.left + kPiece; x < kLeather.right - kPiece; x += kStitchStep)
            put(*leather, "window_leather_sew", {x, y});
    frame(*leather, kUnderPaperPieces, kUnderPaper);
    if (tabsLayer)
        add(*tabsLayer);
    const auto sheet = add(make<GUIContainer>());
    frame(*sheet, kSheetPieces, kSheet);
    put(*sheet, "window_paper_stain_big", kStainAt);
    put(*sheet, "window_paper_tear_02", {kSheet.left + kFirstTearX, kSheet.top - kPiece + kTearDepth});
    put(*sheet, "window_paper_tear_03", {kSheet.left + kSecondTearX, kSheet.top - kPiece + kTearDepth});
    put(*sheet, "window_paper_tear_04", {kSheet.right - kBottomTearX, kSheet.bottom + kPiece - kTearDepth});
    for (int ring = 0; ring < kRings; ++ring)
        put(*sheet, "window_paper_rings", kFirstRingAt + Point{ring * kRingStep, 0});
}

void ShopWindow::setupTitle() {
    _exitTrigger = addCloseButton();
    add(label(TextIds::SHOP, "vignette_yellow_95", kTitleBox), kTitleAt)->setMouseEnabled(false);
}

void ShopWindow::setupScrollView() {
    _scrollView = add(make<GUIScrollView>(), kListAt);
    _scrollView->initialize({0, OFFSET_Y}, NUM_VISIBLE_POSITIONS);
    for (const int outside : {-2, -1, NUM_VISIBLE_POSITIONS, NUM_VISIBLE_POSITIONS + 1})
        _scrollView->setPositionParams(outside, {.scaleX = -1, .scaleY = -1, .alpha = -2});
}

void ShopWindow::setupScrollBar() {
    _scrollBar = make<GUIVerticalScrollBar>(kScrollBarLength);
    _scrollBar->setStyle("swipe_bar").setTarget(*_scrollView).create();
    add(_scrollBar, kScrollBarAt);
}

void ShopWindow::fillList(const std::vector<Ref<GUIGridPageContainer>>& rows) {
    _scrollView->removeAllChildren(true);
    for (const Ref<GUIGridPageContainer>& row : rows)
        _scrollView->addScrollableItem(*row);
    const int shown = std::min(NUM_VISIBLE_POSITIONS, static_cast<int>(rows.size()));
    _scrollView->setY(kCentredListY - OFFSET_Y / 2 * std::max(shown - 1, 0));
    _scrollBar->setVisible(static_cast<int>(rows.size()) > NUM_VISIBLE_POSITIONS);
}

void ShopWindow::registerListSwipe() {
    G::swipeUtil->registerScrollView(this, IAP_SHOP_SWIPE_ID, gui::SwipeAxis::Y, *_scrollView,
                                     [this](Point finger) { return acceptsListSwipe(finger); });
}

bool ShopWindow::acceptsListSwipe(Point stagePoint) const {
    if (_scrollView->getChildrenAmount() <= NUM_VISIBLE_POSITIONS)
        return false;
    const std::optional<Rect> bounds = getBounds();
    return bounds && bounds->contains(stagePoint);
}

void ShopWindow::destroy() {
    G::swipeUtil->unregisterFromSwiping(this, IAP_SHOP_SWIPE_ID);
    if (_exitTrigger)
        _exitTrigger->tapped.remove(this, &PopupWindow::handleClose);
    PopupWindow::destroy();
}

} // namespace zanderly::ui
