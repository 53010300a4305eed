/*
 * Checks the game's texts from loading to display: lines are read by number, a language is chosen,
 * and durations, costs and parameters are put into them. The tests on the Texts fixture load a few
 * lines of their own first; the last needs no game, since its functions work on their arguments
 * alone.
 */
#include "link/Content.h"
#include "link/LanguageManager.h"
#include "link/LockitUtil.h"
#include "shell/Options.h"
#include "support/LinkTest.h"

namespace zanderly::link {
namespace {

using namespace LockitUtil;
using text::formatEscapedCharacters;

using Texts = LinkTest;

TEST_F(Texts, BadNumbersGiveMarkersAndAreReportedOnce) {
    // Lines end at \n alone, so the \r stays in the text. The line with two separators is not
    // taken, which leaves 4 as a gap below the highest number, 20, while 21 lies beyond it.
    G::languageMgr->loadTexts("2#+# two \r\nno number\n4#+#a#+#b\n20#+#last\n");
    const std::pair<Value, const char*> cases[] = {
        {2, " two \r"},
        {0, ""},
        {nullptr, ""},
        {4, "!4"},
        {4, "!4"},
        {21, "! LOCKIT OUT OF BOUNDS !"},
        {"2", "! LOCKIT SHOULD BE A NUMBER !"},
        {2.5, "! LOCKIT SHOULD BE A NUMBER !"},
        {-3, "! LOCKIT SHOULD BE A NUMBER !"},
    };
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(G::cnt->getLockit(number), expected) << number;
    // Six lookups give a marker, but the repeated 4 is not reported again.
    EXPECT_EQ(takeContentErrors().size(), 5U);
}

TEST_F(Texts, TheDevicesLanguageIsTakenOnceAndAChangeReloads) {
    packageFiles().writeText("lang/lang.config", R"([{"id":"en_us","iso":["en"]},{"id":"de_de","iso":["at","de"]}])");
    packageFiles().writeText("lang/Lockit_EN_US.lockit", "1#+#Yes");
    packageFiles().writeText("lang/Lockit_DE_DE.lockit", "1#+#Ja");
    int reloads = 0;
    G::c2s->gameWillReload.add(owner.get(), [&] { ++reloads; });
    G::options->setLanguage("auto");
    // The second round has a new manager and an English device and still gets German, so the first
    // choice outlives the manager.
    for (const char* deviceLanguage : {"DE", "en"}) {
        deviceExtension->answer("language", deviceLanguage);
        G::languageMgr = make<LanguageManager>();
        G::languageMgr->init();
        EXPECT_EQ(G::cnt->getLockit(1), "Ja");
    }
    EXPECT_EQ(reloads, 0);

    G::languageMgr->setLanguageChanged(true);
    G::languageMgr->attemptLanguageChange("en_us");
    EXPECT_EQ(G::cnt->getLockit(1), "Yes");
    EXPECT_EQ(G::options->language(), "EN_US");
    EXPECT_EQ(reloads, 1);
}

TEST_F(Texts, Durations) {
    G::languageMgr->loadTexts("765#+#%p{0}m\n766#+#%p{0}h\n1801#+#%p{0}s\n1802#+#%p{0}d");
    // Two units are shown and the rest is cut: 3725 s is 1 h 2 min 5 s and loses its seconds. In a
    // negative time each part carries the sign.
    const std::pair<int, const char*> cases[] = {
        {0, "0m 0s"}, {3599, "59m 59s"}, {3725, "1h 2m"}, {86400, "1d 0h"}, {-90, "-1m -30s"}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(getFormattedTimeText(seconds), expected);
    EXPECT_EQ(getFormattedTimeText(3600, {.skipZeros = true}), "1h ");
    // 90125 s without days is 24 + 1 hours, 2 minutes and 5 seconds.
    EXPECT_EQ(
        getFormattedTimeText(
            86400 + 3725,
            {.showDays = false, .showMissingZeros = true, .minPrecision = 3, .maxPrecision = 3, .separator = ":"}),
        "25:02:05");
}

TEST(TextMarkup, ParametersCostsAndEscapes) {
    EXPECT_EQ(getTextWithParameters("%p{1} of %p{00}, %p{1}", {10, 0}), "0 of 10, 0");
    // An index past the parameters is marked with an exclamation mark; an empty or unclosed
    // placeholder stays as it is.
    EXPECT_EQ(getTextWithParameters("%p{} %p{2} %p{0", {1}), "%p{} !%p{2} %p{0");
    EXPECT_EQ(getCostText(json::decode(R"([["gold",100],["wood",5]])")), "%r{gold}100%r{wood}5");
    // A doubled backslash keeps the n after it from becoming a line break, and a lone one at the
    // end is dropped.
    EXPECT_EQ(formatEscapedCharacters(R"(a\nb \"c\" C:\temp \\n end\)"), "a\nb \"c\" C:\\temp \\\\n end");
}

} // namespace
} // namespace zanderly::link
