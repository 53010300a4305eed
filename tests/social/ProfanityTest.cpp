/*
 * Tests a word list read from comma-separated columns, each headed by its language, and the filter
 * that loads it. Entries are matched inside texts regardless of case; the order of languages
 * affects the search, not the verdict.
 */
#include "social/validation/ProfanityFilter.h"

#include "shell/Common.h"
#include "support/GameTest.h"

namespace zanderly::social {
namespace {

using testing::ElementsAre;

// The German column with stars feeds the same language as the plain one; a carriage return and blanks around a cell
// are dropped, a no-break space is kept.
constexpr std::string_view kWords = "EN, DE ,DE*\r\n"
                                    "Grump,Mist,*kaputt*\r\n"
                                    "grouch*, , \r\n"
                                    "ogre\u00A0,,\r\n";

using Profanity = GameTest;

TEST_F(Profanity, EntriesRefuseTextsThatHoldThemWhateverTheCase) {
    ProfanityWords words(kWords);
    EXPECT_THAT(words.languageOrder(), ElementsAre("EN", "DE"));
    // Empty cells don't count: three EN entries and two DE ones make 5. A plain entry refuses a
    // text that holds it anywhere, but a starred one spares the bare word: "grouch" passes,
    // "grouchy" and "the grouch" don't.
    EXPECT_EQ(words.numEntries(), 5U);
    const std::pair<std::string_view, bool> cases[] = {
        {"grump", true},   {"GRUMPY", true},        {"Megrumpy", true},      {"gru", false},    {"grouchy", true},
        {"grouch", false}, {"the grouch", true},    {"Kaputtmacher", true},  {"kaputt", false}, {"Mistral", true},
        {"ogre", false},   {"ogre\u00A0man", true}, {"Friendly Fox", false}, {"", false},
    };
    for (const auto& [text, refused] : cases)
        EXPECT_EQ(words.refuses(text), refused) << text;
}

TEST_F(Profanity, ThePlayersLanguageIsSearchedFirstWithTheSameVerdicts) {
    ProfanityWords words(kWords);
    // A regional code picks its language by the part before the underscore; the unknown FR changes
    // nothing.
    words.prefer("DE_AT");
    EXPECT_THAT(words.languageOrder(), ElementsAre("DE", "EN"));
    words.prefer("EN");
    EXPECT_THAT(words.languageOrder(), ElementsAre("EN", "DE"));
    words.prefer("FR");
    EXPECT_THAT(words.languageOrder(), ElementsAre("EN", "DE"));
    EXPECT_TRUE(words.refuses("Mistral"));
    EXPECT_FALSE(words.refuses("Bella"));
}

TEST_F(Profanity, AMissingFileRefusesNothingAndThePackagedListIsReadOncePerRun) {
    EXPECT_FALSE(ProfanityWords("").refuses("anything"));
    packageFiles().write(std::string(ProfanityFilter::WORDS_FILE), asBytes("EN\nstinker\n"));
    make<ProfanityFilter>();
    const Ref<ProfanityWords> loaded = ProfanityFilter::words();
    make<ProfanityFilter>();
    // Getting the same object shows that the second filter shared the list and didn't read the
    // file again.
    EXPECT_EQ(ProfanityFilter::words(), loaded);
    EXPECT_TRUE(loaded->refuses("Stinkerbell"));
}

} // namespace
} // namespace zanderly::social
