/*
 * Turns lists of [id, amount] pairs into drop pieces, credits them and sets them flying. The entry
 * points have makeBatch split the rewards and build one piece per pair. Immediate drops go
 * straight on to release, while the others park their batch in _delayedDrops until an event is
 * accepted, or in _held until a test made at each frame passes. release announces the rewards on
 * the event bus, where FloatingDrops counts them, and keeps the pieces in _flying until they
 * report their end. After clean, new drops are ignored.
 */
#include "economy/drops/DropManager.h"

#include "economy/drops/Drop.h"
#include "economy/drops/DropBehaviours.h"
#include "economy/drops/FloatingDrops.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "platform/InputEvents.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/events/ScreenEvents.h"
#include "shell/events/WorldEvents.h"
#include "shell/input/UserInputManager.h"
#include "world/camera/Camera.h"

#include <algorithm>

namespace zanderly::economy {
namespace {

/// The first pieces take the remainder, and none is 0.
void pushPieces(const Value& pieces, const Value& id, std::int32_t amount, std::int32_t divisor) {
    // An amount of 7 with divisor 3 has share 2 and remainder 1, so the pieces are 3, 2 and 2.
    const std::int32_t share = amount / divisor;
    const std::int32_t remainder = amount % divisor;
    // Stopping at the amount keeps zeros out: 2 with divisor 5 has share 0 and remainder 2, and
    // gives just 1 and 1. An amount of 0 gives no piece.
    for (std::int32_t index = 0; index < std::min(divisor, amount); ++index)
        pieces.push(Value::list({id, index < remainder ? share + 1 : share}));
}

} // namespace

DropManager::Check DropManager::popupNamed(std::string_view name) {
    // The closure owns a copy of the name, since a check can wait in _delayedDrops long after the
    // caller's view has expired.
    return [name = std::string(name)](const Event& event) {
        const auto* popupEvent = dynamic_cast<const shell::PopupEvent*>(&event);
        return popupEvent && popupEvent->getName() == name;
    };
}

void DropManager::addToEnvelope(link::ClientToServer& session) {
    session.addEnvelopePart([](const Value&, const Value& data) {
        // The manager is looked up anew for each message, because a closure bound to one would
        // outlive it. Flushing empties the record, so it happens only when the data can carry the
        // result.
        if (G::dropMgr && data.isRecord())
            data.set("drops", G::dropMgr->flushBackendData());
    });
}

Value DropManager::ungroup(const Value& rewards) {
    const Value splitIds = G::cnt->getParameter("drop_ungroup_properties");
    const std::int32_t divisor = G::cnt->getParameter("drop_ungroup_divisor").toInt32();
    Value pieces = Value::list();
    for (const Value pair : rewards.items()) {
        const std::int32_t amount = pair[1].toInt32();
        // A divisor of 0 cannot divide, and a negative amount would yield no pieces in pushPieces
        // and so vanish. Such pairs pass through whole.
        if (divisor > 0 && amount >= 0 && splitIds.contains(pair[0]))
            pushPieces(pieces, pair[0], amount, divisor);
        else
            pieces.push(pair.shallowCopy());
    }
    return pieces;
}

DropManager::DropManager() : _floatingDrops(make<FloatingDrops>()) {}

void DropManager::drop(Point position, const Value& rewards, bool externalHandle) {
    dropNow(Layer::Map, position, rewards, externalHandle);
}

bool DropManager::hasFloatingDrops() const {
    return _floatingDrops && _floatingDrops->any();
}

bool DropManager::hasDropsToPickUp() const {
    // Pieces flying home stay in _flying until they end, so numFlying can be above 0 while this is
    // false.
    return std::ranges::any_of(_flying, [](const Ref<Drop>& piece) { return !piece->isOnItsWayHome(); });
}

void DropManager::dropAtScreenCenter(const Value& rewards, bool externalHandle) {
    drop(G::camera->getCenterPosition(), rewards, externalHandle);
}

void DropManager::dropAtTop(Point position, const Value& rewards, bool externalHandle) {
    dropNow(Layer::Top, position, rewards, externalHandle);
}

void DropManager::dropAtTopOnceSeen(Point position, const Value& rewards, std::function<bool()> seen) {
    if (_cleaned)
        return;
    Batch batch = makeBatch(Layer::Top, position, rewards);
    // The credit is given here, before the wait, so clearing _held later loses only the show and
    // not the rewards.
    for (const Ref<Drop>& piece : batch.drops) {
        piece->prepare(_backendData);
        piece->addToStorage();
    }
    _held.push_back({std::move(batch), std::move(seen)});
    G::enterFrame.add(this, &DropManager::releaseSeen);
    releaseSeen();
}

void DropManager::releaseSeen() {
    // Due batches are collected first, because release dispatches an event whose listeners may
    // hold another drop and so change _held during the walk.
    std::vector<Batch> due;
    std::erase_if(_held, [&due](HeldDrop& held) {
        if (!held.seen())
            return false;
        due.push_back(std::move(held.batch));
        return true;
    });
    if (_held.empty())
        G::enterFrame.remove(this, &DropManager::releaseSeen);
    // These pieces went through addToStorage when they were held, and crediting here would pay
    // them twice.
    for (const Batch& batch : due)
        release(batch, false);
}

void DropManager::delayedDrop(Point position, const Value& rewards, std::string_view eventType, Check check) {
    dropLater(Layer::Map, position, rewards, eventType, std::move(check));
}

void DropManager::delayedDropAtScreenCenter(const Value& rewards, std::string_view eventType, Check check) {
    delayedDrop(G::camera->getCenterPosition(), rewards, eventType, std::move(check));
}

void DropManager::delayedDropAtTop(Point position, const Value& rewards, std::string_view eventType, Check check) {
    dropLater(Layer::Top, position, rewards, eventType, std::move(check));
}

DropManager::Batch DropManager::makeBatch(Layer layer, Point position, const Value& rewards) {
    // The meter is raised when the batch is made, which for a delayed or held drop is before its
    // pieces fly.
    if (layer == Layer::Top)
        G::screens->raiseWarehouseMeter(true);
    else
        G::screens->raiseWarehouseMeter(false);
    // The split comes first, so that the pieces match batch.rewards one to one and the event
    // announces the same pairs that fly.
    Batch batch{position, ungroup(rewards), {}};
    for (const Value pair : batch.rewards.items()) {
        const Ref<IDropBehaviour> behaviour = makeDropBehaviour(pair);
        batch.drops.push_back(layer == Layer::Top ? Ref<Drop>(make<TopDrop>(*behaviour)) : make<Drop>(*behaviour));
    }
    return batch;
}

void DropManager::dropNow(Layer layer, Point position, const Value& rewards, bool externalHandle) {
    if (_cleaned)
        return;
    const Batch batch = makeBatch(layer, position, rewards);
    // With externalHandle the pieces are neither prepared nor credited, and release tells the
    // listeners so through its event.
    if (!externalHandle) {
        for (const Ref<Drop>& piece : batch.drops)
            piece->prepare(_backendData);
    }
    release(batch, !externalHandle);
}

void DropManager::dropLater(Layer layer, Point position, const Value& rewards, std::string_view eventType,
                            Check check) {
    if (_cleaned)
        return;
    Batch batch = makeBatch(layer, position, rewards);
    for (const Ref<Drop>& piece : batch.drops)
        piece->prepare(_backendData);
    // Until the event comes, nothing of the batch is credited, and clean discards it. Several
    // drops may wait under one type, each with its own check.
    _delayedDrops[std::string(eventType)].push_back({std::move(batch), std::move(check)});
    G::eventBus->addEventListener(eventType, this, &DropManager::onAwaitedEvent);
}

void DropManager::onAwaitedEvent(const Event& event) {
    const auto waiting = _delayedDrops.find(event.type());
    if (waiting == _delayedDrops.end())
        return;

    // They leave the list first, since crediting one can set off the same event or another delayed drop.
    std::vector<Batch> due;
    // Refused drops go back in their old order, to be asked again at the next event of the type.
    for (DelayedDropData& delayed : std::exchange(waiting->second, {})) {
        if (!delayed.check || delayed.check(event))
            due.push_back(std::move(delayed.batch));
        else
            waiting->second.push_back(std::move(delayed));
    }
    // The entry and the listener go before the releases, so a drop that a release parks under this
    // type gets a fresh entry and listener that nothing here tears down.
    if (waiting->second.empty()) {
        _delayedDrops.erase(waiting);
        G::eventBus->removeEventListener(event.type(), this, &DropManager::onAwaitedEvent);
    }
    for (const Batch& batch : due)
        release(batch, true);
}

void DropManager::release(const Batch& batch, bool credit) {
    guardTouches();
    // The announcement precedes the flight, so that FloatingDrops has counted the rewards before a
    // piece can be picked up. Its last argument is true when the credit was given elsewhere.
    G::eventBus->dispatchEvent(shell::RewardsEvent(shell::RewardsEvent::REWARDS_DROPPED, batch.rewards, !credit));
    int queueIndex = 0;
    for (const Ref<Drop>& piece : batch.drops) {
        if (credit)
            piece->addToStorage();
        // The piece is listed and its end is listened for before it drops, so that even one that
        // ended at once would leave _flying again.
        _flying.push_back(piece);
        piece->ended.add(this, [this](Drop& ended) { std::erase(_flying, &ended); });
        piece->drop(batch.position, queueIndex++);
    }
}

void DropManager::guardTouches() {
    if (std::exchange(_guardsTouches, true))
        return;
    G::inputMgr->road().add(shell::TouchStop::Flying, *this,
                            [this](const platform::TouchEvent& touch) { return takesTouch(touch); });
}

// The interface in front of the pieces has had its touches by now. A touch that sends resting pieces home is decided
// on before they set off, and goes on to the game.
bool DropManager::takesTouch(const platform::TouchEvent& touch) {
    if (touch.type() == platform::TouchEvent::kBegin) {
        // Touch ids can come round again, so a new gesture first forgets what an earlier one with
        // its id had hit.
        std::erase(_touchesOnPieces, touch.touchPointId);
        const auto covers = [&](const Ref<Drop>& piece) { return piece->coversOnItsWayHome(touch.position); };
        if (!G::screens->showsPopup() && std::ranges::any_of(_flying, covers))
            _touchesOnPieces.push_back(touch.touchPointId);
    }
    // Moves and the end of a gesture are judged by its beginning: they are taken while the id is
    // listed, even if the piece has flown on.
    return std::ranges::find(_touchesOnPieces, touch.touchPointId) != _touchesOnPieces.end();
}

std::vector<Ref<const IDropBehaviour>> DropManager::delayedPieces() const {
    std::vector<Ref<const IDropBehaviour>> pieces;
    // Held drops are left out, as they have been credited already.
    for (const auto& [eventType, waiting] : _delayedDrops) {
        for (const DelayedDropData& delayed : waiting) {
            for (const Ref<Drop>& piece : delayed.batch.drops)
                pieces.emplace_back(piece->behaviour());
        }
    }
    return pieces;
}

void DropManager::clean() {
    // Set first, so that a drop set off by the steps below is refused.
    _cleaned = true;
    G::eventBus->removeEventListeners(this);
    G::inputMgr->road().remove(shell::TouchStop::Flying, *this);
    _touchesOnPieces.clear();
    _delayedDrops.clear();
    _held.clear();
    G::enterFrame.remove(this, &DropManager::releaseSeen);
    // The member is emptied before the walk, so a piece that reports its end while being cleaned
    // cannot erase from the list being walked.
    for (const Ref<Drop>& piece : std::exchange(_flying, {}))
        piece->clean();
    _floatingDrops->clean();
    _backendData = Value::record();
}

} // namespace zanderly::economy
