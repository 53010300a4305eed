#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "script/behaviours/BaseObjectController.h"
#include "world/objects/IHero.h"

namespace zanderly::script {
class ClientAction;
}

namespace zanderly::behaviours {

class Banter;
class HeroWalk;

/// Makes an object a hero: somebody who walks about the map, and now and then has something to say or to ask for.
class ControllerHero final : public script::BaseObjectController, public world::IHero {
public:
    static constexpr std::string_view kKind = "controller_hero";

    using BaseObjectController::BaseObjectController;

    void init() override;
    script::Result setData(const Value& data) override;
    Value getStoredData() const override;
    void destroy() override;
    bool onClick(const platform::TouchEvent& event) override;
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;

    const std::string& getHeroId() const override { return _heroId; }
    /// Of the object in which the hero recovers from a knock-out.
    Value getRefugeCategories() const { return Value::list({_refuge}); }

    void walkTo(const world::Tile& tile) override;
    /// To beside a point in tile space.
    void walkToPoint(Point point);
    Signal<>& getArrivedSignal() const;
    /// Puts where the hero stands and looks into the next report of the action's schedule.
    void storeCoords(script::ClientAction& action) const;

    /// The id of the present banter, or null.
    Value getBanter() const;
    /// The server time before which no banter starts.
    std::uint32_t getBanterCooldown() const { return _banterCooldown; }
    bool isBanterAvailable() const;
    /// The state of the hero's own sequence of draws.
    std::uint32_t banterSeed = 0;

    /// Shows the banter of a record {id, timeout, rewards, requests}.
    void banter(const Value& state);
    // Both do nothing unless a banter awaits its answer.
    void banterAccept();
    void banterCancel();

private:
    bool isMainHero() const;
    bool hasOpenBanter() const;
    bool isApproachable() const;
    void startCooldown();

    std::string _heroId;
    Value _refuge;
    Ref<HeroWalk> _walk;
    Ref<Banter> _banter;
    std::uint32_t _banterCooldown = 0;
};

} // namespace zanderly::behaviours
