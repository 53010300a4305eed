#pragma once

#include "base/Signal.h"
#include "script/UId.h"
#include "shell/managers/ManagerBase.h"
#include "world/expansions/VillageBorder.h"

#include <map>
#include <unordered_set>

namespace zanderly::shell {
class ShowMeEvent;
}

namespace zanderly::vexlin {
class Material;
}

namespace zanderly::world {

class Expansion;
class WorldObject;

/// The plots of the map, which the player buys one by one. Only unlocked ones can be walked and built on.
class ExpansionManager final : public shell::ManagerBase {
public:
    ExpansionManager();

    /// After every purchase.
    Signal<> expansionUnlocked;
    /// For each plot that stands open when the player's own village registers, and for each that opens then.
    Signal<const std::string&> opened;

    /// Empty for an unknown id, with which the other operations do nothing.
    Ref<Expansion> getExpansion(std::string_view id) const;
    bool isUnlocked(std::string_view id) const;
    /// Whether an unlocked plot shares a side with it.
    bool hasAdjacentUnlocked(std::string_view id) const;
    /// In the order of the numbers in their ids.
    std::vector<Ref<Expansion>> getLockedExpansions() const;
    std::vector<std::string> getUnlockedIds() const;

    void showExpansionPreview(std::string_view id);
    void hideExpansionPreview(std::string_view id);
    /// Carries out a purchase that the caller has charged, and tells the server.
    void unlockExpansion(const std::string& id, bool editorUnlock = false);

    /// Whether the object is one of those that every build of the village makes anew for an unlocked plot.
    bool isVisual(const WorldObject& object) const;
    /// Dims what stands on a locked plot.
    vexlin::Material& previewMaterial() const { return *_previewMaterial; }

private:
    void abstractInitialize() override;
    void abstractUninitialize() override;
    void abstractRegister() override;
    void abstractUnregister() override { endSubscriptions(); }

    void open(Expansion& expansion);
    void createVisuals(const Expansion& expansion);
    void persist(const std::string& id);
    void handleShowMe(const shell::ShowMeEvent& event);

    std::vector<Ref<Expansion>> _expansions;
    VillageBorder _border;
    Ref<vexlin::Material> _previewMaterial;
    std::unordered_set<script::UId> _visuals;
    /// The URI tree tells targets apart by identity, so each plot keeps its own across visits.
    std::map<std::string, Ref<script::ITarget>> _targets;
};

} // namespace zanderly::world
