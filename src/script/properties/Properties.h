#pragma once

#include "base/Signal.h"
#include "base/Value.h"
#include "script/uris/UnheardPath.h"

namespace zanderly::script {

class ITarget;

/// The named values of the player, a world object or a dummy. An absent key reads as 0, and storing 0 or null removes
/// it. Every change of a whole number is announced on the URI tree under "properties".
class Properties : public virtual Object {
public:
    /// The priority of listeners that must run before the announcement.
    static constexpr std::int32_t kBeforeNotifications = 1000;

    explicit Properties(ITarget& target);

    /// Key, old value (undefined if there was none) and new value. Fires on every write, even of the same value. The
    /// bag announces each change as though it listened first at priority 0, and `removeAll` ends that as well.
    class ChangeSignal : public Signal<std::string_view, const Value&, const Value&> {
    public:
        void removeAll() {
            Signal::removeAll();
            _silenced = true;
        }
        bool silenced() const { return _silenced; }

    private:
        bool _silenced = false;
    };

    ChangeSignal changed;

    /// Later changes tell nobody.
    virtual void destroy();
    /// Adopts a record, which is changed in place from now on.
    virtual void setup(Value properties);

    Ref<ITarget> getTarget() const { return _target; }
    const Value& getRaw() const { return _properties; }

    bool hasKey(std::string_view key) const { return _properties.has(key); }
    Value getValue(std::string_view key) const;
    void setValue(std::string_view key, Value value);
    void deleteKey(std::string_view key) { setValue(key, 0); }

    /// A held value that does not read as a number counts as 0.
    void add(std::string_view key, double amount);
    void subtract(std::string_view key, double amount) { add(key, -amount); }
    // Each pair [key, amount] of a resource list is a change of its own.
    void multiAdd(const Value& resources);
    void multiSubtract(const Value& resources);

protected:
    /// For a bag that overrides `update` and needs no target.
    Properties() = default;

    /// Announces one change, in whole numbers.
    virtual void update(std::string_view key, std::int32_t oldValue, std::int32_t newValue);

private:
    void dispatchChange(std::string_view key, const Value& oldValue, const Value& newValue);

    Ref<ITarget> _target;
    Value _properties = Value::record();
    UnheardPath _unheardSet{2};
    UnheardPath _unheardAdd{2};
    UnheardPath _unheardSubtract{2};
};

} // namespace zanderly::script
