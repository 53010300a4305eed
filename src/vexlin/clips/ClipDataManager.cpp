/*
 * Maps clip names to file URLs and hands out one shared `ClipData` for each name, requesting its
 * file at the first call. Callers get the object without waiting for the file, and `onFileRead`
 * settles it as loaded or failed.
 */
#include "vexlin/clips/ClipDataManager.h"

#include "base/Errors.h"
#include "vexlin/Device.h"
#include "vexlin/Log.h"
#include "vexlin/loaders/LoaderManager.h"
#include "vexlin/textures/AssetProfile.h"

namespace zanderly::vexlin {

ClipDataManager::ClipDataManager(Device& device) : _device(device) {}

void ClipDataManager::loadClipDataConfigFromObject(const Value& library) {
    _clipDataConfig.clear();
    // A descriptor without a URL is kept as an empty string: `getClipDataNames` still lists the
    // name, but `getClipData` fails it like an unknown one.
    for (const auto [name, descriptor] : library.fields())
        _clipDataConfig[name.toText()] = _device->assetsProfile().getUrl(descriptor).value_or("");
}

Ref<ClipData> ClipDataManager::getClipData(std::string_view name) {
    if (const auto known = _clipDatas.find(name); known != _clipDatas.end())
        return known->second;

    auto data = make<ClipData>();
    // Entered before the outcome is known, so failures are kept as well: a later call returns the
    // same failed data without another request or log line.
    _clipDatas.emplace(name, data);
    const auto url = _clipDataConfig.find(name);
    if (url == _clipDataConfig.end() || url->second.empty()) {
        Log::problem(text::format("ClipDataManager: The library has no clip '{}'", name));
        // The caller does not have the data yet and cannot hear this event, so it has to check
        // `hasFailed()`.
        data->fail();
    } else
        _device->loaderMgr().request<BinaryLoader>(url->second, this,
                                                   [this, data](BinaryLoader& file) { onFileRead(*data, file); });
    return data;
}

void ClipDataManager::onFileRead(ClipData& data, BinaryLoader& file) {
    if (!file.isCompleted())
        return data.fail();
    Value object;
    try {
        object = file.getAMF3();
    } catch (const DecodeError& error) {
        Log::problem(text::format("ClipDataManager: {}: {}", file.url(), error.what()));
        return data.fail();
    }
    data.fromObject(object, *_device);
}

std::vector<std::string> ClipDataManager::getClipDataNames() const {
    std::vector<std::string> names;
    for (const auto& [name, url] : _clipDataConfig)
        names.push_back(name);
    return names;
}

} // namespace zanderly::vexlin
