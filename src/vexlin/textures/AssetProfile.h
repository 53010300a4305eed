#pragma once

#include "base/Text.h"

#include <optional>

namespace zanderly::vexlin {

/// Decides, from the machine's memory, in which quality each group of assets is used, and picks urls accordingly.
class AssetProfile {
public:
    static constexpr std::string_view LOSSLESS = "lossless";
    static constexpr std::string_view COMPRESSED = "compressed";
    static constexpr std::string_view SCALED = "scaled";
    /// The profile number before the first decision.
    static constexpr std::uint32_t kUndecided = 0xFFFFFFFF;

    /// In megabytes; 0, for unknown, keeps everything lossless.
    explicit AssetProfile(std::uint32_t deviceMemory) : _deviceMemory(deviceMemory) {}

    /// Decides anew from the "scales" that exist and the megabytes that each group of "preferences" takes.
    void fromTexturesStats(const Value& stats);

    /// The url of an asset descriptor in its group's quality, if there is a decision and such a url.
    std::optional<std::string> getUrl(const Value& descriptor) const;

    /// How many steps of lowering the decision took. It names the asset pack to download.
    std::uint32_t getProfile() const { return _profile; }

private:
    std::uint32_t _deviceMemory;
    text::Map<std::string> _qualities;
    std::uint32_t _profile = kUndecided;
};

} // namespace zanderly::vexlin
