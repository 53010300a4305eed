/*
 * Builds a fixed layout from one questline's data: the panel and banner, the texts, a row of
 * consolation resources if there are any, and a single button. The code here only draws the
 * consolation; the button does no more than close the popup. Its handler is added during setup and
 * removed at disposal.
 */
#include "gui/Elements.h"
#include "shell/TextIds.h"
#include "ui/popups/PopupEntry.h"
#include "ui/quests/RewardRow.h"
#include "vexlin/Events.h"

namespace zanderly::ui {
namespace {

constexpr double RESOURCE_OFFSET_X = 253;
constexpr double RESOURCE_OFFSET_Y = 148;

constexpr double kBackdropScale = 60;
constexpr Point kBannerAt{0, -470};
/// From under the banner to below the consolation, around the explanation's box.
constexpr Point kPanelAt{0, -40};
// The boxes give left, top, width and height, with each left edge at minus half the width, so the
// texts are centred on the popup: -560 + 1120 / 2 = 0.
constexpr Rect kTitleBox{-560, -530, 1120, 110};
constexpr Rect kExplanationBox{-700, -330, 1400, 260};
constexpr Rect kConsolationBox{-600, -20, 1200, 70};
constexpr RewardRowStyle kConsolationRow{.spacing = RESOURCE_OFFSET_X, .amountStyle = "buttons_40"};
constexpr Point kButtonAt{0, 420};
constexpr int kButtonWidth = 360;

/// Tells that a timed questline has run out, and shows the consolation that drops when it closes.
class QuestlineTimeoutPopup final : public PopupWindow {
public:
    explicit QuestlineTimeoutPopup(Value questlineData) : _questlineData(std::move(questlineData)) {}

    Ref<gui::GUIImage> getBlend() override {
        return backdrop("popup_big_blende", kBackdropScale, vexlin::events::kTouchBegin);
    }
    bool isBlendSwipeActive() const override { return false; }

    void dispose() override {
        // The button exists only once setupGraphics() has run, so a popup disposed before that has
        // no handler to remove.
        if (_confirmBtn)
            _confirmBtn->tapped.remove(this, &PopupWindow::handleClose);
        PopupWindow::dispose();
    }

private:
    void constructed() override {
        PopupWindow::constructed();
        setupGraphics();
    }

    void setupGraphics() {
        add(gui::asset("questline_timeout_panel", {.center = true}), kPanelAt)->setMouseEnabled(false);
        add(gui::asset("questline_timeout_banner"), kBannerAt)->setMouseEnabled(false);
        add(gui::label(TextIds::TIME_IS_UP, "vignette_red_95", kTitleBox.size()), kTitleBox.topLeft())
            ->setVAlign(gui::VAlign::Middle);
        add(gui::label(TextIds::QUESTLINE_RAN_OUT, "buttons_40", kExplanationBox.size()), kExplanationBox.topLeft())
            ->setVAlign(gui::VAlign::Middle);
        add(gui::label(TextIds::YOUR_CONSOLATION, "buttons_40", kConsolationBox.size()), kConsolationBox.topLeft());
        // Without a consolation the row is left out, though its heading stays. The position is the
        // row's middle: with two pairs the icons stand at x -126.5 and 126.5.
        if (const Value consolation = _questlineData["consolation"]; !consolation.empty())
            add(rewardRow(consolation, kConsolationRow), {0, RESOURCE_OFFSET_Y});
        _confirmBtn = add(gui::button("button_green", kButtonWidth, TextIds::OK), kButtonAt);
        _confirmBtn->tapped.add(this, &PopupWindow::handleClose);
    }

    Value _questlineData;
    Ref<gui::GUITrigger> _confirmBtn;
};

const PopupEntry<QuestlineTimeoutPopup, Value> kEntry(PopupEnum::QUESTLINE_TIMEOUT_POPUP);

} // namespace
} // namespace zanderly::ui
