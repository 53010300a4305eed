/*
 * Decides when the rating popup opens, measured in sessions. The schedule is not cached: it is
 * read from the identity property each time, and rate() and delay() write it back both there and
 * to the server. init() hooks attempt() to the level and questline signals, or only to the lock
 * while that is closed, and storing an answer unhooks everything until the next init().
 */
#include "social/rating/RatingManager.h"

#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "quests/core/QuestManager.h"
#include "script/properties/PlayerProperties.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "social/Identity.h"

namespace zanderly::social {
namespace {

constexpr std::string_view kRateUs = "rate_us";
constexpr std::string_view kSessionCount = "session_count";
constexpr std::string_view kRateUnlock = "rate_unlock";
constexpr std::string_view kLevel = "level";

std::uint32_t sessionCount() {
    return G::identity->getProperties().obtain(kSessionCount).toUint32();
}

} // namespace

RateData::RateData(const Value& raw) {
    // Without a stored record the defaults stay, last 0 and interval 1, so the first request is
    // due from session 1.
    if (!raw.isRecord())
        return;
    _lastOccurrence = raw["last_occurrence"].toUint32();
    _occurenceInterval = raw["occurence_interval"].toUint32();
}

bool RateData::isDue(std::uint32_t sessions) const {
    // A last occurrence of 5 with an interval of 2 is due from session 7. The sum is made in 64
    // bits so that it cannot wrap round to a small number.
    return _occurenceInterval != 0 && sessions >= static_cast<std::uint64_t>(_lastOccurrence) + _occurenceInterval;
}

Value RateData::toValue() const {
    return Value::record({{"last_occurrence", _lastOccurrence}, {"occurence_interval", _occurenceInterval}});
}

RateData RatingManager::schedule() const {
    return RateData(G::identity->getProperties().obtain(kRateUs));
}

void RatingManager::init() {
    const Value lock = G::cnt->getParameter(kRateUnlock);
    if (!G::unlockMgr->isUnlocked(lock)) {
        G::unlockMgr->callWhenLockChange(lock, this, &RatingManager::attempt);
        return;
    }
    if (!schedule().isDue(sessionCount()))
        return;
    G::property->changed.add(this, &RatingManager::onPropertyChanged);
    G::questMgr->questlineCompleted.add(this, &RatingManager::attempt);
}

// Also called from store(), so it must work whichever of the listeners init() added.
void RatingManager::clean() {
    if (G::property)
        G::property->changed.remove(this, &RatingManager::onPropertyChanged);
    if (G::questMgr)
        G::questMgr->questlineCompleted.remove(this, &RatingManager::attempt);
    if (G::unlockMgr)
        G::unlockMgr->cleanLock(G::cnt->getParameter(kRateUnlock), this, &RatingManager::attempt);
}

void RatingManager::onPropertyChanged(std::string_view key, const Value&, const Value&) {
    if (key == kLevel)
        attempt();
}

void RatingManager::attempt() {
    using shell::PopupEnum::RATE_POPUP;
    // A second one in the queue would answer again for a schedule that the first has already changed.
    if (G::screens->currentPopupType() == RATE_POPUP || G::screens->isPopupQueued(RATE_POPUP))
        return;
    // Checked again here, since the schedule or the session count may have changed after init().
    if (schedule().isDue(sessionCount()))
        G::screens->openPopup(RATE_POPUP);
}

void RatingManager::rate() {
    RateData data = schedule();
    // An interval of 0 makes isDue() false for any session count.
    data.setOccurenceInterval(0);
    store(data);
}

void RatingManager::delay() {
    RateData data = schedule();
    // A rated game stays rated.
    if (data.occurenceInterval() != 0) {
        // The interval grows with each delay: with last 5 and interval 2, a delay in session 7
        // stores 7 and 3, so the next request is due in session 10.
        data.setLastOccurrence(sessionCount());
        data.setOccurenceInterval(data.occurenceInterval() + 1);
    }
    store(data);
}

void RatingManager::store(const RateData& data) {
    const Value value = data.toValue();
    G::identity->getProperties().change(kRateUs, value);
    G::c2s->set_identity_property(kRateUs, value);
    clean();
}

} // namespace zanderly::social
