/*
 * Lets the player pick with a slider how many pieces of a stored property to sell, and shows the
 * income as the slider moves. The property's row gives the unit price, and the stock sets the
 * slider's upper end. Tapping the button hands the count and the income to the caller's callback
 * and closes the popup; the stock is not changed here. Swiping elsewhere is switched off from
 * construction until disposal, so the two must stay paired.
 */
#include "base/Numbers.h"
#include "gui/ControlIds.h"
#include "gui/scroll/SwipeUtil.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/popups/PopupEntry.h"
#include "ui/widgets/controls/Slider.h"

namespace zanderly::ui {
namespace {

using SellCallback = std::function<void(int, const Value&)>;

constexpr double kBackdropScale = 60;
constexpr double kOpeningSeconds = 0.3;
/// The band across the lower half of the screen, wide enough for the widest screen.
constexpr Rect kBand{-1800, 150, 3600, 600};
constexpr Rect kTitleBox{-700, 190, 1400, 110};
// The two columns stand this far left and right of the middle. The column boxes are relative to
// it, so the left label runs from -940 to -580.
constexpr double kColumnX = 760;
constexpr Rect kColumnLabelBox{-180, 300, 360, 60};
constexpr Point kPictureAt{0, 440};
constexpr Rect kColumnAmountBox{-180, 520, 360, 60};
constexpr Point kSliderAt{0, 450};
constexpr double kSliderScale = 0.7;
/// Each layer of the band darkens what lies behind it a little more.
constexpr int kBandLayers = 2;
constexpr Point kSellAt{0, 650};
constexpr int kSellWidth = 300;

/// The unit price: only the first pair of a property's `sell_price` counts.
struct Price {
    // The id of the property that is paid out, which also supplies the picture of the income
    // column.
    std::string id;
    int value = 0;
};

/// Chooses how many of a stored property to sell. Whoever opened it carries out the sale.
class SellPropertyPopup final : public PopupWindow {
public:
    SellPropertyPopup(std::string propertyId, SellCallback sell)
        : _row(G::cnt->getData(T::PROPERTIES, propertyId)), _sell(std::move(sell)) {
        // A `sell_price` of [["gold", 5], ["wood", 2]] gives the id "gold" and the value 5.
        const Value first = _row["sell_price"][0];
        _price = {first[0].textOr(), first[1].toInt32()};
    }

    Ref<gui::GUIImage> getBlend() override {
        Ref<gui::GUIImage> blend = backdrop("popup_big_blende", kBackdropScale, vexlin::events::kTouchBegin);
        // The full backdrop stays invisible; the darkening comes from the band that `constructed`
        // adds.
        blend->setAlpha(0);
        return blend;
    }

    void dispose() override {
        // Clears the flag as it reads it, so swiping is enabled once for the one time it was
        // disabled, and not at all if `constructed` never ran.
        if (std::exchange(_swipesOff, false))
            G::swipeUtil->enable();
        PopupWindow::dispose();
    }

private:
    void constructed() override;
    void animateIn() override;
    void addColumn(double x, int labelText, std::string_view picture, std::string_view amount);
    void updateIncome();
    void onSellTap();
    int amount() const { return toInt32(_slider->currentValue()); }
    /// Counted as a number: a large stock at a high price would overflow an integer.
    double income(int sold) const { return static_cast<double>(_price.value) * sold; }

    Value _row;
    SellCallback _sell;
    Price _price;
    Ref<Slider> _slider;
    Ref<gui::GUITextField> _ownedText;
    Ref<gui::GUITextField> _incomeText;
    // True only while this popup holds swiping disabled.
    bool _swipesOff = false;
};

void SellPropertyPopup::constructed() {
    PopupWindow::constructed();
    G::swipeUtil->disable();
    _swipesOff = true;

    for (int layer = 0; layer < kBandLayers; ++layer) {
        const Ref<gui::GUIImage> band = add(gui::asset("popup_big_blende"), kBand.center());
        // The picture is stretched to the band from its own size, so the band keeps its measure if
        // the picture is replaced.
        band->setScaleX(kBand.width / band->width());
        band->setScaleY(kBand.height / band->height());
    }
    // Two dividers, centred at x -900 and 900, together span the band's width of 3600. One pair
    // lies on its top edge at y 150, the other on its bottom edge at y 750.
    for (const double y : {kBand.y, kBand.y + kBand.height})
        for (const double side : {-1.0, 1.0})
            add(gui::asset("gui_divider_25percent_wide"), {side * kBand.width / 4, y}, kBand.width / 2 / 512);

    add(gui::label(TextIds::SELL_GOODS, "vignette_blue_95", kTitleBox.size()), kTitleBox.topLeft());
    const int owned = G::property->getValue(_row["id"].textOr()).toInt32();
    // `addColumn` stores its amount text here while this is null, and in `_incomeText` afterwards.
    // The stock column must therefore be added first, or the income would overwrite the stock.
    _ownedText = nullptr;
    addColumn(-kColumnX, TextIds::IN_STORE, _row["img"].textOr(), std::to_string(owned));
    addColumn(kColumnX, TextIds::YOU_GET, G::cnt->getData(T::PROPERTIES, _price.id)["img"].textOr(), "0");

    _slider = add(make<Slider>(), kSliderAt, kSliderScale);
    _slider->setup(0, 0, owned, 1);
    _slider->containerId = ControlIds::AMOUNT;
    _slider->onChanged.add(this, &SellPropertyPopup::updateIncome);

    const Ref<gui::GUITrigger> sell = add(gui::button("button_green", kSellWidth, TextIds::SELL), kSellAt);
    sell->containerId = ControlIds::SELL;
    sell->tapped.add(this, &SellPropertyPopup::onSellTap);
    // Replaces the "0" put in above with the income at the slider's starting value. It needs both
    // the slider and the income column.
    updateIncome();
}

void SellPropertyPopup::addColumn(double x, int labelText, std::string_view picture, std::string_view amount) {
    add(gui::label(labelText, "numbers_50", kColumnLabelBox.size()), {x + kColumnLabelBox.x, kColumnLabelBox.y});
    add(gui::icon(picture, true), {x + kPictureAt.x, kPictureAt.y});
    const Ref<gui::GUITextField> text =
        add(gui::label(amount, "numbers_50", kColumnAmountBox.size()), {x + kColumnAmountBox.x, kColumnAmountBox.y});
    (_ownedText ? _incomeText : _ownedText) = text;
}

void SellPropertyPopup::animateIn() {
    setVisible(true);
    // Starts a full stage height down and rises to the middle, cut to a whole number: on a stage
    // 1081 high, from 1081 to 540.
    setY(shell::StageUtil::stageHeight());
    _animateInTween = platform::tween(*this, kOpeningSeconds)
                          .y(std::trunc(shell::StageUtil::stageHeight() / 2))
                          .ease(platform::Ease::quintOut())
                          .onComplete(this, &SellPropertyPopup::animationFinished);
}

void SellPropertyPopup::updateIncome() {
    _incomeText->setText(toText(income(amount())));
}

void SellPropertyPopup::onSellTap() {
    // An amount of 0 closes the popup without a sale. The income goes out as a list of pairs, the
    // shape of `sell_price`: 3 pieces at 5 gold give [["gold", 15]].
    if (const int sold = amount(); sold > 0)
        _sell(sold, Value::list({Value::list({_price.id, income(sold)})}));
    handleClose();
}

// The types after the class are those of its constructor's arguments, in the same order, and must
// change along with them.
const PopupEntry<SellPropertyPopup, std::string, SellCallback> kEntry(PopupEnum::SELL_PROPERTY_POPUP);

} // namespace
} // namespace zanderly::ui
