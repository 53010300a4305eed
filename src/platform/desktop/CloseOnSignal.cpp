#include "platform/desktop/CloseOnSignal.h"

#include <SDL.h>

#include <string_view>

#include <unistd.h>

namespace zanderly::platform {
namespace {

volatile std::sig_atomic_t pending = 0;
volatile std::sig_atomic_t heard = 0;

constexpr int kEndedBySignal = 128;

void closeOrEnd(int signal) {
    if (heard == 0) {
        heard = 1;
        pending = 1;
        return;
    }
    // Only what is safe inside a handler: the play that was not yet kept is lost, and the terminal says so.
    constexpr std::string_view kEnding = "A second signal: the game ends at once, and what it had not saved is lost.\n";
    (void)!::write(STDERR_FILENO, kEnding.data(), kEnding.size());
    ::_exit(kEndedBySignal + signal);
}

} // namespace

CloseOnSignal::CloseOnSignal() {
    // The video library would otherwise turn these into a quit of its own, once, and leave a second to kill the game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    pending = 0;
    heard = 0;
    struct sigaction closing {};
    closing.sa_handler = closeOrEnd;
    sigemptyset(&closing.sa_mask);
    closing.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &closing, &_terminate);
    sigaction(SIGINT, &closing, &_interrupt);
    sigaction(SIGHUP, &closing, &_hangUp);
}

CloseOnSignal::~CloseOnSignal() {
    sigaction(SIGTERM, &_terminate, nullptr);
    sigaction(SIGINT, &_interrupt, nullptr);
    sigaction(SIGHUP, &_hangUp, nullptr);
}

bool CloseOnSignal::isPending() {
    return pending != 0;
}

bool CloseOnSignal::take() {
    if (pending == 0)
        return false;
    pending = 0;
    return true;
}

} // namespace zanderly::platform
