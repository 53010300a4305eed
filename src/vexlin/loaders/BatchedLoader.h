#pragma once

#include "base/Text.h"
#include "vexlin/loaders/FileLoaders.h"

namespace zanderly::vexlin {

/// Loads a group of loaders at once. It sends `events::kChildComplete` for each child that completes, and when none is
/// left `events::kComplete`, or `events::kError` if one has failed. Without children it sends nothing.
class BatchedLoader final : public Loader {
public:
    explicit BatchedLoader(Device& device, std::string name = {}) : Loader(device, false, std::move(name), {}) {}

    /// Ends the batch with the first failure, without waiting for the other children.
    bool stopOnError = false;

    bool hasStarted() const { return _hasLoaderStarted; }

    /// In a batch that has started, the new children load at once.
    void addChild(Loader& child) { addChildren({child}); }
    void addChildren(const std::vector<Ref<Loader>>& children);

    /// Any child ever added, by its name; empty if there is none of that kind.
    Ref<Loader> getChild(std::string_view name) const;
    Ref<TextLoader> getTextChild(std::string_view name) const { return getChild(name).as<TextLoader>(); }
    Ref<BinaryLoader> getBinaryChild(std::string_view name) const { return getChild(name).as<BinaryLoader>(); }
    Ref<BitmapLoader> getBitmapChild(std::string_view name) const { return getChild(name).as<BitmapLoader>(); }

private:
    void start() override;
    void loadChildren(std::vector<Ref<Loader>> children);
    void onChildComplete(const std::string& childName);
    void onChildError(const std::string& childName);
    bool removeWaitingChild(const std::string& childName);
    void endIfDone();

    /// Those that have not ended yet.
    std::vector<Ref<Loader>> _children;
    text::Map<Ref<Loader>> _childrenByName;
    bool _hasLoaderStarted = false;
    bool _hasStopped = false;
    bool _hasFailedChild = false;
};

} // namespace zanderly::vexlin
