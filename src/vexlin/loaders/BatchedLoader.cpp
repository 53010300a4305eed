/*
 * Runs a group of loaders and turns their separate ends into one. Each child's end removes it from
 * the waiting list, and the batch ends when that list is empty or a failure has stopped it.
 */
#include "vexlin/loaders/BatchedLoader.h"

#include <algorithm>

namespace zanderly::vexlin {

void BatchedLoader::addChildren(const std::vector<Ref<Loader>>& children) {
    // All children are listed before the first one loads. Otherwise a child that ends
    // synchronously would leave an empty list and end the batch too early.
    for (const Ref<Loader>& child : children) {
        _children.push_back(child);
        // A later child of the same name replaces the earlier one for `getChild`, though both stay
        // in the waiting list.
        _childrenByName[child->name()] = child;
    }
    if (_hasLoaderStarted)
        loadChildren(children);
}

Ref<Loader> BatchedLoader::getChild(std::string_view name) const {
    const auto found = _childrenByName.find(name);
    return found == _childrenByName.end() ? nullptr : found->second;
}

void BatchedLoader::start() {
    _hasLoaderStarted = true;
    loadChildren(_children);
}

// By value: a child that reads synchronously leaves the list at once.
void BatchedLoader::loadChildren(std::vector<Ref<Loader>> children) {
    for (const Ref<Loader>& child : children) {
        // The listeners come before `load`, which can already send the event.
        child->addSingleTimeListener(events::kComplete, this, &BatchedLoader::onChildComplete);
        child->addSingleTimeListener(events::kError, this, &BatchedLoader::onChildError);
        child->load();
    }
}

void BatchedLoader::onChildComplete(const std::string& childName) {
    if (_hasStopped || !removeWaitingChild(childName))
        return;
    // A listener may add children here; they are in the list before `endIfDone` looks at it, so
    // the batch goes on.
    dispatch(events::kChildComplete, childName);
    endIfDone();
}

void BatchedLoader::onChildError(const std::string& childName) {
    if (_hasStopped || !removeWaitingChild(childName))
        return;
    _hasFailedChild = true;
    _hasStopped = stopOnError;
    endIfDone();
}

bool BatchedLoader::removeWaitingChild(const std::string& childName) {
    const auto child = std::ranges::find(_children, childName, [](const Ref<Loader>& each) { return each->name(); });
    if (child == _children.end())
        return false;
    _children.erase(child);
    return true;
}

void BatchedLoader::endIfDone() {
    if (!_children.empty() && !_hasStopped)
        return;
    // If one of two children fails, the flag waits until the other has ended, and then the batch
    // reports an error. Clearing it lets children added after that be judged on their own.
    if (std::exchange(_hasFailedChild, false))
        dispatch(events::kError, name());
    else
        complete();
}

} // namespace zanderly::vexlin
