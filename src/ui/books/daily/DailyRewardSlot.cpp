#include "ui/books/daily/DailyRewardSlot.h"

#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "shell/G.h"
#include "ui/books/daily/DailyRewardStyles.h"
#include "vexlin/Events.h"

namespace zanderly::ui {

DailyRewardSlot::DailyRewardSlot(IDailyRewardStyle& style) : _style(style) {}

void DailyRewardSlot::constructed() {
    AlertInteractiveReceiver::constructed();
    add(_style->getContainer());
}

void DailyRewardSlot::setupPast() {
    removeTapListeners();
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

void DailyRewardSlot::clearNotify() {
    AlertInteractiveReceiver::clearNotify();
    removeTapListeners();
    if (_style)
        _style->setupCollected();
}

void DailyRewardSlot::addTapListener(std::function<void()> listener) {
    _style->addListener(vexlin::events::kTouchTap, this, std::move(listener));
    _listening = true;
}

void DailyRewardSlot::removeTapListeners() {
    _callback = nullptr;
    if (std::exchange(_listening, false) && _style)
        _style->removeListener(vexlin::events::kTouchTap, this);
}

void DailyRewardSlot::dispose() {
    removeTapListeners();
    AlertInteractiveReceiver::dispose();
    _style = nullptr;
}

} // namespace zanderly::ui
