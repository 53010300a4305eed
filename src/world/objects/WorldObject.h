#pragma once

#include "base/Signal.h"
#include "script/Result.h"
#include "script/UId.h"
#include "world/objects/AdditionalViews.h"
#include "world/objects/IInteractable.h"
#include "world/paths/Grid.h"

#include <array>

namespace zanderly::platform {
class Timeline;
struct TouchEvent;
} // namespace zanderly::platform

namespace zanderly::vexlin {
class Clip;
}

namespace zanderly::script {
class BaseObjectController;
class ClientAction;
class Controllers;
class IBehaviour;
class Macros;
class Properties;
} // namespace zanderly::script

namespace zanderly::world {

class IAssets;
class IObjectView;
class IPositioning;
class WorldObjectPersist;

/// Where a world object has changed.
enum class DirtySource : std::uint8_t { Positioning = 1, Properties = 2, Controllers = 4, Assets = 8 };

/// A set of the places where a world object has changed.
class DirtySources {
public:
    void add(DirtySource source) { _bits |= static_cast<std::uint8_t>(source); }
    bool has(DirtySource source) const { return (_bits & static_cast<std::uint8_t>(source)) != 0; }
    bool empty() const { return _bits == 0; }

private:
    std::uint8_t _bits = 0;
};

/// One thing of the village: a building, a plant, an animal, a hero. Its record names the behaviours it is made of.
class WorldObject final : public IInteractable {
    /// Made for a record, which says what bag of properties the object has.
    struct ForRecord {};

public:
    /// In the order in which their behaviours are made, initialised, asked for actions and destroyed.
    enum class Slot { Properties, Controllers, Macros, Positioning, Assets, Miscellaneous };

    /// Makes an object that adopts the record.
    static Ref<WorldObject> createWorldObject(const Value& record);

    /// An object of no record yet, with a bag of properties of its own.
    WorldObject() = default;
    explicit WorldObject(ForRecord) : _propertiesFromRecord(true) {}

    /// These three stay readable after `destroy`, when there are no controllers left.
    Ref<script::Properties> properties;
    Ref<script::Controllers> controllers;
    Ref<script::Macros> macros;
    // Only an object with a positioning is on the map and has a view.
    Ref<IPositioning> positioning;
    Ref<IAssets> assets;
    AdditionalViews additionalViews;
    /// The initialised behaviours, in the order in which they are asked for an action.
    std::vector<Ref<script::IBehaviour>> behaviours;

    const script::UId& getUId() const { return _uid; }
    const Value& getData() const override { return _data; }
    const std::string& toString() const { return _uid.toString(); }

    /// The first controller of that class, or none.
    template <class Controller>
    Ref<Controller> controller() const {
        return static_cast<Controller*>(getController(Controller::kKind).get());
    }
    /// For a kind that content names, or one whose class is of no interest.
    Ref<script::BaseObjectController> getController(std::string_view kind) const;

    /// The behaviour in a slot, or none.
    const Ref<script::IBehaviour>& slot(Slot which) const { return _slots[static_cast<std::size_t>(which)]; }
    /// Makes the behaviours for which `data` has an entry; the other slots keep theirs.
    void createBehaviours(const Value& data);
    // Both answer false for an empty slot.
    bool initBehaviour(Slot which);
    bool destroyBehaviour(Slot which);

    void markDirty(DirtySource source) { _dirty.add(source); }
    void cleanDirty() { _dirty = {}; }
    DirtySources dirtySources() const { return _dirty; }
    /// Announces what has changed since the last time.
    void sync();

    script::Result destroy();
    /// True from the moment the behaviours are gone. Targets on the object are empty from then on.
    bool isDestroyed() const { return _destroyed; }

    /// Puts an object that has a positioning on the map, and gives it its view. While the village is being built, an
    /// object's view is only promised: it is made at its first use, or by the village in the frames that follow.
    void enterMap();
    void destroyView();
    /// Made by the views' registered maker; a promised one is made now.
    const Ref<IObjectView>& view() const;
    /// The view if it has been made, without making a promised one.
    IObjectView* viewIfMade() const { return _view.get(); }
    /// Whether it has a view, made or promised: whether it is on the map as shown.
    bool hasView() const { return _view || _viewPromised; }
    bool isViewPromised() const { return _viewPromised; }
    /// For a view made apart; it must still be initialised.
    void setView(Ref<IObjectView> made);

    // Without a view, these answer nothing or zero, and do nothing.
    Ref<vexlin::Node> getNode() const override;
    Ref<vexlin::Clip> getClip() const;
    int getGuiX() const;
    int getGuiY() const;
    double getHeight() const;
    std::vector<Ref<interaction::BaseComponent>> getComponents() const override;
    void playAnimation(std::string_view name, bool force = false, const Value& params = {}) override;
    void updateView();
    void setVisibility(bool visible);
    void setAlpha(double alpha);
    /// Squashes it and lets it bounce back.
    void animateSelection();

    /// A held object is where its holder is.
    Point getPosition() const override;
    // Where its positioning puts it, whatever holds it or however its view moves.
    /// In world space; the origin without a positioning.
    Point getMapPosition() const;
    /// Needs a positioning.
    TileCoords getMapTile() const;
    /// Columns and rows for an object on tiles, units of tile space for one at a point. Needs a positioning.
    void moveOnMap(std::int32_t x, std::int32_t y);
    /// The asset that its view shows in front: its assets slot's, or its record's first before that slot is made.
    Value getFrontAsset() const;
    Point getIngameHudCameraPosition() const override;

    /// The request waits if there is no view yet.
    WorldObjectViewId showAdditionalView(WorldObjectViewData request);
    void hideAdditionalViews(unsigned mask, WorldObjectViewId handle = {}) { additionalViews.hide(mask, handle); }

    void onClick(const platform::TouchEvent& touch);
    /// Taps resume this action, in place of all else, until it unregisters or another replaces it.
    void registerTap(script::ClientAction& action);
    void unregisterTap(const script::ClientAction& action);
    /// Until it is released, a tap performs this in place of whatever else the object would do. Held weakly.
    void redirectTaps(script::IInterfaceDescriptor& descriptor);
    void releaseTaps(const script::IInterfaceDescriptor& descriptor);
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;
    /// Whether a tap may open anything.
    void hudEnable(bool enabled) { _hudEnabled = enabled; }
    bool isHudEnabled() const { return _hudEnabled; }

    bool canBeMoved();
    /// Where a walk to it may end, given the top left corner of its tile.
    std::vector<PathfinderNode> getEndNodes(PathfinderNode corner) const;

    /// Fires with the id of an initializer that is performed on the object.
    Signal<WorldObject&, const Value&>& getActionPerformSignal() { return _actionPerformSignal; }

private:
    static constexpr std::size_t kSlotCount = 6;

    /// The bag that an object has where its record gives none of a known kind.
    void makeOwnProperties();

    void constructed() override;
    void init(const Value& record);
    void setSlot(Slot which, const Ref<script::IBehaviour>& behaviour);
    void releaseLockedObject() const;
    Ref<script::IInterfaceDescriptor> getInternalDescriptor();

    script::UId _uid;
    Value _data;
    // Making a promised view changes nothing that the object shows to its callers, so even a const use may make it.
    mutable Ref<IObjectView> _view;
    mutable bool _viewPromised = false;
    std::array<Ref<script::IBehaviour>, kSlotCount> _slots;
    DirtySources _dirty;
    Ref<WorldObjectPersist> _persistence;
    Ref<platform::Timeline> _selection;
    Weak<script::ClientAction> _tapAction;
    Weak<script::IInterfaceDescriptor> _tapDescriptor;
    Signal<WorldObject&, const Value&> _actionPerformSignal;
    bool _propertiesFromRecord = false;
    bool _hudEnabled = true;
    bool _destroying = false;
    bool _destroyed = false;
};

} // namespace zanderly::world
