#pragma once

#include "vexlin/Notifier.h"

namespace zanderly::vexlin {

class Device;
class NativeLoaders;

/// Reads one of the renderer's files and keeps it until it is unloaded. Every load ends with `events::kComplete` or
/// `events::kError`, each with the loader's name. Loaders come from the `LoaderManager`.
class Loader : public Notifier {
public:
    Loader(Device& device, bool async, std::string name, std::string url);

    const std::string& name() const { return _name; }
    const std::string& url() const { return _url; }
    void setUrl(std::string url) { _url = std::move(url); }
    bool isCompleted() const { return _isCompleted; }
    /// Milliseconds from the start of the last load to its end.
    int loadingTime() const { return _loadingTime; }

    /// Reads the file now, or starts to if the loader is asynchronous.
    void load();
    /// Has it loaded in a later frame.
    void queue();
    /// Lets go of the data; the manager forgets the loader.
    void unload();

    /// Whether it goes to the front of the queue.
    virtual bool isUrgent() const { return false; }

    // The answers to an asynchronous read.
    void onLoaderComplete();
    void onLoaderError(std::string_view code);

protected:
    virtual void start() = 0;
    /// Takes the data of a finished asynchronous read; answers whether there was any.
    virtual bool fetch() { return false; }
    virtual void dropData() {}

    NativeLoaders& nativeLoaders() const;
    bool isAsync() const { return _async; }
    void complete();
    /// Completes if the data is there, and otherwise fails.
    void finish(bool hasData);

private:
    void stopClock();

    Weak<Device> _device;
    std::string _name;
    std::string _url;
    bool _async;
    bool _isCompleted = false;
    int _loadingTime = 0;
    std::int64_t _loadingStartTime = 0;
};

} // namespace zanderly::vexlin
