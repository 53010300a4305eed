/*
 * Keeps the views requested for one object in two lists sorted by priority: requests that wait for
 * the object's view, and views that have been made. `loadPendingViews` moves entries from the
 * first to the second, and `showFirstOfEachType` then makes what is visible match the order. It
 * has to run after each change of `_views` that may alter which entry comes first for its type.
 */
#include "world/objects/AdditionalViews.h"

#include <algorithm>

namespace zanderly::world {

void AdditionalViews::insert(std::vector<Entry>& entries, Entry entry) {
    // The new entry goes ahead of its equals: with priorities 8, 4, 4, 1, another 4 lands right
    // after the 8.
    const auto place = std::ranges::find_if(
        entries, [&entry](const Entry& other) { return other.data.priority <= entry.data.priority; });
    entries.insert(place, std::move(entry));
}

WorldObjectViewId AdditionalViews::request(WorldObjectViewData data) {
    // Counting starts at 1, since id 0 stands for no handle.
    const WorldObjectViewId handle{data.type, ++_lastId};
    _unusedHandles.push_back(handle.id);
    insert(_pending, {handle.id, std::move(data)});
    return handle;
}

void AdditionalViews::loadPendingViews(IObjectView& owner) {
    // The list is emptied first, so a request made while a view is being created waits for the
    // next load.
    for (Entry& entry : std::exchange(_pending, {})) {
        entry.view = entry.data.createView(owner);
        insert(_views, std::move(entry));
    }
    showFirstOfEachType();
    updateShown();
}

void AdditionalViews::showFirstOfEachType() {
    std::vector<Ref<IAdditionalView>> leaving;
    std::vector<Ref<IAdditionalView>> coming;
    unsigned typesSeen = 0;
    for (Entry& entry : _views) {
        // The mask collects the types met so far. For types 1, 1, 2 it grows from 0 to 1 to 3, and
        // the first and third entries are shown.
        const bool isFirst = !(std::exchange(typesSeen, typesSeen | entry.data.type) & entry.data.type);
        if (std::exchange(entry.isShown, isFirst) != isFirst)
            (isFirst ? coming : leaving).push_back(entry.view);
    }
    // Views leave before others come, so two of one type are never shown together. Both loops run
    // over lists of their own, not over `_views`.
    for (const Ref<IAdditionalView>& view : leaving)
        view->hide();
    for (const Ref<IAdditionalView>& view : coming)
        view->show();
}

void AdditionalViews::hide(unsigned mask, WorldObjectViewId handle) {
    // A handle counts once. Later, or with id 0, it no longer narrows the choice and the mask
    // alone decides.
    const bool single = std::erase(_unusedHandles, handle.id) > 0;
    std::vector<Ref<IAdditionalView>> removed;
    const auto take = [&](const Entry& entry) {
        if (!(entry.data.type & mask) || (single && entry.id != handle.id))
            return false;
        // A request that still waits has no view to destroy.
        if (entry.view)
            removed.push_back(entry.view);
        return true;
    };
    std::erase_if(_pending, take);
    std::erase_if(_views, take);
    for (const Ref<IAdditionalView>& view : removed)
        view->destroy();
    showFirstOfEachType();
}

void AdditionalViews::updateShown() const {
    for (const Ref<IAdditionalView>& view : shown())
        view->update();
}

void AdditionalViews::destroyViews() {
    // `_unusedHandles` is kept on purpose: a later `hide` with such a handle then matches nothing,
    // instead of removing every view of its type.
    _pending.clear();
    for (const Entry& entry : std::exchange(_views, {}))
        entry.view->destroy();
}

std::vector<Ref<IAdditionalView>> AdditionalViews::shown() const {
    std::vector<Ref<IAdditionalView>> views;
    for (const Entry& entry : _views)
        if (entry.isShown)
            views.push_back(entry.view);
    return views;
}

} // namespace zanderly::world
