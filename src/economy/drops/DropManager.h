#pragma once

#include "base/EventDispatcher.h"
#include "base/Geometry.h"
#include "base/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace zanderly::link {
class ClientToServer;
}
namespace zanderly::platform {
struct TouchEvent;
}

namespace zanderly::economy {

class Drop;
class FloatingDrops;
class IDropBehaviour;

/// The one way in which rewards reach the player, `G::dropMgr`. It splits a resource list into pieces, credits them,
/// and has them burst out of a point and fly to the HUD. An id may name a property, or a template whose objects are
/// stashed.
class DropManager final : public virtual Object {
public:
    /// Chooses the event that a delayed drop waits for.
    using Check = std::function<bool(const Event&)>;

    /// A check for "POPUP_CLOSED_EVENT" that accepts the popup of that name.
    static Check popupNamed(std::string_view name);
    /// Splits the amounts of the properties that the parameters name into several pairs.
    static Value ungroup(const Value& rewards);

    DropManager();

    // Drops on the map take world positions; those at the top lie over the popups and take stage positions. With
    // `externalHandle` the caller has credited the rewards already, and they are only shown.
    void drop(Point position, const Value& rewards, bool externalHandle = false);
    void dropAtScreenCenter(const Value& rewards, bool externalHandle = false);
    void dropAtTop(Point position, const Value& rewards, bool externalHandle = false);
    /// Credits at once, but holds the pieces back, at each frame, until `seen` says that nothing covers the point.
    void dropAtTopOnceSeen(Point position, const Value& rewards, std::function<bool()> seen);
    /// Whether some of what has dropped is not picked up yet.
    bool hasFloatingDrops() const;
    /// Whether a piece is out that has not set off home yet, which a tap would still pick up.
    bool hasDropsToPickUp() const;
    /// Once cleaned, as a reload begins, it drops and credits nothing.
    bool isCleaned() const { return _cleaned; }

    // These credit and drop at the next event of that type on the event bus which the check, if any, accepts.
    void delayedDrop(Point position, const Value& rewards, std::string_view eventType, Check check = {});
    void delayedDropAtScreenCenter(const Value& rewards, std::string_view eventType, Check check = {});
    void delayedDropAtTop(Point position, const Value& rewards, std::string_view eventType, Check check = {});

    /// Takes out the record, by template id, of the world objects that drops have made since the last message.
    Value flushBackendData() { return std::exchange(_backendData, Value::record()); }
    /// Has every message whose data is a record carry that record as its "drops".
    static void addToEnvelope(link::ClientToServer& session);

    /// The pieces that wait for their event, and so are not credited yet.
    std::vector<Ref<const IDropBehaviour>> delayedPieces() const;
    std::size_t numFlying() const { return _flying.size(); }

    /// Forgets what waits, ends what flies, and takes no more drops.
    void clean();

private:
    enum class Layer { Map, Top };

    struct Batch {
        Point position;
        /// Ungrouped: one pair for each of the drops.
        Value rewards;
        std::vector<Ref<Drop>> drops;
    };
    struct DelayedDropData {
        Batch batch;
        Check check;
    };
    struct HeldDrop {
        Batch batch;
        std::function<bool()> seen;
    };

    static Batch makeBatch(Layer layer, Point position, const Value& rewards);
    void dropNow(Layer layer, Point position, const Value& rewards, bool externalHandle);
    void dropLater(Layer layer, Point position, const Value& rewards, std::string_view eventType, Check check);
    void onAwaitedEvent(const Event& event);
    void release(const Batch& batch, bool credit);
    void releaseSeen();
    /// A gesture that begins on a piece flying home, or where one set off, reaches nothing of the map beneath it.
    void guardTouches();
    bool takesTouch(const platform::TouchEvent& touch);

    std::map<std::string, std::vector<DelayedDropData>, std::less<>> _delayedDrops;
    std::vector<HeldDrop> _held;
    std::vector<Ref<Drop>> _flying;
    Value _backendData = Value::record();
    Ref<FloatingDrops> _floatingDrops;
    /// The fingers whose gesture began on a piece.
    std::vector<std::int32_t> _touchesOnPieces;
    bool _guardsTouches = false;
    bool _cleaned = false;
};

} // namespace zanderly::economy
