// The gifts shop: the shop's window, whose list is still empty.
#include "gui/scroll/GUIScrollView.h"
#include "ui/hud/HudElementIds.h"
#include "ui/hud/SmallElements.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/shops/ShopWindow.h"

namespace zanderly::ui {
namespace {

using namespace gui;

constexpr Point kBackOrnamentAt{790, -500};
constexpr Point kFrontOrnamentAt{-730, 580};
constexpr Point kSmallOrnamentAt{-610, 640};
constexpr double kOrnamentDegrees = 20;
constexpr double kSmallOrnamentScale = 0.85;

// Builds everything in one pass, and the order of the adds is the order of the layers: one
// ornament goes in before the frame and lies behind it, two go in after it and lie in front.
class GiftsShopPopup final : public ShopWindow {
private:
    void constructed() override {
        ShopWindow::constructed();
        const auto behind = add(asset("window_ornament_gift", kWithAlpha), kBackOrnamentAt);
        behind->setRotation(kOrnamentDegrees);
        behind->setMouseEnabled(false);
        setupFrame(nullptr);
        const auto front = add(asset("window_ornament_gift", kWithAlpha), kFrontOrnamentAt);
        front->setRotation(kOrnamentDegrees);
        front->setMouseEnabled(false);
        const auto small = add(asset("window_ornament_gift", kWithAlpha), kSmallOrnamentAt);
        // The negative x scale flips this ornament left to right at 0.85 of its size; y takes the
        // same constant without the sign, so it stays upright.
        small->setScaleX(-kSmallOrnamentScale);
        small->setScaleY(kSmallOrnamentScale);
        small->setMouseEnabled(false);
        setupTitle();
        // The view and its bar are set up before the list is filled, and swipes are registered
        // last.
        setupScrollView();
        setupScrollBar();
        fillList({});
        registerListSwipe();
    }
};

const PopupEntry<GiftsShopPopup> kEntry(PopupEnum::GIFTS_SHOP_POPUP,
                                        hudButton<HudGift>(HudElementIds::HUD_GIFT, HudElement::TOP_RIGHT));

} // namespace
} // namespace zanderly::ui
