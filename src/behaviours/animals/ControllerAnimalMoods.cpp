/*
 * Runs an animal's moods and waits for the locks of the moods it does not have yet. Setup builds
 * the mood manager from the stored condition and moods, and one frame later the remaining rows of
 * the mood table are put on a waiting list. When a lock changes, the open rows leave that list and
 * a macro is run for each on the owner. The escape popup is offered only during an abduction, and
 * a text method gives buttons a mood's progress.
 */
#include "behaviours/animals/ControllerAnimalMoods.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "behaviours/animals/ControllerAnimal.h"
#include "behaviours/economy/ControllerPanel.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/PopupInterfaceDescriptor.h"
#include "script/language/Macro.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetObject.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

namespace {

/// An action's button shows how far one of the animal's moods has come, in the style of the mood's state.
std::optional<script::Initializer::TextData> moodProgressText(const world::WorldObject& target, const Value& args) {
    const auto moods = target.controller<ControllerAnimalMoods>();
    const auto mood = moods ? moods->getManager().getMood(args[0].toText()) : nullptr;
    // A mood without a current state has no style to take, so no text is given.
    if (!mood || !mood->currentState())
        return std::nullopt;
    // A progress of 0.5 becomes "50%".
    return script::Initializer::TextData{
        text::format("{}%", toInt32(mood->progress() * 100)),
        mood->currentState()->data()["visual_params"]["initializer_text_style"].textOr()};
}

const script::Initializer::TextMethod kMoodProgress("mood_progress", moodProgressText);

} // namespace

script::Result ControllerAnimalMoods::setData(const Value& data) {
    // The controllers are made from the last entry to the first, and a mood learns its duration from the animal.
    if (!_owner->controller<ControllerAnimal>()) {
        // The error is only reported; setup goes on and the manager is still made.
        G::handleContentError(
            shell::InfoType::SCRIPT_ERROR,
            Value::record(
                {{"problem", text::format("Object \"{}\" ({}): its \"controller_animal_moods\" entry must stand "
                                          "before its \"controller_animal\" entry, or its moods never last",
                                          _owner->getData()["id"].textOr(), _owner->toString())}}));
    }
    _manager = make<AnimalMoodManager>(*_owner);
    _manager->init(data["condition"], data["moods"]);
    // Waiting a frame keeps the unlock macros, which act on the owner, from running inside its
    // setup.
    G::enterFrame.addOnce(this, &ControllerAnimalMoods::watchLockedMoods);
    return script::Result::Ok;
}

void ControllerAnimalMoods::destroy() {
    endSubscriptions();
    // If an unlock's script destroys the animal, the loop in unlockOpenMoods then finds an empty
    // list and stops.
    _moodLocks.clear();
    // There is no manager yet if setData has not run.
    if (_manager)
        _manager->destroy();
    BaseObjectController::destroy();
}

Ref<script::IInterfaceDescriptor> ControllerAnimalMoods::getInterfaceDescriptor() {
    const Ref<AnimalCondition>& condition = _manager->getCondition();
    if (!condition || condition->id() != AnimalCondition::ABDUCTION)
        return nullptr;
    return make<script::PopupInterfaceDescriptor>(getOwner(), offeredInitializers(*this))
        ->setPopupName(shell::PopupEnum::ANIMAL_ESCAPE_POPUP);
}

void ControllerAnimalMoods::watchLockedMoods() {
    for (const Value row : G::cnt->getTable(T::ANIMAL_MOODS).items()) {
        // The manager already has this mood, from the stored data or the initial set, so it needs
        // no watching.
        if (_manager->getMood(row["id"].toText()))
            continue;
        _moodLocks.push_back(row);
        G::unlockMgr->callWhenLockChange(row["locks"], this, &ControllerAnimalMoods::unlockOpenMoods);
    }
    // Catches rows whose locks are already open, for which no change may follow.
    unlockOpenMoods();
}

/// One at a time, since an unlock's script can open another lock or destroy the animal.
void ControllerAnimalMoods::unlockOpenMoods() {
    const auto isOpen = [](const Value& row) { return G::unlockMgr->isUnlocked(row["locks"]); };
    for (;;) {
        const auto open = std::ranges::find_if(_moodLocks, isOpen);
        if (open == _moodLocks.end())
            return;
        const Value id = (*open)["id"];
        // The id is copied and the row erased before the script runs. The script may come back
        // into this method and alter the list, which would leave the iterator invalid or unlock
        // the same mood twice.
        _moodLocks.erase(open);
        unlockMood(id);
    }
}

void ControllerAnimalMoods::unlockMood(const Value& id) const {
    constexpr std::string_view kMacro = "unlock_mood";
    const Ref<script::Schedule> schedule = G::macros->createSchedule("predefined", kMacro);
    schedule->pushMacro().setMembers({make<script::TargetObject>(*_owner)}).initMembers().setupActions(kMacro);
    // The id goes under the name "mood", which the action "unlock_mood" pops.
    schedule->push("mood", id).execute();
}

} // namespace zanderly::behaviours
