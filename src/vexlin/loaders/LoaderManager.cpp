/*
 * Keeps loaders in two maps, by name for the callers and by url for the answers of the native
 * loaders. The create and start methods hand a loader to the caller, who unloads it, whereas
 * `request` manages the whole life of its loader: queue, read, callbacks, unload. Open requests
 * are stored apart from the loaders, which is how they survive a `reset`.
 */
#include "vexlin/loaders/LoaderManager.h"

#include "base/Errors.h"
#include "vexlin/Device.h"
#include "vexlin/loaders/LoaderQueue.h"
#include "vexlin/loaders/NativeLoaders.h"

#include <exception>

namespace zanderly::vexlin {
namespace {

// Returns a `Ref` of its own, so a caller that holds it keeps the loader alive when the map entry
// is erased.
Ref<Loader> findIn(const text::Map<Ref<Loader>>& loaders, std::string_view key) {
    const auto found = loaders.find(key);
    return found == loaders.end() ? nullptr : found->second;
}

// An empty reference passes through as empty; only a loader that exists and has another type
// throws.
template <class Kind>
Ref<Kind> asKind(const Ref<Loader>& loader) {
    Ref<Kind> typed = loader.as<Kind>();
    if (loader && !typed)
        throw TypeError(text::format("The loader \"{}\" is of another kind", loader->name()));
    return typed;
}

void listen(Loader& loader, const LoaderListener& listener) {
    if (listener.call)
        loader.addListener(events::kComplete, listener.owner, listener.call);
}

} // namespace

LoaderManager::LoaderManager(Device& device) : _device(device), _loaderQueue(make<LoaderQueue>(device)) {}

void LoaderManager::constructed() {
    Object::constructed();
    _device->nativeLoaders().status.add(this, &LoaderManager::onStatus);
}

// An existing loader is found by name alone, and `url` and `async` are then ignored: after
// `create("a", "x.txt")`, a call with "a" and "y.txt" returns the loader for "x.txt". The listener
// is added on every call, to an existing loader too.
template <class Kind>
Ref<Kind> LoaderManager::create(const std::string& name, const std::string& url, bool async,
                                const LoaderListener& onComplete) {
    Ref<Kind> loader = asKind<Kind>(findIn(_loaders, name));
    if (!loader) {
        loader = make<Kind>(*_device, async, name, url);
        _loaders[name] = loader;
        // `onStatus` looks here, so without this entry an asynchronous read would never hear its
        // answer.
        _loadersByUrl[url] = loader;
    }
    listen(*loader, onComplete);
    return loader;
}

template <class Kind>
Ref<Kind> LoaderManager::start(const std::string& name, const std::string& url, bool async,
                               const LoaderListener& onComplete) {
    // Has to be asked before `create`, which adds the name.
    const bool existed = _loaders.contains(name);
    Ref<Kind> loader = create<Kind>(name, url, async, onComplete);
    if (existed)
        loader->load();
    else
        loader->queue();
    return loader;
}

template <class Kind>
void LoaderManager::request(const std::string& url, const Object* owner, std::function<void(Kind&)> done) {
    // Uses the url as the name too, which lets `onRequestEnded` find both request and loader from
    // the name in the event. The closure is stored so that `reset` can make the same kind of
    // loader again.
    const auto createLoader = [this, url]() -> Ref<Loader> { return create<Kind>(url, url, false, {}); };
    // Comes before the request is stored: if the url belongs to a loader of another kind, this
    // throws and no request is left behind.
    const Ref<Loader> loader = createLoader();
    // A second request for a url that is still open finds the entry, adds its requester and starts
    // nothing. Two requests for "a.txt" thus make one read and two callbacks.
    const auto [entry, isNew] = _requests.try_emplace(url, Request{createLoader});
    entry->second.requesters.push_back(
        {owner, [done = std::move(done)](Loader& ended) { done(static_cast<Kind&>(ended)); }});
    if (isNew)
        begin(*loader);
}

// The template is defined in this file, so other files can link only against the kinds
// instantiated here.
template void LoaderManager::request(const std::string&, const Object*, std::function<void(TextLoader&)>);
template void LoaderManager::request(const std::string&, const Object*, std::function<void(BinaryLoader&)>);
template void LoaderManager::request(const std::string&, const Object*, std::function<void(BitmapLoader&)>);

// Success and failure lead to the same handler; requesters tell them apart by `isCompleted`.
void LoaderManager::begin(Loader& loader) {
    loader.addListener(events::kComplete, this, &LoaderManager::onRequestEnded);
    loader.addListener(events::kError, this, &LoaderManager::onRequestEnded);
    loader.queue();
}

void LoaderManager::onRequestEnded(const std::string& url) {
    // Taking the entry out first means that a request made from a callback opens a new entry
    // instead of growing the list that is being walked.
    const auto request = _requests.extract(url);
    const Ref<Loader> loader = findIn(_loaders, url);
    if (!request || !loader)
        return;

    // Forgotten first, so that a requester who asks for the url again gets a read of its own.
    unload(*loader);
    // One requester's exception must not keep the others from their answer or the data from being
    // dropped. The first is kept and thrown again at the end; later ones are lost.
    std::exception_ptr firstError;
    for (const Requester& requester : request.mapped().requesters) {
        try {
            if (requester.owner)
                requester.done(*loader);
        } catch (...) {
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    // The data goes after the last callback, so a requester has to copy what it wants to keep.
    // This calls the manager's `unload` again, which leaves a newer loader for the same url alone.
    loader->unload();
    if (firstError)
        std::rethrow_exception(firstError);
}

Ref<Loader> LoaderManager::getLoader(std::string_view nameOrUrl) const {
    // A name wins over a url: if "a" is the name of one loader and the url of another, the named
    // one is returned.
    const Ref<Loader> named = findIn(_loaders, nameOrUrl);
    return named ? named : findIn(_loadersByUrl, nameOrUrl);
}

// Empty if there is no such loader, but throws if it is of another kind.
Ref<TextLoader> LoaderManager::getTextLoader(std::string_view nameOrUrl) const {
    return asKind<TextLoader>(getLoader(nameOrUrl));
}

Ref<BinaryLoader> LoaderManager::getBinaryLoader(std::string_view nameOrUrl) const {
    return asKind<BinaryLoader>(getLoader(nameOrUrl));
}

Ref<BitmapLoader> LoaderManager::getBitmapLoader(std::string_view nameOrUrl) const {
    return asKind<BitmapLoader>(getLoader(nameOrUrl));
}

Ref<TextLoader> LoaderManager::createTextLoader(const std::string& name, const std::string& url, bool async,
                                                const LoaderListener& onComplete) {
    return create<TextLoader>(name, url, async, onComplete);
}

Ref<BinaryLoader> LoaderManager::createBinaryLoader(const std::string& name, const std::string& url, bool async,
                                                    const LoaderListener& onComplete) {
    return create<BinaryLoader>(name, url, async, onComplete);
}

Ref<BitmapLoader> LoaderManager::createBitmapLoader(const std::string& name, const std::string& url, bool async,
                                                    const LoaderListener& onComplete) {
    return create<BitmapLoader>(name, url, async, onComplete);
}

Ref<TextLoader> LoaderManager::startTextLoader(const std::string& name, const std::string& url, bool async,
                                               const LoaderListener& onComplete) {
    return start<TextLoader>(name, url, async, onComplete);
}

Ref<BinaryLoader> LoaderManager::startBinaryLoader(const std::string& name, const std::string& url, bool async,
                                                   const LoaderListener& onComplete) {
    return start<BinaryLoader>(name, url, async, onComplete);
}

Ref<BitmapLoader> LoaderManager::startBitmapLoader(const std::string& name, const std::string& url, bool async,
                                                   const LoaderListener& onComplete) {
    return start<BitmapLoader>(name, url, async, onComplete);
}

Ref<BatchedLoader> LoaderManager::startBatchedLoader(const std::string& name, const LoaderListener& onComplete,
                                                     const std::vector<Ref<Loader>>& children) {
    Ref<BatchedLoader> batch = asKind<BatchedLoader>(findIn(_loaders, name));
    if (!batch) {
        batch = make<BatchedLoader>(*_device, name);
        _loaders[name] = batch;
        // Unlike in `create`, the listener is added only when the batch is made, so it is ignored
        // for an existing one.
        listen(*batch, onComplete);
    }
    batch->addChildren(children);
    // A batch that has started already loaded the new children in `addChildren`. Without children
    // nothing starts, and the batch waits for a later call that brings some.
    if (!children.empty() && !batch->hasStarted())
        batch->load();
    return batch;
}

void LoaderManager::unload(const Loader& loader) {
    // Compares the loaders themselves, since another one may have taken over the name or url in
    // the meantime; that entry must stay.
    if (findIn(_loaders, loader.name()) == &loader)
        _loaders.erase(loader.name());
    if (findIn(_loadersByUrl, loader.url()) == &loader)
        _loadersByUrl.erase(loader.url());
    _loaderQueue->remove(loader);
}

void LoaderManager::reset() {
    // Callers may still hold these loaders, so their listeners go first; a late end then reaches
    // nobody, `onRequestEnded` included.
    for (const auto& [name, loader] : _loaders)
        loader->cleanListeners();
    _loaders.clear();
    _loadersByUrl.clear();
    _loaderQueue->flushQueue();
    // Only after the maps are cleared does `createLoader` make new loaders instead of finding the
    // old ones, and only after the flush do their queue entries last. The requesters stay in their
    // entries and hear the new read.
    for (const auto& [url, request] : _requests)
        begin(*request.createLoader());
}

void LoaderManager::onStatus(const std::string& code, const std::string& url) {
    // The local `Ref` keeps the loader alive while its listeners run, even if one of them unloads
    // it. An answer for a url that is no longer known is dropped.
    const Ref<Loader> loader = findIn(_loadersByUrl, url);
    if (loader && code == NativeLoaders::kLoadedFile)
        loader->onLoaderComplete();
    else if (loader)
        loader->onLoaderError(code);
}

} // namespace zanderly::vexlin
