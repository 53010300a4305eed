#pragma once

#include "behaviours/animals/AnimalMoodManager.h"
#include "script/behaviours/BaseObjectController.h"

namespace zanderly::behaviours {

/// Gives an animal its moods and conditions, and starts each further mood when its lock opens. Its entry must stand
/// before that of "controller_animal".
class ControllerAnimalMoods final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_animal_moods";

    // Its initializers.
    static constexpr std::string_view PREVENT_ESCAPE = "prevent_escape";
    static constexpr std::string_view ALLOW_ESCAPE = "allow_escape";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override { return entryWith(_manager->getRaw()); }
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;
    void destroy() override;

    AnimalMoodManager& getManager() const { return *_manager; }

private:
    void watchLockedMoods();
    void unlockOpenMoods();
    void unlockMood(const Value& id) const;

    Ref<AnimalMoodManager> _manager;
    /// The rows of "animal_moods" that wait for their `locks`.
    std::vector<Value> _moodLocks;
};

} // namespace zanderly::behaviours
