#pragma once

#include "script/interfaces/HUDDescriptor.h"

namespace zanderly::script {

/// An in-game HUD of two halves, either of which may be missing. Only the main half's actions are on offer; the
/// settings are those of the first half present, and asking for them without any throws.
class HUDPairDescriptor final : public IHUDDescriptor {
public:
    HUDPairDescriptor(Ref<HUDDescriptor> main, Ref<HUDDescriptor> secondary)
        : _main(std::move(main)), _secondary(std::move(secondary)) {}

    void reverseDescriptors() { std::swap(_main, _secondary); }
    HUDPairDescriptor& setMainDescriptor(Ref<HUDDescriptor> half);
    HUDPairDescriptor& setSecondaryDescriptor(Ref<HUDDescriptor> half);
    const Ref<HUDDescriptor>& getMainDescriptor() const { return _main; }
    const Ref<HUDDescriptor>& getSecondaryDescriptor() const { return _secondary; }

    Initializers getAllInitializers() const override;
    Initializers getActiveInitializers() const override;
    Ref<world::IInteractable> getInteractable() const override { return first().getInteractable(); }
    Ref<world::WorldObject> getTarget() const override { return first().getTarget(); }
    IngameHudLayout getLayout() const override { return first().getLayout(); }
    bool getHideOnClick() const override { return first().getHideOnClick(); }
    Ref<Schedule> getSchedule() const override { return first().getSchedule(); }
    bool hasGroup() const override { return first().hasGroup(); }
    const Interactables& getGroup() const override { return first().getGroup(); }
    bool isSoundEnabled() const override { return first().isSoundEnabled(); }
    std::int32_t getNameTextAlign() const override { return first().getNameTextAlign(); }
    double getZoomOnExit() const override { return first().getZoomOnExit(); }
    void setZoomOnExit(double zoom) override { first().setZoomOnExit(zoom); }

    void destroy() override;

private:
    HUDDescriptor& first() const;

    Ref<HUDDescriptor> _main;
    Ref<HUDDescriptor> _secondary;
};

} // namespace zanderly::script
