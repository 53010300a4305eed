/*
 * Offers the questlines that a content table lists for a giver, holding the rest back until the
 * one on offer has been started and completed. setData passes over active and completed ones,
 * queues the unlocked ones and gives each of the others a lock that queues it later. tryToOffer
 * alone takes ids out of the queue; the next frame, an opened lock and a completion lead to it. A
 * tap performs an initializer for the start action, which comes back to startQuestline and hands
 * the waiting id to the quest manager.
 */
#include "behaviours/quests/ControllerQuestGiver.h"

#include "interaction/initializers/PredefinedInitializers.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "quests/core/QuestLock.h"
#include "quests/core/QuestManager.h"
#include "script/Kind.h"
#include "script/ScriptError.h"
#include "script/behaviours/Macros.h"
#include "script/interfaces/ClickDescriptor.h"
#include "script/interfaces/PopupInterfaceDescriptor.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/T.h"
#include "views/indicators/IndicatorView.h"
#include "views/indicators/QuestIndicatorBehaviour.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

/// The rows of "object_questlines" by the giver that offers them, in table order. It is rebuilt when the table is
/// replaced or grows.
class GiverIndex {
public:
    // Compares the table on each call, so a replaced or longer one is noticed without a signal. A
    // giver without rows gets the shared empty list. The reference is good until the next rebuild,
    // which clears the map.
    const std::vector<std::string>& of(std::string_view giver) {
        const Value table = G::cnt->getTable(T::OBJECT_QUESTLINES);
        if (table.identity() != _table.identity() || table.size() != _rows)
            rebuild(table);
        const auto found = _byGiver.find(giver);
        return found == _byGiver.end() ? _none : found->second;
    }

private:
    // Rows without a text giver or without an id are left out. Rows (a, q1), (b, q2), (a, q3) give
    // a: q1, q3 and b: q2.
    void rebuild(const Value& table) {
        _table = table;
        _rows = table.size();
        _byGiver.clear();
        for (const Value row : table.items())
            if (row["giver"].isText() && !row["id"].isNullish())
                _byGiver[row["giver"].toText()].push_back(row["id"].toText());
    }

    /// Held, so that its identity cannot pass to another table.
    Value _table;
    // Needed beside the identity, because a table can gain rows and stay the same table.
    std::size_t _rows = 0;
    text::Map<std::vector<std::string>> _byGiver;
    const std::vector<std::string> _none;
};

// Succeeds without effect when the action has no giver behaviour.
Result startQuestline(Action& action, ExecutionContext&) {
    if (const auto giver = action.behaviour<ControllerQuestGiver>())
        giver->startQuestline();
    return Result::Ok;
}

struct ControllerQuestGiverDescriptor final : script::DescriptorOf<ControllerQuestGiver> {
    ControllerQuestGiverDescriptor() {
        addAction(ControllerQuestGiver::START_QUESTLINE, startQuestline);
        addInitializerDescriptors(
            {make<interaction::SingleActionInitializerDescriptor>(ControllerQuestGiver::START_QUESTLINE)});
    }

    // setData reads only "giver" from this record, but keeps the whole of it for getStoredData.
    Value prepareData(Action&, ExecutionContext& context) override {
        script::Stack& stack = context.getDataStack();
        const Value giver = stack.pop("giver");
        return Value::record({{"giver", giver}, {"awaiting", stack.pop("awaiting_questline")}});
    }

    // Sits in the descriptor so that the givers it serves share one scan of the table.
    GiverIndex index;
};

const script::KindRegistration<ControllerQuestGiverDescriptor> kRegistration;

bool isActiveOrCompleted(const quests::QuestManager& quests, const std::string& questlineId) {
    return quests.activeQuestline(questlineId) || quests.isQuestlineCompleted(questlineId);
}

} // namespace

const std::vector<std::string>& ControllerQuestGiver::questlines() const {
    return getDescriptor().as<ControllerQuestGiverDescriptor>()->index.of(_giver);
}

// With q1 completed, q2 unlocked and q3 locked, q1 is passed over, q2 is queued and q3 gets a
// lock; the next frame then offers q2.
Result ControllerQuestGiver::setData(const Value& data) {
    _entry = data;
    _giver = data["giver"].textOr();
    _awaitingQueue.clear();
    _locks.clear();
    for (const std::string& id : questlines()) {
        if (isActiveOrCompleted(*G::questMgr, id))
            continue;
        const Value row = G::cnt->getData(T::QUESTLINES, id);
        if (!row.isRecord()) {
            // Offered, it could never start and would hold back the giver's other questlines for good.
            script::reportScriptError(text::format("Giver {} offers an unknown questline: {}", _giver, id));
            continue;
        }
        const Value locks = row["locks"];
        if (G::unlockMgr->isUnlocked(locks))
            _awaitingQueue.push_back(id);
        else
            _locks.emplace(
                id, make<quests::QuestLock>(id, locks, [this](const std::string& unlocked) { onUnlocked(unlocked); }));
    }
    // Has to be known before anything is offered: tryToOffer holds back only while _active is set,
    // and would otherwise put a second questline beside the one under way.
    findActiveQuestline();
    offerNextFrame();
    return Result::Ok;
}

void ControllerQuestGiver::destroy() {
    // An offer may still be due in the next frame and must not reach a destroyed controller.
    G::enterFrame.remove(this, &ControllerQuestGiver::tryToOffer);
    // The manager may be gone by now. If it is there, only the waiting questline is withdrawn; one
    // already started stays with it.
    if (G::questMgr) {
        G::questMgr->questlineCompleted.remove(this, &ControllerQuestGiver::onQuestlineCompleted);
        if (!_awaiting.empty())
            G::questMgr->removeAwaitingQuestline(_awaiting);
    }
    _awaiting.clear();
    // The table is emptied before the locks are cleaned, so a call back into onUnlocked cannot
    // change the map that this loop walks.
    for (const auto& [id, lock] : std::exchange(_locks, {}))
        lock->clean();
    hideIndicator();
    BaseObjectController::destroy();
}

// True whenever a questline waits, even if the introduction is already up and the tap starts
// nothing.
bool ControllerQuestGiver::onClick(const platform::TouchEvent&) {
    if (_awaiting.empty())
        return false;
    // A tap that comes while the introduction is up, such as the quest list's, must not queue it a second time.
    if (!isIntroShowing())
        startDescriptor()->perform();
    return true;
}

Ref<script::IInterfaceDescriptor> ControllerQuestGiver::getInterfaceDescriptor() {
    if (_awaiting.empty() || (_owner->macros && _owner->macros->busy()))
        return nullptr;
    return startDescriptor();
}

void ControllerQuestGiver::startQuestline() {
    if (_awaiting.empty() || !G::questMgr)
        return;
    hideIndicator();
    // _awaiting is empty before the manager runs, so a second start from within this call returns
    // at the check above.
    G::questMgr->addQuestline(std::exchange(_awaiting, {}));
    // Asks the manager what is active, so it must follow addQuestline. If the new questline is not
    // active by then, the next frame offers the next in the queue.
    findActiveQuestline();
    offerNextFrame();
}

// A late questline goes to the back, whatever its place in the table: with q2 queued, unlocking q1
// gives q2, q1.
void ControllerQuestGiver::onUnlocked(const std::string& questlineId) {
    _awaitingQueue.push_back(questlineId);
    // The lock may call back while it is being made, before it is in the table.
    if (const auto lock = _locks.extract(questlineId))
        lock.mapped()->clean();
    tryToOffer();
}

// Follows the first active one in table order, and listens for completions only if there is one.
void ControllerQuestGiver::findActiveQuestline() {
    _active.clear();
    for (const std::string& id : questlines()) {
        if (G::questMgr->activeQuestline(id)) {
            _active = id;
            G::questMgr->questlineCompleted.add(this, &ControllerQuestGiver::onQuestlineCompleted);
            return;
        }
    }
}

void ControllerQuestGiver::onQuestlineCompleted(const std::string& questlineId) {
    if (questlineId != _active)
        return;
    // Cleared before tryToOffer, which does nothing while a questline is active.
    _active.clear();
    G::questMgr->questlineCompleted.remove(this, &ControllerQuestGiver::onQuestlineCompleted);
    tryToOffer();
}

// The conditions are judged when the frame comes. If a lock opens first and makes the offer, this
// call finds _awaiting set and does nothing.
void ControllerQuestGiver::offerNextFrame() {
    G::enterFrame.addOnce(this, &ControllerQuestGiver::tryToOffer);
}

// The one gate to an offer: the owner is alive, nothing is active or waiting, and the queue has an
// entry. Callers need not check any of this.
void ControllerQuestGiver::tryToOffer() {
    if (!_owner || !_active.empty() || !_awaiting.empty() || _awaitingQueue.empty())
        return;
    _awaiting = _awaitingQueue.front();
    _awaitingQueue.erase(_awaitingQueue.begin());
    G::questMgr->addAwaitingQuestline(_awaiting, *_owner.lock());
    showIndicator();
}

void ControllerQuestGiver::showIndicator() {
    hideIndicator();
    const Value row = G::cnt->getData(T::OBJECT_QUESTLINES, _awaiting);
    const auto indicator = make<views::QuestIndicatorBehaviour>(*_owner.lock(), row["type"].textOr());
    _indicatorViewId = _owner->showAdditionalView(views::IndicatorView::request(*indicator, world::PRIORITY_LOW));
}

// Can be called at any time: the owner may be gone, and the id is taken out, so a second call has
// nothing to hide.
void ControllerQuestGiver::hideIndicator() {
    if (const auto owner = _owner.lock(); owner && _indicatorViewId)
        owner->hideAdditionalViews(world::INDICATOR_VIEW, std::exchange(_indicatorViewId, {}));
}

// Looks at the queue as well as the screen, since a popup that was asked for may not be up yet.
// Both names count because startDescriptor picks either.
bool ControllerQuestGiver::isIntroShowing() const {
    const shell::Screens& screens = *G::screens;
    const std::string current = screens.currentPopupType();
    return screens.isPopupQueued(shell::PopupEnum::QUESTLINE_DIALOG_POPUP) ||
           screens.isPopupQueued(shell::PopupEnum::DIALOG_POPUP) ||
           current == shell::PopupEnum::QUESTLINE_DIALOG_POPUP || current == shell::PopupEnum::DIALOG_POPUP;
}

// Needs a questline on offer. Without an introduction a click starts it directly; with one, the
// popup carries the initializer, and a questline with a timeout gets the questline dialog instead
// of the plain one.
Ref<script::IInterfaceDescriptor> ControllerQuestGiver::startDescriptor() {
    Ref<script::Initializer> start;
    // The descriptor must have an initializer with this id, as the click case below dereferences
    // it.
    for (const Ref<script::InitializerDescriptor>& descriptor : getInitializerDescriptors())
        if (descriptor->getId() == START_QUESTLINE)
            start = descriptor->create(*getTarget());

    const Value dialog = G::cnt->getData(T::OBJECT_QUESTLINES, _awaiting, {"intro_dialog"})["intro_dialog"];
    if (dialog.isNullish())
        return make<script::ClickDescriptor>(*_owner.lock(), *start);
    const bool timed = G::cnt->getData(T::QUESTLINES, _awaiting, {"timeout"})["timeout"].truthy();
    const auto intro = make<script::PopupInterfaceDescriptor>(_owner.lock(), script::Initializers{start});
    intro->setPopupName(timed ? shell::PopupEnum::QUESTLINE_DIALOG_POPUP : shell::PopupEnum::DIALOG_POPUP)
        .setPopupArgs(Value::list({dialog}));
    return intro;
}

} // namespace zanderly::behaviours
