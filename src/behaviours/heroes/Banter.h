#pragma once

#include "base/Signal.h"
#include "base/Value.h"
#include "world/objects/AdditionalViews.h"

namespace zanderly::script {
class IInterfaceDescriptor;
class Initializer;
class InitializerDescriptor;
} // namespace zanderly::script

namespace zanderly::views {
class HeroBanterIndicator;
}

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::behaviours {

/// A bubble over a hero that waits for the player's answer, and cancels itself when its time is up.
class Banter : public virtual Object {
public:
    /// A line with a small reward, or a request, as the row that the state names says. None for an unknown row.
    static Ref<Banter> getInstance(const Value& state, world::WorldObject& hero);

    /// Fires when it begins to go.
    Signal<> onRemoved;

    /// Takes the hero's "banter_accept" and "banter_cancel".
    void init(const std::vector<Ref<script::InitializerDescriptor>>& descriptors);
    virtual void accept() { destroy(false); }
    void cancel() { destroy(false); }
    virtual Ref<script::IInterfaceDescriptor> getInterfaceDescriptor();
    virtual bool onClick() = 0;
    void destroy(bool animate);

    const Value& getState() const { return _state; }
    /// It has paid out, and only lingers.
    virtual bool isAccepted() const { return false; }

protected:
    Banter(Value state, Value row, world::WorldObject& hero);

    void checkTimeout();
    /// The acceptance costs what was requested.
    Ref<script::Initializer> initializerFor(script::InitializerDescriptor& answer) const;
    /// Does nothing once the banter has gone.
    void perform(const Ref<script::InitializerDescriptor>& answer) const;

    Value _state;
    Weak<world::WorldObject> _hero;
    std::string _text;
    Ref<views::HeroBanterIndicator> _indicator;
    Ref<script::InitializerDescriptor> _accept;
    Ref<script::InitializerDescriptor> _cancel;

private:
    Value _row;
    world::WorldObjectViewId _viewId;
};

} // namespace zanderly::behaviours
