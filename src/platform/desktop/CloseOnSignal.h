#pragma once

#include <csignal>

namespace zanderly::platform {

/// While it lives, being asked to end (SIGTERM, SIGINT from the terminal, SIGHUP when the terminal goes) asks the game
/// to close, as its window's close button does: the loop hears it at its next turn, and a box that holds the game
/// until it is answered gives way to it. What must be kept first may then hold the close and say what would be lost;
/// a second signal ends the program at once.
class CloseOnSignal {
public:
    CloseOnSignal();
    ~CloseOnSignal();
    CloseOnSignal(const CloseOnSignal&) = delete;
    CloseOnSignal& operator=(const CloseOnSignal&) = delete;

    /// Whether a signal has come that nobody has taken yet.
    static bool isPending();
    /// Whether a signal had come, which is then taken.
    static bool take();

private:
    struct sigaction _terminate {};
    struct sigaction _interrupt {};
    struct sigaction _hangUp {};
};

} // namespace zanderly::platform
