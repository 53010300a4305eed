#pragma once

#include "platform/net/UrlLoader.h"

namespace zanderly::platform {

/// One file of a `LoaderQueue`. It keeps its bytes, so that a later caller need not load them again.
class QueuedLoader : public virtual Object {
public:
    enum class Status { Ready, Loading, Completed, Failed };

    explicit QueuedLoader(std::string url) : _url(std::move(url)) {}

    /// A body longer than this fails the load.
    std::optional<std::size_t> mostBytes;

    Signal<> completed;
    Signal<const std::string&> failed;

    const std::string& url() const { return _url; }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    Status status() const { return _status; }
    const Bytes& data() const { return _data; }

    /// Starts at once, whatever the queue's limit. Does nothing while loading or once completed.
    void load();
    /// Abandons a running load, which is then ready again.
    void cancel();

private:
    friend class LoaderQueue;

    void finish(Status status);
    void fail(const std::string& error);

    std::string _url;
    std::string _name;
    Status _status = Status::Ready;
    Bytes _data;
    Ref<UrlLoader> _loader;
    Signal<> _ended;
};

/// Loads files in order, a bounded number at a time. A failing one does not hold up the others.
class LoaderQueue : public virtual Object {
public:
    /// With `autoLoad`, the queue runs without waiting for `load`.
    LoaderQueue(std::string name, std::size_t maxConnections, bool autoLoad = false);

    Signal<const std::string&> itemFailed;

    const std::string& name() const { return _name; }

    // An item that these add waits at least until the next turn.

    void append(QueuedLoader& item);
    void prepend(QueuedLoader& item);
    /// Moves the item to the front. With `loadNow` it starts at once, and the last running one gives way if it must.
    void prioritize(QueuedLoader& item, bool loadNow = true);
    void remove(QueuedLoader& item);

    /// Starts the queue, which from then on also loads whatever is added.
    void load();
    /// Drops every item; none of them completes.
    void dispose();

    Ref<QueuedLoader> find(std::string_view nameOrUrl) const;
    const std::vector<Ref<QueuedLoader>>& items() const { return _items; }
    std::size_t numLoading() const;

private:
    void adopt(QueuedLoader& item);
    void relayFailure(const std::string& error) { itemFailed.dispatch(error); }
    void startWaiting();

    std::string _name;
    std::size_t _maxConnections;
    bool _running;
    std::vector<Ref<QueuedLoader>> _items;
};

} // namespace zanderly::platform
