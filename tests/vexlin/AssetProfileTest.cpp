/*
 * Checks how the memory of a machine and the statistics of its textures decide which URL a group
 * of assets gets. An AssetProfile is built from the memory, then fromTexturesStats settles the
 * profile number, and only after that does getUrl choose among the variants. A memory of 0 means
 * unknown and lowers nothing.
 */
#include "vexlin/textures/AssetProfile.h"

#include "base/Json.h"

namespace zanderly::vexlin {
namespace {

constexpr std::string_view kStats = R"({"scales": ["0.5"], "preferences":
    {"lossless": 20, "compressed,lossless": 120, "scaled": 100, "compressed": 40, "lossless,compressed": 0}})";

// The URLs are named after their quality, so the answer tells which variant was chosen;
// "scaled_0.5" matches the scale "0.5" in the statistics.
std::string qualityOf(const AssetProfile& profile, std::string_view group) {
    const Value urls = json::decode(R"({"lossless": "full", "compressed": "packed", "scaled_0.5": "half"})");
    const Value preferences = Value::listOf(text::split(group, ","));
    return profile.getUrl(Value::record({{"urls", urls}, {"preferences", preferences}})).value_or("none");
}

TEST(AssetProfileTest, LowersGroupsClassByClassUntilTheEstimateFits) {
    struct Case {
        std::uint32_t memory;
        std::uint32_t profile;
        const char *scaled, *either, *compressed;
    };
    // As memory shrinks, "scaled" is packed first, then "compressed,lossless"; at 600 "scaled" is
    // halved and "compressed" is packed too. With 150 nothing falls further, and groups that put
    // lossless first, or name it alone, stay full.
    const Case cases[] = {
        {0, 0, "full", "full", "full"},       {1600, 0, "full", "full", "full"},
        {1300, 1, "packed", "full", "full"},  {1000, 2, "packed", "packed", "full"},
        {600, 4, "half", "packed", "packed"}, {150, 4, "half", "packed", "packed"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.memory);
        AssetProfile profile(each.memory);
        profile.fromTexturesStats(json::decode(kStats));
        EXPECT_EQ(profile.getProfile(), each.profile);
        EXPECT_EQ(qualityOf(profile, "scaled"), each.scaled);
        EXPECT_EQ(qualityOf(profile, "compressed,lossless"), each.either);
        EXPECT_EQ(qualityOf(profile, "compressed"), each.compressed);
        EXPECT_EQ(qualityOf(profile, "lossless"), "full");
        EXPECT_EQ(qualityOf(profile, "lossless,compressed"), "full");
    }
}

TEST(AssetProfileTest, OnlyListedGroupsHaveAUrlExceptLosslessOnAMachineOfUnknownMemory) {
    AssetProfile known(1000), unknown(0);
    // Until the statistics arrive there is no profile to go by.
    EXPECT_EQ(known.getProfile(), AssetProfile::kUndecided);
    for (AssetProfile* profile : {&known, &unknown})
        profile->fromTexturesStats(json::decode(R"({"scales": [], "preferences": {"scaled": 1}})"));
    EXPECT_EQ(qualityOf(known, "lossless"), "none");
    EXPECT_EQ(qualityOf(unknown, "lossless"), "full");
    EXPECT_EQ(qualityOf(unknown, "compressed"), "none");
}

} // namespace
} // namespace zanderly::vexlin
