/*
 * Makes SIGTERM and SIGINT end the process at once, and restores the former handlers on
 * destruction.
 */
#include "platform/desktop/EndOnSignal.h"

#include <cstdlib>

#include <unistd.h>

namespace zanderly::platform {
namespace {

// `_exit` is allowed inside a handler; `exit`, which runs cleanup, is not.
void endNow(int /*signal*/) {
    ::_exit(EXIT_SUCCESS);
}

} // namespace

EndOnSignal::EndOnSignal() {
    struct sigaction ending {};
    ending.sa_handler = endNow;
    sigemptyset(&ending.sa_mask);
    sigaction(SIGTERM, &ending, &_terminate);
    sigaction(SIGINT, &ending, &_interrupt);
}

EndOnSignal::~EndOnSignal() {
    sigaction(SIGTERM, &_terminate, nullptr);
    sigaction(SIGINT, &_interrupt, nullptr);
}

} // namespace zanderly::platform
