/*
 * Ties an animal in the world to its trust and donation, its indicator and the actions that a
 * click offers. Stored properties hold the settled values, while `_updates` holds at most one
 * running change per kind; currentValue() prefers the running one. update() ends a change and
 * writes its result to the property, and queueUpdate() starts the next one from that property, so
 * a running change has to be settled before another is queued. setData() and getStoredData() carry
 * the running changes through storage.
 */
#include "behaviours/animals/ControllerAnimal.h"

#include "behaviours/animals/AnimalUpdate.h"
#include "behaviours/animals/CareActions.h"
#include "behaviours/economy/ControllerOwnership.h"
#include "behaviours/economy/ControllerPanel.h"
#include "economy/drops/DropManager.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "quests/showme/ShowMeInteractable.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/ClickDescriptor.h"
#include "script/interfaces/PopupInterfaceDescriptor.h"
#include "script/properties/PlayerProperties.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/targets/IdTargets.h"
#include "script/uris/PersistentSet.h"
#include "script/uris/Uris.h"
#include "shell/Books.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/T.h"
#include "shell/TimeManager.h"
#include "shell/events/ShowMeEvent.h"
#include "shell/logging/Logger.h"
#include "views/indicators/IndicatorView.h"
#include "views/indicators/RewardsIndicatorBehaviour.h"
#include "world/camera/CameraAnimation.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::behaviours {
namespace {

namespace GameEnum = shell::GameEnum;

constexpr std::string_view kArticles = ControllerAnimal::ARTICLES;
constexpr std::string_view kUnlocked = ControllerAnimal::UNLOCKED;

// The result is a list of one pair, such as [[id, 5]], the form in which the drop manager is given
// rewards here.
Value oneReward(std::string_view id, std::int32_t amount) {
    return Value::list({Value::list({id, amount})});
}

// `id` has to be that of one of the animal's own initializer descriptors.
Ref<script::Initializer> offer(const ControllerAnimal& animal, std::string_view id) {
    const auto descriptors = animal.getInitializerDescriptors();
    const auto found = std::ranges::find_if(descriptors, [id](const auto& each) { return each->getId() == id; });
    return (*found)->create(*animal.getTarget());
}

} // namespace

script::Result ControllerAnimal::setData(const Value& data) {
    _id = data["id"].textOr();
    _details = G::cnt->getData(T::ANIMAL_DETAILS, _id);
    // `_details` must be loaded by now, because the changes take their maximum from it. Kinds that
    // getInstance() does not know are dropped.
    for (const auto [kind, record] : data["updates"].fields()) {
        if (const auto change = AnimalUpdate::getInstance(kind.text(), *_owner, _details)) {
            change->init(record);
            _updates[kind.toText()] = change;
        }
    }
    _owner->properties->setValue("name_text_id", _details["name_text_id"]);
    G::eventBus->addEventListener(shell::ShowMeEvent::TYPE, this, &ControllerAnimal::showArticle);
    // This comes last because fullness is judged by the capacity in `_details`.
    showDonationIndicator();
    return script::Result::Ok;
}

void ControllerAnimal::showArticle(const shell::ShowMeEvent& event) {
    const auto requirement = event.getType() == shell::ShowMeKind::REQUIREMENT
                                 ? event.getData().as<script::RequirementTargetDescriptor>()
                                 : nullptr;
    // The request must be for an article, this animal must have a ControllerOwnership, and the
    // second part of the target must be its id. Otherwise the event is left to other listeners.
    if (!requirement || requirement->getUri().empty() || requirement->getUri().front() != kArticles ||
        !_owner->controller<ControllerOwnership>() || requirement->getTarget()[1].textOr() != _id)
        return;
    const script::PersistentSet& unlocked = G::uris->persistingAt({kArticles, kUnlocked});
    Value firstLocked;
    for (const Value article : _details["articles"].items()) {
        if (!unlocked.has(script::TargetAnimalArticle::TYPE, article)) {
            firstLocked = article;
            break;
        }
    }
    // It stays undefined when no article is locked, and there is nothing to point at.
    if (firstLocked.isUndefined())
        return;
    // The callback holds the animal weakly, since it may be removed before the player clicks.
    const auto pointer = make<quests::ShowMeInteractableCallback>([animal = _owner, article = firstLocked.toText()] {
        if (const Ref<world::WorldObject> shown = animal.lock(); shown && !shown->isDestroyed())
            G::screens->openPopup(shell::PopupEnum::ANIMAL_INFO_POPUP, *shown,
                                  shell::BookRequest::showMeRequest(article, "unlock").toValue());
    });
    const auto pointing = make<world::CameraAnimation>();
    // The event is stopped only if the animation really plays; if not, another listener can still
    // answer the request.
    if (pointing->addAction(*pointer).addPossibleTarget(*_owner).play())
        event.stopImmediatePropagation();
}

Value ControllerAnimal::getStoredData() const {
    const Value updates = Value::record();
    for (const auto& [kind, change] : _updates)
        updates.set(kind, change->getRaw());
    return entryWith(Value::record({{"id", _id}, {"updates", updates}}));
}

void ControllerAnimal::destroy() {
    endSubscriptions();
    // The changes have timer subscriptions of their own, which ending the controller's
    // subscriptions does not cover.
    for (const auto& [kind, change] : std::exchange(_updates, {}))
        change->clean();
    BaseObjectController::destroy();
}

// The order of the tests matters. An undiscovered animal offers only its discovery, even without
// ownership; a discovered one without ownership offers nothing; a full donation turns the click
// into a claim. Only then does the panel with all actions come up.
Ref<script::IInterfaceDescriptor> ControllerAnimal::getInterfaceDescriptor() {
    if (!G::property->getValue(GameEnum::DISCOVERED_ANIMALS).contains(_id)) {
        return make<script::PopupInterfaceDescriptor>(getOwner(), script::Initializers{offer(*this, DISCOVER)})
            ->setPopupName(shell::PopupEnum::DISCOVER_ANIMAL_POPUP);
    }
    if (!_owner->controller<ControllerOwnership>())
        return nullptr;
    if (isDonationFull())
        return make<script::ClickDescriptor>(*_owner, *offer(*this, CLAIM_DONATION));

    script::Initializers initializers{offer(*this, RELEASE_ANIMAL), offer(*this, CLAIM_DONATION)};
    std::ranges::move(careActionsFor(*_owner), std::back_inserter(initializers));
    return standardPanel(*this, std::move(initializers));
}

// Answers 0 once the owner is gone.
std::int32_t ControllerAnimal::whole(std::string_view property) const {
    return _owner ? _owner->properties->getValue(property).wholeOrZero() : 0;
}

std::int32_t ControllerAnimal::product(std::string_view first, std::string_view second) const {
    // The factors are multiplied as doubles because two 32-bit integers can overflow: 50000 *
    // 50000 is 2500000000, above the limit of 2147483647.
    return toInt32(static_cast<double>(whole(first)) * whole(second));
}

std::int32_t ControllerAnimal::getShelteredTime() const {
    const std::uint32_t since = _owner->properties->getValue(ADD_TIME).toUint32();
    // An ADD_TIME of 0 means that no time was recorded; subtracting it would give the whole clock
    // value.
    return since == 0 ? 0 : toInt32(G::timeMgr->getCurrentTime() - since);
}

Value ControllerAnimal::getReleaseRewards() const {
    Value rewards = Value::list();
    for (const Value reward : getReleaseRewardsDrop().items()) {
        // Rewards that are merely possible have no guaranteed amount and are left out, so the list
        // may be empty.
        if (reward["guaranteed_amount"].toNumber() > 0)
            rewards.push(Value::list({reward["type"], reward["guaranteed_amount"]}));
    }
    return rewards;
}

Ref<AnimalUpdate> ControllerAnimal::running(std::string_view kind) const {
    const auto found = _updates.find(kind);
    return found == _updates.end() ? nullptr : found->second;
}

std::int32_t ControllerAnimal::currentValue(std::string_view kind) const {
    const Ref<AnimalUpdate> change = running(kind);
    // Without a running change the stored property is the current value.
    return change ? change->currentValue() : whole(kind);
}

double ControllerAnimal::currentModifier(std::string_view kind, double otherwise) const {
    const Ref<AnimalUpdate> change = running(kind);
    return change ? change->modifier() : otherwise;
}

std::uint32_t ControllerAnimal::getUpdateTimeout(std::string_view kind) const {
    const Ref<AnimalUpdate> change = running(kind);
    // 0 stands for no running change.
    return change ? change->timeout() : 0;
}

// Settles the running change of a kind and answers the seconds it ran. Empty means that none was
// running, which differs from one that ran for 0 s.
std::optional<std::int32_t> ControllerAnimal::update(std::string_view kind) {
    const Ref<AnimalUpdate> change = running(kind);
    if (!change)
        return std::nullopt;
    // Both numbers are taken before the property is written, because currentValue() adds the
    // elapsed part to the stored one. With 40 stored and 7 earned, 47 is written; computing again
    // afterwards would give 54.
    const std::int32_t value = change->currentValue();
    const std::int32_t elapsed = change->duration();
    change->clean();
    // Once the entry is gone, currentValue() answers the property written next.
    _updates.erase(std::string(kind));
    _owner->properties->setValue(kind, value);
    shell::Logger::debug("Animal {} after {} s: {}", kind, elapsed, value);
    return elapsed;
}

std::optional<std::int32_t> ControllerAnimal::updateDonation() {
    const std::optional<std::int32_t> elapsed = update(DONATION);
    showDonationIndicator();
    return elapsed;
}

void ControllerAnimal::queueUpdate(std::string_view kind, double modifier) {
    const Ref<AnimalUpdate> change = AnimalUpdate::getInstance(kind, *_owner, _details);
    // If the value cannot move in that direction, nothing is replaced and `_updates` stays as it
    // was.
    if (!change->start(modifier))
        return;
    // Cleaning the replaced change only stops its timer; what it had gained is not stored.
    if (const Ref<AnimalUpdate> replaced = std::exchange(_updates[std::string(kind)], change))
        replaced->clean();
}

void ControllerAnimal::addTrust(std::int32_t income) {
    const double most = _details["release_trust"].toInt32();
    const double before = getTrust();
    // With a maximum of 100, a trust of 95 and an income of 10 end at 100. `_trustIncome` then
    // grows by the 5 that counted, while the drop shows the full 10.
    const double after = std::min(before + income, most);
    const Point from = world::TransformationUtil::worldToStage(_owner->getPosition());
    _owner->properties->setValue(TRUST, after);
    // Adding to the old sum lets several incomes within one frame be reported together, until
    // resetTrustIncome() runs.
    if (before < most)
        _trustIncome = toInt32(_trustIncome + after - before);
    G::dropMgr->dropAtTop(from, oneReward(TRUST, income));
    G::enterFrame.addOnce(this, &ControllerAnimal::resetTrustIncome);
}

void ControllerAnimal::claimDonation() {
    // The strong reference keeps the animal alive until the claim is finished.
    const Ref<world::WorldObject> animal = getOwner();
    // The amount has to be read before the property is deleted below. With nothing to claim, there
    // is no report and no drop, but the property and the coin are still cleared.
    if (const std::int32_t donation = getDonation(); donation != 0) {
        G::analyticsMgr->sendPropertyChange(GameEnum::GOLD, donation, _id);
        G::dropMgr->drop(animal->getPosition(), oneReward(GameEnum::GOLD, donation));
    }
    animal->properties->deleteKey(DONATION);
    // Emptying `_viewId` also allows showDonationIndicator() to show a coin for the next full
    // donation.
    if (_viewId)
        animal->hideAdditionalViews(world::INDICATOR_VIEW, std::exchange(_viewId, {}));
}

bool ControllerAnimal::isDonationFull() const {
    return getDonation() >= _details["donation_capacity"].toInt32();
}

void ControllerAnimal::showDonationIndicator() {
    // A set `_viewId` means that the coin is already up, so repeated calls do not add a second
    // one.
    if (_viewId || !_owner || !isDonationFull())
        return;
    const auto coin =
        make<views::RewardsIndicatorBehaviour>(G::cnt->getData(T::PROPERTIES, GameEnum::GOLD)["img"].textOr());
    _viewId = _owner->showAdditionalView(views::IndicatorView::request(*coin, world::PRIORITY_HIGH));
}

} // namespace zanderly::behaviours
