/*
 * Turns each leftover error into a test failure at teardown.
 */
#include "support/PlatformTest.h"

namespace zanderly {

PlatformTest::~PlatformTest() {
    for (const std::string& message : takeErrors())
        ADD_FAILURE() << "Uncaught error: " << message;
}

} // namespace zanderly
