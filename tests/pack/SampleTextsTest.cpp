#include "base/Text.h"
#include "sandbox/pack/Output.h"

#include <gtest/gtest.h>

#include <regex>

namespace zanderly::pack {
namespace {

/// The wordings of the built sample package in one language, one to a line: "number#+#wording".
std::vector<std::string> wordingsOf(const std::string& language) {
    const std::optional<Bytes> book = Output(ZANDERLY_PACKAGE_DIR).read("lang/Lockit_" + language + ".lockit");
    std::vector<std::string> wordings;
    if (!book)
        return wordings;
    for (const std::string& line : text::split(asText(*book), "\n"))
        if (const std::size_t at = line.find("#+#"); at != std::string_view::npos)
            wordings.emplace_back(line.substr(at + 3));
    return wordings;
}

/// A player meets one thing under one name: a text that calls it otherwise reads as something else.
struct Vocabulary {
    std::string language;
    std::string refused;
    std::string_view instead;
};

TEST(SampleTexts, CallEachThingByOneName) {
    const std::vector<Vocabulary> vocabulary = {
        {"EN_US", R"(\b[Gg]old\b)", "coins, as the currency is called"},
        {"DE_DE", R"(\bGold\b)", "Münzen, as the currency is called"},
        // An animal's articles are its stories; a questline is not one.
        {"EN_US", R"(\bstory\b)", "questline, as the questline's screens say"},
        {"DE_DE", R"(\bGeschichte\b)", "Questreihe, as the questline's screens say"},
        {"DE_DE", R"(\bTipp\b)", "Tippe, the one form of the imperative"},
        {"DE_DE", R"(\bAbholen\b)", "Einsammeln, as every other collect button says"},
        {"DE_DE", R"(\bLagerhaus\b)", "Lager, as the warehouse's bar over the village says"},
        // Durations are written with unit letters: a day beside "h", "m" and "s" is a "d" too.
        {"DE_DE", R"(^%p\{0\}T$)", "%p{0}d, as the other units of a duration"},
        // A share made while the reward cools down earns nothing: its button says so, not when.
        {"EN_US", R"(\(reward later\))", "a label that says a share now earns nothing"},
        {"DE_DE", R"(\(Belohnung später\))", "a label that says a share now earns nothing"},
        // A number in front of a plural reads wrong for one.
        {"EN_US", R"(%p\{\d+\} pts\b)", "a label before the number"},
    };
    for (const std::string language : {"EN_US", "DE_DE"})
        ASSERT_GT(wordingsOf(language).size(), 100U) << language;
    for (const Vocabulary& word : vocabulary) {
        const std::regex refused(word.refused);
        for (const std::string& wording : wordingsOf(word.language))
            EXPECT_FALSE(std::regex_search(wording, refused))
                << word.language << " \"" << wording << "\": use " << word.instead;
    }
}

} // namespace
} // namespace zanderly::pack
