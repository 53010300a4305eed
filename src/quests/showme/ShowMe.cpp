/*
 * Simulates scripted actions at initialisation and files what they yield in the reward cache and
 * which paths they announce in the requirement cache. The remaining handlers are created and
 * released here too, but are taught nothing by it. Its own listener has a far lower priority than
 * the two caches at 0, and a handler that shows something stops the event, so a request arrives
 * here only when they had no answer. It also holds pointing actions between keep and letGo, and
 * stops those left over when it is uninitialised.
 */
#include "quests/showme/ShowMe.h"

#include "link/Content.h"
#include "quests/showme/FallbackCache.h"
#include "quests/showme/RequirementRedirects.h"
#include "quests/showme/RewardCache.h"
#include "quests/showme/ShowMeInteractable.h"
#include "quests/showme/UriCache.h"
#include "script/BehaviourManager.h"
#include "script/behaviours/ControllerDescriptor.h"
#include "script/initializers/UserAction.h"
#include "script/simulation/Simulation.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/TextIds.h"
#include "world/camera/CameraAnimation.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/IInteractable.h"

#include <cmath>
#include <set>

namespace zanderly::quests {
namespace {

/// Only these kinds of user action have a script of their own.
constexpr std::string_view kLearnedUserActions[] = {"custom_actions", "macro"};

} // namespace

ShowMe::ShowMe() : ManagerBase(shell::ManagerEnum::SHOW_ME) {
    // abstractInitialize reads the user actions from G::categories, so that manager has to be
    // initialised first.
    addInitializationRequirement(shell::ManagerEnum::CATEGORIES, INIT_STATE);
}

void ShowMe::abstractInitialize() {
    // Handlers left from an earlier initialisation would otherwise go on listening beside the new
    // ones. The first time there are none and this does nothing.
    releaseHandlers();
    G::eventBus->addEventListener(shell::ShowMeEvent::TYPE, this, &ShowMe::onShowMe, SHOW_ME_EVENT_PRIORITY);
    // The caches have to exist before the loops below, because learn writes to the reward and
    // requirement caches without checking for them.
    _rewards = make<RewardCache>();
    _shop = make<ShopCache>();
    _requirements = make<UriCache>();
    _expansions = make<ExpansionCache>();
    _fallbacks = make<FallbackCache>();
    _persistent = make<PersistentObjectHandler>();
    // User actions of other types are not simulated. The null controller tells learn to file the
    // action by its categories.
    for (const Ref<script::UserAction>& action : G::categories->getUserActions()) {
        if (std::ranges::find(kLearnedUserActions, action->getData()["type"].textOr()) != std::end(kLearnedUserActions))
            learn(*action, nullptr);
    }
    for (const Ref<script::ControllerDescriptor>& controller : G::behaviours->getControllerDescriptors()) {
        for (const Ref<script::InitializerDescriptor>& descriptor : controller->getInitializerDescriptors())
            learn(*descriptor, controller);
    }
}

void ShowMe::abstractUninitialize() {
    G::eventBus->removeEventListener(shell::ShowMeEvent::TYPE, this, &ShowMe::onShowMe);
    releaseHandlers();
    // The loop runs over a copy, so a letGo during stopPointing can erase from the list without
    // upsetting the iteration.
    for (const Ref<PointingAction>& pointing : std::vector(_pointing))
        pointing->stopPointing();
    _pointing.clear();
}

void ShowMe::releaseHandlers() {
    // Each handler is told to stop listening before its reference is dropped, so this does not
    // depend on who else still holds it. Members that were never set are skipped.
    for (const Ref<ShowMeHandler> handler :
         {Ref<ShowMeHandler>(_rewards), Ref<ShowMeHandler>(_shop), Ref<ShowMeHandler>(_requirements),
          Ref<ShowMeHandler>(_expansions), Ref<ShowMeHandler>(_fallbacks), Ref<ShowMeHandler>(_persistent)}) {
        if (handler)
            handler->release();
    }
    _rewards = nullptr;
    _shop = nullptr;
    _requirements = nullptr;
    _expansions = nullptr;
    _fallbacks = nullptr;
    _persistent = nullptr;
}

// Simulates the action without a target object, so what is learned belongs to the action and not
// to one place in the world. An action without a sequence teaches nothing.
void ShowMe::learn(script::InitializerDescriptor& descriptor, const Ref<script::ControllerDescriptor>& controller) {
    if (!descriptor.getSequence())
        return;
    const script::Simulation simulation(descriptor.getType(), descriptor.getId());
    simulation->init(descriptor).execute();
    // A set, so a property gained in several runs is filed once. Since amounts are cut to whole
    // numbers, 0.9 becomes 0 and does not count, while 1.5 becomes 1 and does.
    std::set<std::string> yielded;
    simulation->explore([&](script::DummyContext& run) {
        for (const auto [property, amount] : run.properties().getValues().fields()) {
            // Cut to a whole number, not wrapped: a yield too large for 32 bits is still a yield.
            if (amount.isNumber() && std::trunc(amount.toNumber()) > 0)
                yielded.insert(property.toText());
        }
    });
    // A null controller is passed only with a UserAction, so this reference is set wherever it is
    // dereferenced below.
    const auto action = Ref<script::InitializerDescriptor>(descriptor).as<script::UserAction>();
    for (const std::string& property : yielded) {
        if (controller)
            _rewards->addController(descriptor, *controller, property);
        else
            _rewards->addUserAction(*action, property);
    }
    // The announced paths are filed even if the action yielded nothing.
    if (controller)
        _requirements->addController(descriptor, *controller, simulation->getUris());
    else
        _requirements->addUserAction(*action, simulation->getUris());
}

std::optional<std::vector<Ref<world::WorldObject>>>
ShowMe::getApplicableObjects(const script::RequirementTargetDescriptor& target) const {
    // Before initialisation and after uninitialisation there is no cache, and the answer is the
    // same as for a requirement that no learned action meets.
    return _requirements ? _requirements->fetch(target) : std::nullopt;
}

void ShowMe::keep(PointingAction& pointing) {
    // Compared by identity, so an action that is kept twice is still held once.
    if (std::ranges::find(_pointing, &pointing) == _pointing.end())
        _pointing.emplace_back(pointing);
}

void ShowMe::letGo(const PointingAction& pointing) {
    // This may drop the last reference to the action. One that is not held is simply ignored.
    std::erase(_pointing, &pointing);
}

void ShowMe::onShowMe(const shell::ShowMeEvent& event) {
    // A list for which no arrow could be shown falls through to the tip, as does a request of any
    // other kind.
    if (event.getType() == shell::ShowMeKind::INTERACTABLES && pointAtOneOf(event.getData()))
        return;
    G::screens->showTip(shell::HeroesEnum::JEFF, G::cnt->getLockit(TextIds::NOTHING_TO_SHOW),
                        G::cnt->getLockit(TextIds::SHOW_ME_DEFAULT));
}

// Entries that are no interactables are dropped. If none remain, or the animation does not play,
// the answer is false.
bool ShowMe::pointAtOneOf(const Value& interactables) {
    std::vector<Ref<world::IInteractable>> candidates;
    for (const Value candidate : interactables.items()) {
        if (const auto interactable = candidate.as<world::IInteractable>())
            candidates.push_back(interactable);
    }
    if (candidates.empty())
        return false;
    const auto pointing = make<world::CameraAnimation>();
    pointing->addAction(*make<ShowMeInteractable>()).addPossibleTargets(candidates);
    return pointing->play();
}

} // namespace zanderly::quests
