/*
 * Checks how InvokeManager::parse() turns a link into a type and its arguments, by a table of
 * links and results.
 */
#include "social/invoke/InvokeManager.h"

#include "base/Json.h"

#include <gtest/gtest.h>

namespace zanderly::social {
namespace {

TEST(InvokeLinks, AreDecodedWholeAndThenSplit) {
    // Decoding comes first, so escaped separators split too: a%26b%3Dc gives token "a" and b "c".
    // The last path part before the question mark is the type, the later of two equal keys wins, a
    // second equals sign cuts the value, and broken escapes stay as they are.
    const struct {
        const char* link;
        const char* type;
        const char* args;
    } cases[] = {
        {"zedadezuzez://invitation?token=k3y", "invitation", R"({"token":"k3y"})"},
        {"https://app.example/a/register?email=ann%40mail.example&token=ab12cd34", "register",
         R"({"email":"ann@mail.example","token":"ab12cd34"})"},
        {"zedadezuzez://x/secret_reset?token=a%26b%3Dc", "secret_reset", R"({"token":"a","b":"c"})"},
        {"zedadezuzez://invitation?token=one&token=two&flag&k=v=w", "invitation",
         R"({"token":"two","flag":null,"k":"v"})"},
        {"zedadezuzez://plain", "", R"({"plain":null})"},
        {"invitation?token=a+b%2Bc%zz%4", "invitation", R"({"token":"a+b+c%zz%4"})"},
        {"zedadezuzez://go%2Finvitation?token=t", "invitation", R"({"token":"t"})"},
    };
    for (const auto& each : cases) {
        const auto [type, args] = InvokeManager::parse(each.link);
        EXPECT_EQ(type, each.type) << each.link;
        EXPECT_EQ(json::encode(args), each.args) << each.link;
    }
}

} // namespace
} // namespace zanderly::social
