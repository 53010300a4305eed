#pragma once

#include "gui/GUIContainer.h"

#include <functional>
#include <map>

namespace zanderly::script {
class IHUDDescriptor;
class Initializer;
} // namespace zanderly::script

namespace zanderly::ui {

inline constexpr std::string_view STATE_TIME = "state_time";
inline constexpr std::string_view STATE_BOOST = "state_boost";
inline constexpr std::string_view STATE_QUEUE = "state_queue";
inline constexpr std::string_view STATE_HERO_JOB = "state_hero_job";

/// One of a component's interchangeable sub-panels. It builds its content each time it enters, and loses it on leaving.
class IngameHudSubComponent : public gui::GUIContainer {
public:
    /// Asks the live manager for the sub-panel of that name.
    static void requestState(std::string_view state, bool animate);

    /// As `IngameHudComponent::acceptsInitializer`.
    virtual bool acceptsInitializer(script::Initializer&, std::optional<Point>) { return false; }

    void dispose() override;

protected:
    explicit IngameHudSubComponent(script::IHUDDescriptor& descriptor);

    /// Builds the content. Controls that ask for another state are connected only once any animation has ended.
    virtual void onEnter(bool animate) = 0;
    /// Disconnects those controls, and ends by calling `onLeaveComplete`.
    virtual void onLeave(bool /*animate*/) { onLeaveComplete(); }
    void onLeaveComplete();
    /// Stops the animations and disposes the content.
    virtual void clean();

    const Ref<script::IHUDDescriptor> _descriptor;

private:
    friend class IngameHudSubComponentStateManager;

    std::function<void()> _afterLeaving;
};

/// Shows one of its sub-panels. On a request over the event bus the shown one leaves, and then the named one enters.
class IngameHudSubComponentStateManager : public gui::GUIContainer {
public:
    IngameHudSubComponentStateManager& addSubComponent(std::string_view state, IngameHudSubComponent& subComponent);

    /// During a switch, the one that is coming in.
    const Ref<IngameHudSubComponent>& currentSubComponent() const { return _current; }
    /// The answer of the current one, if any.
    bool acceptsInitializer(script::Initializer& initializer, std::optional<Point> point);

    void dispose() override;

private:
    void constructed() override;
    void switchTo(std::string_view state, bool animate);
    void enterCurrent(bool animate);

    std::map<std::string, Ref<IngameHudSubComponent>, std::less<>> _subComponents;
    Ref<IngameHudSubComponent> _current;
};

} // namespace zanderly::ui
