/*
 * Drives one calendar card by pairing a look of its style with the tap handler that suits the day.
 * Each setup method first drops the former listener, so a card has at most one of its own at a
 * time. clearNotify takes away the tap and the caption and leaves the collected look.
 */
#include "ui/books/daily/DailyRewardSlot.h"

#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/Elements.h"
#include "shell/G.h"
#include "ui/books/daily/DailyRewardStyles.h"
#include "vexlin/Events.h"

namespace zanderly::ui {
namespace {

/// The cards reach 42 units below their origin; the caption straddles that edge, clear of the reward's amount.
constexpr Point kCaptionAt{0, 46};
constexpr Size kCaptionBox{200, 40};

} // namespace

DailyRewardSlot::DailyRewardSlot(IDailyRewardStyle& style) : _style(style) {}

void DailyRewardSlot::constructed() {
    AlertInteractiveReceiver::constructed();
    add(_style->getContainer());
}

void DailyRewardSlot::setupPast() {
    removeTapListeners();
    // Reads the alert's state at the time of the call, so the uri must be set beforehand and the
    // look does not follow later changes by itself.
    if (G::alertsMgr->isValid(_uri->getGlobal())) {
        addTapListener([this] { collect(); });
        _style->setupActive();
    } else {
        _style->setupCollected();
    }
}

void DailyRewardSlot::setupFuture() {
    removeTapListeners();
    _style->setupInactive();
}

void DailyRewardSlot::setupMissing(std::function<void()> callback, bool toRestore) {
    removeTapListeners();
    // Stored after removeTapListeners(), which clears _callback.
    _callback = std::move(callback);
    addTapListener([this] {
        // The handler may rebuild the calendar, and this card with it.
        if (const std::function<void()> handler = _callback)
            handler();
    });
    if (toRestore)
        _style->setupMissing();
    else
        _style->setupActive();
}

void DailyRewardSlot::collect() {
    unregister(stagePosition());
}

void DailyRewardSlot::setCaption(std::string_view words) {
    // The old caption goes first, so repeated calls do not stack captions and empty words simply
    // remove it.
    discard(_caption);
    _captionText = nullptr;
    if (words.empty())
        return;
    _caption = add(make<gui::GUIContainer>(), kCaptionAt);
    _caption->setMouseEnabled(false);
    _caption->add(gui::asset("30_day_calendar_card_caption", gui::kCentered));
    _captionText = _caption->add(gui::label(words, "buttons_30", kCaptionBox),
                                 Point{-kCaptionBox.width / 2, -kCaptionBox.height / 2});
    _captionText->setHAlign(gui::HAlign::Center);
    _captionText->setVAlign(gui::VAlign::Middle);
}

std::string DailyRewardSlot::caption() const {
    return _captionText ? _captionText->getText() : std::string();
}

void DailyRewardSlot::clearNotify() {
    AlertInteractiveReceiver::clearNotify();
    removeTapListeners();
    setCaption({});
    if (_style)
        _style->setupCollected();
}

void DailyRewardSlot::addTapListener(std::function<void()> listener) {
    _style->addListener(vexlin::events::kTouchTap, this, std::move(listener));
    _listening = true;
}

void DailyRewardSlot::removeTapListeners() {
    _callback = nullptr;
    // The flag is reset even when the style is gone, and a second call does nothing more to the
    // style.
    if (std::exchange(_listening, false) && _style)
        _style->removeListener(vexlin::events::kTouchTap, this);
}

void DailyRewardSlot::dispose() {
    // Needs _style to detach the listener, so it runs before the style is released.
    removeTapListeners();
    AlertInteractiveReceiver::dispose();
    _style = nullptr;
}

} // namespace zanderly::ui
