#pragma once

#include <csignal>

namespace zanderly::platform {

/// While it lives, being asked to end (SIGTERM, or SIGINT from the terminal) ends the program at once. It covers the
/// time that the loop spends inside a call that does not come back to it until the player answers, such as the
/// system's dialog box, when the loop could not hear the request. Stored files are always replaced whole, so ending
/// there loses nothing that was saved.
class EndOnSignal {
public:
    EndOnSignal();
    ~EndOnSignal();
    EndOnSignal(const EndOnSignal&) = delete;
    EndOnSignal& operator=(const EndOnSignal&) = delete;

private:
    struct sigaction _terminate {};
    struct sigaction _interrupt {};
};

} // namespace zanderly::platform
