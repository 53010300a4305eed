/*
 * Builds requirement targets from JSON types and checks how a type is split into a path and
 * details, then whether the filter and those details hold for a friend and the data stack of a
 * context.
 */
#include "script/language/ExecutionContext.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/targets/IdTargets.h"
#include "support/ScriptTest.h"

namespace zanderly::script {
namespace {

using RequirementTarget = ScriptTest;

Ref<RequirementTargetDescriptor> descriptor(std::string_view type) {
    return make<RequirementTargetDescriptor>(json::decode(type), json::decode(R"(["id", "ann"])"))->fillUriDetails();
}

TEST_F(RequirementTarget, SplitsItsTypeIntoAPathAndDetails) {
    const auto split = descriptor(R"(["level", 10, ["stack", "crop", "corn"], ["stack", "crop", 7], ["other"]])");
    EXPECT_THAT(split->getUri(), testing::ElementsAre("level", "10"));
    // Scalars form the path as text, and lists become details. The value 7 turns into the key "7",
    // which lets numbers and text match.
    EXPECT_THAT(split->getStackKVs(), IsJson(R"({"crop": {"corn": true, "7": true}})"));
    EXPECT_TRUE(descriptor(R"(["level"])")->getStackKVs().isNull());
}

TEST_F(RequirementTarget, HoldsWhenTheFilterAndEveryDetailDo) {
    const auto ann = make<script::TargetFriend>("ann");
    const auto context = make<script::ExecutionContext>();
    // Just the first crop, the newest, is compared, so corn matches and rye does not. A wanted
    // path must be a leading part of the stored one: ["1", 2] fits [1, 2, 3], but four steps are
    // too many.
    context->parseDataStack(parse(R"([["crop", "corn"], ["crop", "rye"], ["path", [1, 2, 3]]])"));
    const std::pair<const char*, bool> cases[] = {
        {R"([["stack", "crop", "corn"], ["stack", "path", ["1", 2]]])", true},
        {R"([["stack", "absent"]])", true},
        {R"([["stack", "crop", "corn"], ["stack", "path", [2, 1]]])", false},
        {R"([["stack", "path", [1, 2, 3, 4]]])", false},
        {R"([["stack", "crop", "rye"]])", false},
        {R"([["weather", "crop", "corn"]])", false},
    };
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(descriptor(type)->holds(*ann, context), expected) << type;

    EXPECT_TRUE(descriptor(R"(["visit"])")->holds(*ann));
    EXPECT_FALSE(descriptor(R"(["visit"])")->holds(*make<script::TargetFriend>("bob")));
    EXPECT_FALSE(descriptor(R"([["stack", "absent"]])")->holds(*ann));
}

} // namespace
} // namespace zanderly::script
