#pragma once

#include "quests/progress/MissingDescriptors.h"
#include "shell/events/ShowMeEvent.h"
#include "shell/managers/ManagerBase.h"

#include <optional>
#include <utility>

namespace zanderly::script {
class ControllerDescriptor;
class InitializerDescriptor;
class RequirementTargetDescriptor;
} // namespace zanderly::script
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::quests {

class ExpansionCache;
class FallbackCache;
class PersistentObjectHandler;
class PointingAction;
class RewardCache;
class ShopCache;
class UriCache;

/// Shows the player where to act next. It learns, by simulating every scripted action once per start of the game, what
/// each yields and announces; its handlers answer requests from that, and it answers last of all, with a tip if nothing
/// else could.
class ShowMe final : public shell::ManagerBase {
public:
    /// Made at the first initialisation with the world's managers and let go of with the registry
    /// (app/GameSetup.cpp). Empty outside.
    static const Ref<ShowMe>& current() { return _current; }
    static void setCurrent(Ref<ShowMe> value) { _current = std::move(value); }

    static constexpr std::int32_t SHOW_ME_EVENT_PRIORITY = -10000;

    ShowMe();

    /// The objects on which a learned action could meet the requirement now, or none.
    std::optional<std::vector<Ref<world::WorldObject>>>
    getApplicableObjects(const script::RequirementTargetDescriptor& target) const;
    static MissingDescriptors costMissingDescriptors(const Value& cost) { return quests::costMissingDescriptors(cost); }
    static MissingDescriptors initializerMissingDescriptors(script::Initializer& initializer) {
        return quests::initializerMissingDescriptors(initializer);
    }

    /// Holds an arrow that waits for the next tap, until it lets go; a reload takes it away.
    void keep(PointingAction& pointing);
    void letGo(const PointingAction& pointing);

private:
    void abstractInitialize() override;
    void abstractUninitialize() override;

    void learn(script::InitializerDescriptor& descriptor, const Ref<script::ControllerDescriptor>& controller);
    void onShowMe(const shell::ShowMeEvent& event);
    /// A list of interactables: the nearest gets the arrow.
    bool pointAtOneOf(const Value& interactables);
    void releaseHandlers();

    Ref<RewardCache> _rewards;
    Ref<ShopCache> _shop;
    Ref<UriCache> _requirements;
    Ref<ExpansionCache> _expansions;
    Ref<FallbackCache> _fallbacks;
    Ref<PersistentObjectHandler> _persistent;
    std::vector<Ref<PointingAction>> _pointing;

    static inline Ref<ShowMe> _current;
};

} // namespace zanderly::quests
