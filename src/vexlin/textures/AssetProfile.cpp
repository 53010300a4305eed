/*
 * Chooses a quality for each group of assets so that their estimated memory fits a share of the
 * machine's. Groups start at the best quality and are lowered a step at a time, in the order that
 * the rules set, until the sum fits or nothing more can give way. The result is kept by group key,
 * which `getUrl` looks up, so the statistics have to be read before urls can be had.
 */
#include "vexlin/textures/AssetProfile.h"

#include <algorithm>

namespace zanderly::vexlin {
namespace {

constexpr double kReservedMegabytes = 200;
constexpr double kShareForTextures = 0.2;
constexpr double kMemoryAfterLowering = 0.25;

constexpr int kFirstClassToGiveWay = 4;
// Limits are indices into the quality order, where 0 is lossless and 1 compressed; the scaled ones
// follow.
constexpr std::size_t kCompressedAtMost = 1;
constexpr std::size_t kAnyQuality = std::numeric_limits<std::size_t>::max();

/// When a group gives way (the highest class first) and how far.
struct Rule {
    std::string_view key;
    int priorityClass;
    std::size_t qualityLimit;
};

// A group without a rule, such as "lossless", is never lowered.
constexpr Rule kRules[] = {
    {"compressed", 1, kCompressedAtMost},           {"lossless,scaled", 1, kAnyQuality},
    {"compressed,lossless", 2, kCompressedAtMost},  {"compressed,scaled", 3, kAnyQuality},
    {"compressed,lossless,scaled", 3, kAnyQuality}, {"scaled", 4, kAnyQuality},
};

/// The assets that share one list of preferences.
struct Group {
    std::string key;
    double memoryUsage;
    std::size_t quality = 0;
};

double memoryUsageOf(const std::vector<Group>& groups) {
    double sum = 0;
    for (const Group& group : groups)
        sum += group.memoryUsage;
    return sum;
}

bool lowerClass(std::vector<Group>& groups, int priorityClass, std::size_t lowestQuality) {
    bool lowered = false;
    for (Group& group : groups) {
        const Rule* rule = std::ranges::find(kRules, group.key, &Rule::key);
        if (rule == std::end(kRules) || rule->priorityClass != priorityClass ||
            group.quality >= std::min(rule->qualityLimit, lowestQuality))
            continue;
        // One step per call at most, so a group goes down further only in a later pass.
        ++group.quality;
        group.memoryUsage *= kMemoryAfterLowering;
        lowered = true;
    }
    return lowered;
}

/// Answers the number of steps that lowered something.
std::uint32_t lowerUntilFitting(std::vector<Group>& groups, double limit, std::size_t lowestQuality) {
    std::uint32_t steps = 0;
    std::uint32_t stepsBeforePass = 0;
    do {
        stepsBeforePass = steps;
        // The sum is taken anew before each class. With a limit of 164.8, "scaled" at 400 and
        // "compressed" at 100, class 4 brings 500 down to 200 and class 1 then to 125: two steps.
        // A pass that lowers nothing ends the loop.
        for (int each = kFirstClassToGiveWay; each > 0 && memoryUsageOf(groups) > limit; --each)
            steps += lowerClass(groups, each, lowestQuality) ? 1 : 0;
    } while (steps != stepsBeforePass);
    return steps;
}

} // namespace

void AssetProfile::fromTexturesStats(const Value& stats) {
    std::vector<std::string> qualityOrder{std::string(LOSSLESS), std::string(COMPRESSED)};
    for (const Value scale : stats["scales"].items())
        qualityOrder.push_back(text::format("{}_{}", SCALED, scale));

    std::vector<Group> groups;
    for (const auto [key, megabytes] : stats["preferences"].fields())
        groups.push_back({key.toText(), megabytes.toNumber()});

    if (_deviceMemory == 0) {
        // Gives "lossless" a quality even if the statistics do not mention it; if they do, both
        // entries hold the same one.
        groups.push_back({std::string(LOSSLESS), 0});
        _profile = 0;
    } else {
        // 1024 megabytes leave 164.8 for textures. Below 200 the limit is negative, so every group
        // with a rule is lowered as far as it may go.
        const double limit = (_deviceMemory - kReservedMegabytes) * kShareForTextures;
        _profile = lowerUntilFitting(groups, limit, qualityOrder.size() - 1);
    }

    _qualities.clear();
    for (const Group& group : groups)
        _qualities[group.key] = qualityOrder[group.quality];
}

std::optional<std::string> AssetProfile::getUrl(const Value& descriptor) const {
    const auto quality = _qualities.find(descriptor["preferences"].toText());
    if (quality == _qualities.end())
        return std::nullopt;
    const Value url = descriptor["urls"][quality->second];
    return url.isText() ? std::optional(url.toText()) : std::nullopt;
}

} // namespace zanderly::vexlin
