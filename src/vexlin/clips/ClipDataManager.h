#pragma once

#include "base/Text.h"
#include "vexlin/clips/ClipData.h"

namespace zanderly::vexlin {

class BinaryLoader;

/// The clip library, and the one `ClipData` of each clip name.
class ClipDataManager : public virtual Object {
public:
    explicit ClipDataManager(Device& device);

    /// Replaces the library by a record of asset descriptors under their clip names.
    void loadClipDataConfigFromObject(const Value& library);

    /// Answers at once, and has the file read in a later frame. A clip that is unknown, missing or damaged is logged
    /// and stays a placeholder, which then `hasFailed`.
    Ref<ClipData> getClipData(std::string_view name);

    bool hasClip(std::string_view name) const { return _clipDataConfig.contains(name); }
    std::vector<std::string> getClipDataNames() const;

private:
    void onFileRead(ClipData& data, BinaryLoader& file);

    Weak<Device> _device;
    text::Map<Ref<ClipData>> _clipDatas;
    text::Map<std::string> _clipDataConfig;
};

} // namespace zanderly::vexlin
