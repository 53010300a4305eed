#pragma once

#include "vexlin/loaders/BatchedLoader.h"

#include <map>

namespace zanderly::vexlin {

class LoaderQueue;

/// A closure for the end of a load. It is not called once its owner has gone: `{this, [this] { start(); }}`.
struct LoaderListener {
    const Object* owner = nullptr;
    std::function<void()> call;
};

/// Makes, finds and starts loaders by name and by url, and hands them the answers to their asynchronous reads. A name
/// or a url stands for one loader: asking for it as another kind throws `TypeError`.
class LoaderManager : public virtual Object {
public:
    explicit LoaderManager(Device& device);

    /// Reads a file through the queue and calls `done` once, in a later turn, unless the owner has gone. The loader
    /// `isCompleted` if the file could be read (a failure has been logged), and is unloaded afterwards. Requests for
    /// one url share one read, and outlive a `reset`. `Kind` is one of the three file loaders.
    ///
    ///     loaderMgr.request<BinaryLoader>(url, this, [this](BinaryLoader& file) { ... });
    template <class Kind>
    void request(const std::string& url, const Object* owner, std::function<void(Kind&)> done);

    /// By name, or else by url.
    Ref<Loader> getLoader(std::string_view nameOrUrl) const;
    Ref<TextLoader> getTextLoader(std::string_view nameOrUrl) const;
    Ref<BinaryLoader> getBinaryLoader(std::string_view nameOrUrl) const;
    Ref<BitmapLoader> getBitmapLoader(std::string_view nameOrUrl) const;

    // The loader of that name, made if there is none. The listener hears each of its completions.
    Ref<TextLoader> createTextLoader(const std::string& name, const std::string& url, bool async,
                                     const LoaderListener& onComplete = {});
    Ref<BinaryLoader> createBinaryLoader(const std::string& name, const std::string& url, bool async,
                                         const LoaderListener& onComplete = {});
    Ref<BitmapLoader> createBitmapLoader(const std::string& name, const std::string& url, bool async,
                                         const LoaderListener& onComplete = {});

    // The same, and a new loader is queued while an existing one reads its file again at once.
    Ref<TextLoader> startTextLoader(const std::string& name, const std::string& url, bool async,
                                    const LoaderListener& onComplete = {});
    Ref<BinaryLoader> startBinaryLoader(const std::string& name, const std::string& url, bool async,
                                        const LoaderListener& onComplete = {});
    Ref<BitmapLoader> startBitmapLoader(const std::string& name, const std::string& url, bool async,
                                        const LoaderListener& onComplete = {});

    /// The batch of that name, made with the listener if there is none. Children, if any, are added and loaded.
    Ref<BatchedLoader> startBatchedLoader(const std::string& name, const LoaderListener& onComplete = {},
                                          const std::vector<Ref<Loader>>& children = {});

    /// Forgets a loader under its name and its url.
    void unload(const Loader& loader);

    /// Drops every loader with its listeners and empties the queue; open requests are then made anew.
    void reset();

    LoaderQueue& loaderQueue() const { return *_loaderQueue; }

protected:
    void constructed() override;

private:
    struct Requester {
        Weak<const Object> owner;
        std::function<void(Loader&)> done;
    };

    struct Request {
        std::function<Ref<Loader>()> createLoader;
        std::vector<Requester> requesters;
    };

    template <class Kind>
    Ref<Kind> create(const std::string& name, const std::string& url, bool async, const LoaderListener& onComplete);
    template <class Kind>
    Ref<Kind> start(const std::string& name, const std::string& url, bool async, const LoaderListener& onComplete);

    void begin(Loader& loader);
    void onRequestEnded(const std::string& url);
    void onStatus(const std::string& code, const std::string& url);

    Weak<Device> _device;
    Ref<LoaderQueue> _loaderQueue;
    text::Map<Ref<Loader>> _loaders;
    text::Map<Ref<Loader>> _loadersByUrl;
    std::map<std::string, Request> _requests;
};

} // namespace zanderly::vexlin
