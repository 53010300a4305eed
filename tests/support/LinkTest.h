#pragma once

#include "base/Json.h"
#include "link/session/ClientToServer.h"
#include "shell/BuildConfig.h"
#include "shell/Config.h"
#include "support/GameTest.h"

namespace zanderly {

/// The fixture for whatever talks to the game server, whose part the test plays request by request.
class LinkTest : public GameTest {
public:
    /// Answers the open request with lines of JSON.
    void reply(std::string_view lines);
    Value lastSent();
    /// The actions of the messages sent since the last call.
    std::vector<std::string> actionsSent();

    /// Chooses the first button of the native dialog that is up, and answers its title, message and buttons.
    Value answerDialog();

protected:
    LinkTest();
    ~LinkTest() override;

private:
    std::size_t _seenRequests = 0;
    std::size_t _answeredDialogs = 0;
};

} // namespace zanderly
