#pragma once

#include "base/Object.h"

#include <functional>
#include <vector>

namespace zanderly::vexlin {
class Node;
}

namespace zanderly::world {

class IObjectView;

/// What can be shown over an object besides its assets; one of each type at a time. They combine into masks.
enum AdditionalViewType : unsigned { INDICATOR_VIEW = 1, IMAGES_VIEW = 2, LISTENER_VIEW = 4 };

/// The greater wins.
enum AdditionalViewPriority : unsigned {
    PRIORITY_VERY_LOW = 1,
    PRIORITY_LOW = 2,
    PRIORITY_NORMAL = 4,
    PRIORITY_HIGH = 8
};

/// Something shown over a world object. It draws nothing until `show`.
class IAdditionalView : public virtual Object {
public:
    virtual void show() = 0;
    /// Releases what it draws, and keeps what it needs to be shown again.
    virtual void hide() = 0;
    /// Follows the object.
    virtual void update() = 0;
    virtual void destroy() = 0;
    /// What counts as part of the object in a hit test, if anything.
    virtual Ref<vexlin::Node> getNode() const = 0;
};

/// A request for an additional view, which is made when the object has a view.
struct WorldObjectViewData {
    AdditionalViewType type;
    AdditionalViewPriority priority;
    std::function<Ref<IAdditionalView>(IObjectView&)> createView;
};

/// The handle with which a requester hides its own view. The default names none.
struct WorldObjectViewId {
    explicit operator bool() const { return id != 0; }

    unsigned type = 0;
    unsigned id = 0;
};

/// The additional views that many parties have asked of one object. Of each type the first is shown and the others
/// wait: greater priority first, and the newer among equals.
class AdditionalViews {
public:
    /// The request waits for `loadPendingViews`.
    WorldObjectViewId request(WorldObjectViewData data);
    void loadPendingViews(IObjectView& owner);

    /// Removes the handle's view; without a handle, or with one that was used before, all of the types in the mask.
    void hide(unsigned mask, WorldObjectViewId handle = {});
    void updateShown() const;
    /// Destroys the views that have been made. Their handles stay good for hiding nothing.
    void destroyViews();

    std::vector<Ref<IAdditionalView>> shown() const;

private:
    struct Entry {
        unsigned id;
        WorldObjectViewData data;
        Ref<IAdditionalView> view{};
        bool isShown = false;
    };

    static void insert(std::vector<Entry>& entries, Entry entry);
    void showFirstOfEachType();

    std::vector<Entry> _pending;
    std::vector<Entry> _views;
    std::vector<unsigned> _unusedHandles;
    unsigned _lastId = 0;
};

} // namespace zanderly::world
