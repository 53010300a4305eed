/*
 * Lets a test play the game server by hand: the game's requests pile up in `http.exchanges`,
 * `reply` answers the newest, and the other methods read the bodies. Two counters carry over
 * between calls, for the requests already listed and the dialogs already answered.
 */
#include "support/LinkTest.h"

#include "extensions/Device.h"
#include "link/LanguageManager.h"
#include "platform/image/ImageCodec.h"

namespace zanderly {

namespace {

constexpr std::string_view kDialogTexts =
    "37#+#Short break\n38#+#Later\n39#+#Again\n40#+#No connection\n41#+#Go online\n64#+#Tried %p{0}\n"
    "46#+#New version\n47#+#Please update\n48#+#Update\n"
    "2123#+#Failed\n2124#+#No room\n2125#+#Not arrived\n2126#+#Again\n";

} // namespace

LinkTest::LinkTest() {
    packageFiles().write("library/loader_bg_ipad.png", platform::encodePng(platform::Bitmap(2, 2)));
    BuildConfig::settings().serverAddress = "http://game/";
    G::cfg->setExternalConfiguration(
        Value::record({{"configurations", R"({"server": {}, "player": {"partner_code": "DF"}})"}}));
    G::languageMgr->loadTexts(kDialogTexts);
}

LinkTest::~LinkTest() {
    // The settings are static and outlive the fixture, so the next test must not find this address
    // in them.
    BuildConfig::settings() = {};
}

void LinkTest::reply(std::string_view lines) {
    EXPECT_TRUE(http.last().isOpen());
    http.last().respond(lines);
    flush();
}

Value LinkTest::lastSent() {
    return json::decode(http.last().request.body);
}

std::vector<std::string> LinkTest::actionsSent() {
    std::vector<std::string> actions;
    // The counter stays where the last call stopped. With one request seen out of three, this
    // gives two actions, and a second call gives none.
    for (; _seenRequests < http.exchanges.size(); ++_seenRequests)
        actions.push_back(json::decode(http.exchanges[_seenRequests].request.body)["action"].toText());
    return actions;
}

Value LinkTest::answerDialog() {
    frame();
    // The count covers the whole test, so exactly one new dialog must have come since the last
    // answer: the third call expects 3.
    EXPECT_EQ(deviceExtension->count("dialogBox"), ++_answeredDialogs);
    Value dialog = deviceExtension->lastArguments("dialogBox");
    deviceExtension->sendStatus(dialog[2][0].toText(), std::string(extensions::Device::ACTIVATED));
    flush();
    return dialog;
}

} // namespace zanderly
